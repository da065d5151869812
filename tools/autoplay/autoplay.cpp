/*
 * Plays level slots with the bot, replays known shots, and stores winning shots as JSON files.
 * Both ways of playing build a fresh game and go through the same play function, which lets the
 * ball settle, takes the shots from the caller or from the solver, and plays them one by one until
 * the ball is no longer ready. The resulting report feeds the printed line, the optional save and
 * the optional recording. Games share one content object per content folder, kept for the life of
 * the process.
 */
#include "tools/autoplay/autoplay.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <type_traits>
#include <variant>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/prefs/preference_store.h"
#include "game/golf/golf_game_manager.h"
#include "game/levels/switch_level.h"
#include "tools/autoplay/bench_report.h"
#include "tools/autoplay/shot_driver.h"
#include "tools/autoplay/solver.h"

namespace autoplay {
namespace {

using nlohmann::json;

// The bot's games run one after another on this thread (its trials in forked copies): they
// share the content they read and checked.
std::shared_ptr<app::GameContent> contentOf(const std::filesystem::path& contentDir) {
    // No lock guards the map, so it relies on all games being made on one thread.
    static std::map<std::filesystem::path, std::shared_ptr<app::GameContent>> shared;
    auto& content = shared[contentDir];
    if (!content) content = std::make_shared<app::GameContent>(contentDir);
    return content;
}

// The session refers to the game and the clock, and the game to the clock, so the order of the
// members matters: they are destroyed from the last to the first.
struct FreshGame {
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;
    bool started = false;

    // Only start() is timed as the course load. The frame timer is attached after it, so frames
    // are timed from then on, and the bench must outlive the game. A failed start still leaves a
    // session, so users have to check started first.
    FreshGame(const std::filesystem::path& contentDir, int slot, BenchReport* bench = nullptr) {
        game = std::make_unique<app::GameApp>(app::gameplayOptions(contentDir, slot), clock, contentOf(contentDir));
        const auto loadStart = std::chrono::steady_clock::now();
        const double loadCpuStart = threadCpuSeconds();
        started = game->start();
        if (bench) {
            bench->courseLoaded(std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count(),
                                threadCpuSeconds() - loadCpuStart);
            game->world().setFrameTimer(bench);
        }
        session = std::make_unique<app::HeadlessSession>(*game, clock);
    }
    double simulatedSeconds() const { return game->world().time().unscaledTime(); }
};

// The bot's games keep their progress in memory (its trial copies must not share a file), so
// the save a level's play left is copied out afterwards, replacing an older one.
bool writeLevelSave(const engine::prefs::PreferenceStore& played, const std::filesystem::path& file) {
    std::error_code ec;
    // The side files go too: SQLite could replay an old journal or write-ahead log into the new
    // database of the same name.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
    engine::prefs::PreferenceStore save(file);
    for (const auto& entry : played.entries()) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The type of each value is kept. Whatever is neither an integer nor a float goes
                // to setString, so a further type in the variant would need a branch of its own.
                if constexpr (std::is_same_v<V, std::int32_t>) save.setInt(entry.key, v);
                else if constexpr (std::is_same_v<V, float>) save.setFloat(entry.key, v);
                else save.setString(entry.key, v);
            },
            entry.value);
    }
    return save.flush();
}

std::string courseOf(int slot) { return LevelSequence::CourseTemplate(SwitchLevel::EntryForSlot(slot).levelNo); }

// Either known or solveWith must be given: without known shots the options are dereferenced for
// the solver. A loss is told through won and note, not by an exception.
LevelReport play(FreshGame& fresh, int slot, const std::vector<Shot>* known, const AutoplayOptions* solveWith) {
    LevelReport report;
    report.level = slot + 1;
    if (!fresh.started) {
        report.note = "the gameplay scene did not load";
        return report;
    }
    report.course = courseOf(slot);
    ShotDriver driver(*fresh.session);
    // The ball has to come to rest first, as both the solver and the first shot start from this
    // state.
    Settled state = driver.settle();
    report.shotsAllowed = MyApp::Golf::GolfGameManager::totalShots.in(fresh.game->world());
    std::vector<Shot> shots;
    if (known) {
        shots = *known;
    } else if (state.outcome == Outcome::Ready) {
        SolverSettings settings;
        settings.parallel = solveWith->parallel;
        // The solver tries its shots in forked copies, so what it finds still has to be played on
        // this game below.
        Solver solver(*fresh.session, settings);
        if (auto found = solver.solve()) shots = *found;
        else report.note = "no winning shots found";
    }
    // Stops as soon as the ball is not ready, so shots left over after a win are neither played
    // nor counted. With three known shots and a win on the second, shotsUsed is 2. A shot that
    // ends in an error is counted, as it is added before the check.
    for (const Shot& shot : shots) {
        if (state.outcome != Outcome::Ready) break;
        std::string error;
        state = driver.playAndSettle(shot, &error);
        report.shots.push_back(shot);
        if (!error.empty()) {
            report.note = error;
            break;
        }
    }
    report.shotsUsed = static_cast<int>(report.shots.size());
    report.won = state.outcome == Outcome::Won;
    // Only a fallback: a more exact reason, such as a shot's error or an empty search, is kept.
    if (!report.won && report.note.empty()) report.note = std::string("the ball is ") + outcomeName(state.outcome);
    report.simulatedSeconds = fresh.simulatedSeconds();
    return report;
}

}  // namespace

LevelReport replayLevel(const std::filesystem::path& contentDir, int slot, const std::vector<Shot>& shots) {
    FreshGame fresh(contentDir, slot);
    return play(fresh, slot, &shots, nullptr);
}

int runAutoplay(const AutoplayOptions& options, std::ostream& out) {
    int won = 0;
    int lost = 0;
    double simulated = 0.0;
    auto wallStart = std::chrono::steady_clock::now();
    for (int level = options.from; level <= options.to; ++level) {
        auto levelStart = std::chrono::steady_clock::now();
        // Levels count from 1 and slots from 0, so level 1 is played on slot 0.
        FreshGame fresh(options.contentDir, level - 1, options.bench);
        LevelReport r = play(fresh, level - 1, nullptr, &options);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - levelStart).count();
        simulated += r.simulatedSeconds;
        (r.won ? won : lost) += 1;
        out << "level " << r.level << "  course \"" << r.course << "\"  shots " << r.shotsUsed << "/"
            << r.shotsAllowed << "  " << (r.won ? "won" : "lost");
        if (!r.won) out << " (" << r.note << ")";
        out << std::fixed << std::setprecision(1) << "  simulated " << r.simulatedSeconds << " s  wall " << wall
            << " s\n"
            << std::flush;
        // The save is written for lost levels as well; only a game that did not start has none.
        if (options.dataDir && fresh.started) {
            auto file = *options.dataDir / ("level-" + std::to_string(level)) / "prefs.db";
            if (!writeLevelSave(fresh.game->prefs(), file)) out << "  could not write the save " << file.string() << "\n";
        }
        // Only wins are recorded, so a lost run leaves an earlier recording as it was.
        if (r.won && !options.recordFile.empty()) {
            std::string error;
            if (!writeRecording(options.recordFile, r.course, {level - 1, r.shotsAllowed, r.shots}, &error))
                out << "  could not record: " << error << "\n";
        }
    }
    double wallTotal = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out << "summary: " << won << " won, " << lost << " lost of " << (won + lost) << " levels; simulated "
        << std::fixed << std::setprecision(1) << simulated << " s of play in " << wallTotal << " s wall\n";
    if (options.bench) options.bench->print(out, wallTotal);
    // An empty range, with from above to, plays nothing and also returns 0.
    return lost == 0 ? 0 : 1;
}

namespace {
// Keeps the part after the last slash: "a/b/c" becomes "c.json". Without a slash, npos + 1 wraps
// to 0 and the whole name is used.
std::string fileNameFor(const std::string& course) {
    std::string name = course.substr(course.find_last_of('/') + 1);
    return name + ".json";
}
}  // namespace

std::optional<std::vector<std::pair<std::string, Recording>>> readRecordings(const std::filesystem::path& folder,
                                                                            std::string* error) {
    // The read is all or nothing: the first file that cannot be used ends it with no result and an
    // error that names the file. An empty folder gives an empty list, not a failure.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = folder.string() + " is not a folder";
        return std::nullopt;
    }
    std::vector<std::pair<std::string, Recording>> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Parsing does not throw here but returns a discarded value. That is turned into a json
        // exception below, so broken JSON and missing or mistyped fields share one handler.
        json doc = json::parse(in, nullptr, false);
        try {
            if (doc.is_discarded()) throw json::other_error::create(0, "not valid JSON", nullptr);
            Recording r;
            r.slot = doc.at("slot").get<int>();
            r.shotsAllowed = doc.at("shotsAllowed").get<int>();
            for (const auto& s : doc.at("shots")) r.shots.push_back(shotFromJson(s));
            out.emplace_back(doc.at("course").get<std::string>(), std::move(r));
        } catch (const json::exception& e) {
            if (error) *error = entry.path().string() + ": " + e.what();
            return std::nullopt;
        }
    }
    // A directory is listed in no fixed order; sorting by slot lets callers go through the courses
    // in level order.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second.slot < b.second.slot; });
    return out;
}

bool writeRecording(const std::filesystem::path& folder, const std::string& course, const Recording& recording,
                    std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    json shots = json::array();
    for (const auto& s : recording.shots) shots.push_back(toJson(s));
    json doc = {{"course", course}, {"slot", recording.slot}, {"shotsAllowed", recording.shotsAllowed}, {"shots", shots}};
    std::filesystem::path file = folder / fileNameFor(course);
    std::filesystem::path temp = file;
    // Appends to the whole name, giving "c.json.tmp". Its extension is no longer .json, so
    // readRecordings skips a temporary file that was left behind.
    temp += ".tmp";
    {
        // The stream lives in a block of its own so that it is flushed and closed before the
        // rename puts the file in place of the old one. A reader thus finds the old recording or
        // the new one, not one half written.
        std::ofstream out(temp);
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            return false;
        }
        // Invalid UTF-8 is replaced; the default handler would throw.
        out << doc.dump(1, ' ', false, json::error_handler_t::replace) << "\n";
    }
    std::filesystem::rename(temp, file, ec);
    if (ec && error) *error = ec.message();
    return !ec;
}

}  // namespace autoplay
