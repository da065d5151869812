// The headless protocol fed what a fuzzer would feed it: every line ends in one valid JSON
// answer (a clear error when the line is bad), the session goes on, and nothing crashes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/camera.h"
#include "engine/prefs/preference_store.h"
#include "tests/support/disk_full.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;

// A whole game in this process, driven on a virtual clock with its save in its own temporary
// folder. The session is built on the game, and members are destroyed in reverse order, so the
// session goes first, then the game, then the clock and the folder. Keep that order when adding
// members.
struct Game {
    TempDir dir;
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    explicit Game(const std::string& scene = "Startup") {
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir.path();
        options.startScene = scene;
        game = std::make_unique<app::GameApp>(options, clock);
        // A constructor cannot use the fatal ASSERT macros, so a failed start throws, which ends
        // the test before a half-built game is used.
        if (!game->start()) throw std::runtime_error("the game did not start");
        session = std::make_unique<app::HeadlessSession>(*game, clock);
    }
    // Answers as the binary prints them, one parsed line each.
    std::vector<json> run(const std::string& input) {
        std::istringstream in(input);
        std::ostringstream out;
        // The return value is 0 even when the input holds bad lines: a refused command is an
        // answer, not a failure of the session.
        EXPECT_EQ(session->run(in, out), 0);
        std::vector<json> answers;
        std::istringstream lines(out.str());
        // This parse throws on malformed text, so an answer that is not valid JSON, or an empty
        // output line, fails the test here.
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }
};

// The status is the raw wait status from pclose, not an exit code; 0 means a normal exit with code
// 0. It stays -1 when the pipe could not be opened, so a check for 0 fails then too.
struct BinaryRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs the built game with `input` on its standard input.
BinaryRun runBinary(const std::filesystem::path& dataDir, const std::string& input) {
    auto inputFile = dataDir / "input.txt";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the command reads it. Binary mode keeps carriage returns and odd bytes as given.
    std::ofstream(inputFile, std::ios::binary) << input;
    // popen gives only one direction, so the input comes from a file and the pipe carries the
    // answers. Standard error is dropped, which keeps log text from being counted as answers.
    std::string command = "'" MINIGOLF_BINARY_DIR "/minigolf' --headless --data-dir '" + dataDir.string() + "' < '" +
                          inputFile.string() + "' 2>/dev/null";
    BinaryRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    // The int matters: in a char, the byte 0xFF could be taken for EOF and end the reading early.
    // Going byte by byte also keeps NUL bytes inside a line.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        run.lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) run.lines.push_back(line);  // a last answer without its newline
    run.status = ::pclose(pipe);
    return run;
}

// The false argument makes the parser return a discarded value instead of throwing, so a bad line
// gives false and the caller can print it. Arrays, bare values and an empty object do not count as
// answers.
bool isAnswer(const std::string& line) {
    json answer = json::parse(line, nullptr, false);  // a parse also proves the line is valid UTF-8
    return !answer.is_discarded() && answer.is_object() && !answer.empty();
}

TEST(HostileProtocol, BadLinesAnswerAClearErrorAndTheSessionGoesOn) {
    Game game;
    struct Case {
        std::string line;
        std::string error;
    };
    // The limit sits at 3600 seconds of 60 frames, which is 216000 frames, so the case with 216001
    // is just one frame over.
    const std::string overLimit = "at most one hour of game time per command";
    const std::string offScreen = "needs X and Y within -100000..100000 pixels";
    // All cases go through one session. Numbers too big for a double, such as 1e400, get the limit
    // error, but a minus sign is reported first, as with -1e400. Long words are cut to 64
    // characters, with the byte count of the word and not of the line. The string with a NUL needs
    // explicit lengths (6 and 24), and literals are split after a hex escape so that a following
    // "a" is not read as part of it.
    const std::vector<Case> cases = {
        {"frames 1e30", overLimit},
        {"frames 9223372036854775807", overLimit},
        {"frames 18446744073709551616", overLimit},
        {"frames 1e400", overLimit},
        {"frames inf", overLimit},
        {"seconds 1e300", overLimit},
        {"seconds 3600.01", overLimit},
        {"frames 216001", overLimit},
        {"frames nan", "frames needs one non-negative number"},
        {"frames -1e400", "frames needs one non-negative number"},
        {"seconds -inf", "seconds needs one non-negative number"},
        {"frames 0x10", "frames needs one non-negative number"},
        {"frames 2.5", "frames needs a whole number"},
        {"frames 1 2", "frames needs one non-negative number"},
        {"pointer down 1e308 -1e308", "pointer down " + offScreen},
        {"pointer move 3e38 3e38", "pointer move " + offScreen},
        {"pointer move inf 0", "pointer move " + offScreen},
        {"pointer down 0 -1e999", "pointer down " + offScreen},
        {"pointer down 100001 5", "pointer down " + offScreen},
        {"pointer move nan 5", "pointer move needs two numbers X Y"},
        {"pointer move 5 x", "pointer move needs two numbers X Y"},
        {"pointer up now", "usage: pointer down X Y [FINGER] | pointer move X Y [FINGER] | pointer up [FINGER]"},
        {"quit now", "quit takes no arguments"},
        {"state now", "state takes no arguments"},
        {"prefs all", "prefs takes no arguments"},
        {"back 2", "back takes no arguments"},
        {"\xff", "unknown command \"\xef\xbf\xbd\""},
        {"st\xc3" "ate", "unknown command \"st\xef\xbf\xbd" "ate\""},
        {std::string("state\0", 6), std::string("unknown command \"state\0\"", 24)},
        {std::string(100000, 'x'), "unknown command \"" + std::string(64, 'x') + "...\" (100000 bytes)"},
        {"tap " + std::string(100000, 'x'), "no visible button at \"" + std::string(64, 'x') + "...\" (100000 bytes)"},
        {"tap-text " + std::string(100000, 'x'),
         "no visible button labelled \"" + std::string(64, 'x') + "...\" (100000 bytes)"},
    };
    std::string input;
    for (const Case& c : cases) input += c.line + "\n";
    std::vector<json> answers = game.run(input);
    // Answers are matched to cases by index, so a missing or extra one must stop the test before
    // the loop.
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line.substr(0, 40));
        ASSERT_TRUE(answers[i].contains("error")) << answers[i];
        EXPECT_EQ(answers[i]["error"], cases[i].error);
    }
    EXPECT_FALSE(game.session->finished());
    // Nothing ran: the session is where it was, and takes good commands as before.
    json frames = game.session->execute("frames 3");
    // The count starts at zero, so exactly 3 shows that no refused frames or seconds line above
    // advanced the game.
    EXPECT_EQ(frames["frame"], 3);
    // 0.05 seconds at 60 frames a second is 3 more frames, so 3 + 3 = 6.
    EXPECT_EQ(game.session->execute("seconds 0.05")["frame"], 6);
    EXPECT_EQ(game.session->execute("frames 1e-400")["frame"], 6) << "a count too small to tell from zero is zero";
    // The range includes its ends: 100000 is accepted here, while 100001 was refused above.
    EXPECT_EQ(game.session->execute("pointer down -100000 100000")["ok"], true);
    EXPECT_EQ(game.session->execute("pointer up")["ok"], true);
}

// A line of nothing but whitespace is blank: no answer, whatever the whitespace.
TEST(HostileProtocol, OnlyNonBlankLinesAreAnswered) {
    Game game;
    // The first five lines are blank: empty, space and tab, vertical tab, form feed with carriage
    // return, and a lone carriage return. The other four each give an answer, which shows that the
    // same characters also separate and surround words.
    std::vector<json> answers = game.run("\n \t\n\v\n\f\r\n\r\n  frames\t\v2\r\nstate\r\n\x0b state \x0c\nquit\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["frame"], 2);
    EXPECT_EQ(answers[1]["scene"], "Startup");
    EXPECT_EQ(answers[2]["scene"], "Startup");
    EXPECT_EQ(answers[3]["quit"], true);
}

// Text the game was given comes back with its invalid bytes replaced, never an abort.
TEST(HostileProtocol, SaveKeysAndValuesThatAreNotUtf8AreListedReplaced) {
    TempDir dir;
    {
        // The save is written with sqlite directly, and closed before the game opens it. The casts
        // store raw bytes as text without checking them, and the value column has no type, so 7
        // stays an integer.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
        const char* sql =
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
            "INSERT INTO prefs VALUES(CAST(X'FF' AS TEXT), 'int', 7);"
            "INSERT INTO prefs VALUES('Name', 'string', CAST(X'41FE42' AS TEXT));";
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    BinaryRun run = runBinary(dir.path(), "prefs\nframes 1\nquit\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    json prefs = json::parse(run.lines[0])["prefs"];
    // A missing key gives a null, whose "value" is null again, so the comparisons below fail with
    // a readable message instead of throwing.
    auto find = [&](const std::string& key) {
        for (const auto& item : prefs)
            if (item["key"] == key) return item;
        return json();
    };
    // The three bytes are U+FFFD, the replacement character, in UTF-8. The stored bytes 41 FE 42
    // likewise come back as A, that character, B.
    EXPECT_EQ(find("\xef\xbf\xbd")["value"], 7);
    EXPECT_EQ(find("Name")["value"], "A\xef\xbf\xbd" "B");
    EXPECT_EQ(json::parse(run.lines[2])["quit"], true);

    // The save was flushed on the way out, odd rows kept as they were.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    // Looking the row up by its raw byte shows that the replacement happened only in the answer:
    // the stored key is still FF.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = CAST(X'FF' AS TEXT)", -1, &select, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(select, 0), 7);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// Random bytes: invalid UTF-8, NUL, carriage returns, very long lines, and garbled commands.
std::string randomSession(std::uint32_t seed, int lines) {
    // A fixed seed lets a failing session be run again with the same build.
    std::mt19937 random(seed);
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // The last five entries are invalid UTF-8 in different ways: a byte that never occurs, two
    // sequences cut short, an encoded surrogate, and a code point above U+10FFFF.
    const std::vector<std::string> words = {"frames", "seconds", "pointer", "down", "move", "up", "state", "prefs",
                                            "tap", "tap-text", "Canvas/Panel/Play", "Play", "1e308", "-1e308",
                                            "nan", "inf", "3e38", "2", "0.1", "-0", "9223372036854775807",
                                            "\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    std::string session;
    for (int i = 0; i < lines; ++i) {
        std::string line;
        switch (below(4)) {
            case 0:  // raw bytes, any but the line break
                // The values run from 1 to 255, so NUL does not come from here but from the
                // separators and long lines below. A line break can still be drawn and is removed
                // after the switch.
                for (std::size_t n = below(40); n > 0; --n) line.push_back(static_cast<char>(1 + below(255)));
                break;
            case 1:  // words that look like commands, with hostile arguments
                // One to four words, each followed by one separator. Index 4 picks the NUL, and
                // the count-and-character constructor keeps it where a C string would end.
                for (std::size_t n = 1 + below(4); n > 0; --n)
                    line += words[below(words.size())] + std::string(1, " \t\v\r\0"[below(5)]);
                break;
            case 2:  // whitespace only
                for (std::size_t n = below(5); n > 0; --n) line.push_back(" \t\v\f\r"[below(5)]);
                break;
            default:  // a very long line
                // From 20000 to 219999 copies of one byte. That byte may be whitespace, which
                // makes a very long blank line.
                line.assign(20000 + below(200000), static_cast<char>(below(256)));
                break;
        }
        // Each turn must add exactly one line. If the long line was made of line breaks, it
        // becomes an empty one.
        std::erase(line, '\n');
        session += line + "\n";
    }
    return session + "quit\n";
}

// This must agree with what the protocol treats as blank, or the expected count is off. NUL is not
// in the set, so a line holding only NULs needs an answer.
bool isBlankLine(const std::string& line) { return line.find_first_not_of(" \t\v\f\r") == std::string::npos; }

TEST(HostileProtocol, ARandomByteSessionGetsOneJsonAnswerPerNonBlankLineAndQuitsCleanly) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir dir;
        std::string input = randomSession(seed, 300);
        std::size_t expected = 0;
        std::istringstream in(input);
        for (std::string line; std::getline(in, line);) {
            if (isBlankLine(line)) continue;
            // The closing quit is counted too, so at least one answer is expected and reading the
            // last one below is valid.
            ++expected;
        }
        BinaryRun run = runBinary(dir.path(), input);
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(run.lines.size(), expected);
        for (const auto& line : run.lines) ASSERT_TRUE(isAnswer(line)) << line.substr(0, 200);
        EXPECT_EQ(json::parse(run.lines.back())["quit"], true);
        EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    }
}

TEST(HostileProtocol, AnInvalidByteLineIsAnsweredByTheBinaryAndTheSaveIsKept) {
    TempDir dir;
    BinaryRun run = runBinary(dir.path(), "frames 1\n\xff\nstate\nquit\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    for (const auto& line : run.lines) EXPECT_TRUE(isAnswer(line)) << line;
    EXPECT_EQ(json::parse(run.lines[2])["scene"], "Startup");
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
}

// Pointer positions the protocol refuses can still reach the ball from elsewhere: a drag to
// a point that is not finite is no shot, and a drag absurdly far is a full-strength one.
TEST(HostileProtocol, ThePointerFarAwayOrNowhereNeverLocksTheBall) {
    struct Case {
        glm::vec2 pull;
        bool shot;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The finite pulls near 3e38 are close to the largest float, so squaring them overflows to
    // infinity; they must still count as shots. One NaN coordinate is enough to make a pull no
    // shot.
    const std::vector<Case> cases = {
        {{3e38f, 3e38f}, true}, {{-3e38f, 3e38f}, true}, {{540.0f, 1e30f}, true},
        {{inf, -inf}, false},   {{nan, 900.0f}, false},  {{nan, nan}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pull to " << c.pull.x << ", " << c.pull.y);
        // A new game for each case, so each starts with three shots and the ball on the tee.
        Game game("Gameplay");
        auto& session = *game.session;
        session.execute("frames 150");  // past the level's opening camera pass
        auto p = session.execute("state")["ball"]["position"];
        glm::vec3 tee{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        glm::vec2 onBall = engine::Camera::main(game.game->world())->worldToScreenPoint(tee);
        EXPECT_EQ(session.execute("pointer down " + std::to_string(onBall.x) + " " + std::to_string(onBall.y))["ok"],
                  true);
        session.execute("frames 2");
        // The move goes straight to the world's input, because the pointer command would refuse
        // these positions.
        game.game->world().input().movePointer(c.pull);
        session.execute("frames 4");
        session.execute("pointer up");
        session.execute("frames 10");
        // Sampled soon after the release to see whether the ball moved; the 15 seconds that follow
        // give it time to leave the shot.
        json rolling = session.execute("state");
        session.execute("seconds 15");
        json after = session.execute("state");
        for (const auto& v : after["ball"]["position"]) ASSERT_TRUE(v.is_number()) << after["ball"];
        EXPECT_NE(after["ball"]["state"], "Released") << "the ball is stuck in its shot";
        EXPECT_EQ(after["shotsLeft"], c.shot ? 2 : 3);
        auto q = rolling["ball"]["position"];
        glm::vec3 moved{q[0].get<float>(), q[1].get<float>(), q[2].get<float>()};
        if (c.shot) EXPECT_GT(glm::distance(moved, tee), 0.5f) << "a counted shot moves the ball";
        else EXPECT_EQ(moved, tee);
    }
}

}  // namespace

namespace {

// The bot keeps its games in memory; with --data-dir each level's save lands where the
// sqlite3 shell can read it, replacing what an earlier run left.
TEST(AutoplayDataDir, EachLevelsSaveLandsInItsOwnFolder) {
    TempDir dir;
    auto save = dir / "level-1" / "prefs.db";
    {
        // An earlier save with a key of its own is left in the level's folder. If the run merged
        // into it instead of replacing it, "Stale" would still be there afterwards.
        engine::prefs::PreferenceStore earlier(save);
        earlier.setInt("Stale", 1);
        ASSERT_TRUE(earlier.flush());
    }
    std::string command = "'" MINIGOLF_BINARY_DIR "/minigolf' --headless --autoplay --levels 1-1 --data-dir '" +
                          dir.path().string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    engine::prefs::PreferenceStore written(save);
    EXPECT_FALSE(written.hasKey("Stale"));
    EXPECT_TRUE(written.hasKey("Level_")) << "the level's progress was saved";
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db")) << "nothing outside the level folders";
}

// A flush the disk refuses is never silent: `state` and `prefs` say why until one succeeds.
TEST(HostileProtocol, AFailedFlushIsReportedInTheAnswers) {
    Game game;
    EXPECT_TRUE(game.session->execute("state")["saveError"].is_null());
    game.game->prefs().setInt("PlayerCoins", 150);
    {
        // The full disk lasts only for this block, so the flush further down can succeed and clear
        // the error.
        testing_support::DiskFull full(1);
        EXPECT_FALSE(game.game->prefs().flush());
    }
    json state = game.session->execute("state");
    ASSERT_TRUE(state["saveError"].is_string()) << state["saveError"];
    // Both commands must give the same reason, though under different names: saveError in state,
    // flushError in prefs.
    EXPECT_EQ(game.session->execute("prefs")["flushError"], state["saveError"]);
    EXPECT_TRUE(game.game->prefs().flush());
    EXPECT_TRUE(game.session->execute("state")["saveError"].is_null());
    EXPECT_TRUE(game.session->execute("prefs")["flushError"].is_null());
}

}  // namespace
