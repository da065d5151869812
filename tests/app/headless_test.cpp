#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/camera.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"

namespace {

using nlohmann::json;

std::filesystem::path freshDir(const std::string& name) {
    // The process id keeps test programs running side by side apart, and the removal below clears
    // what an earlier run with the same id left behind.
    auto dir = std::filesystem::temp_directory_path() / ("minigolf-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct Headless : ::testing::Test {
    std::filesystem::path dir = freshDir("headless");
    std::string startScene = "Startup";
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    void SetUp() override {
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir;
        options.startScene = startScene;
        game = std::make_unique<app::GameApp>(options, clock);
        ASSERT_TRUE(game->start());
        session = std::make_unique<app::HeadlessSession>(*game, clock);
    }
    void TearDown() override {
        session.reset();
        game.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(Headless, CommandsAnswerOneObjectEachAndBadOnesAnError) {
    json answer = session->execute("frames 10");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["frame"], 10);
    EXPECT_EQ(session->execute("state")["scene"], "Startup");

    // The start-up scene hands over to the menu scene after its delay.
    session->execute("seconds 3.5");
    json menu = session->execute("state");
    EXPECT_EQ(menu["scene"], "MenuScene");
    EXPECT_EQ(menu["menu"]["currentState"], "MAINMENU");
    json play;
    for (const auto& button : menu["buttons"])
        if (button["label"] == "Play") play = button;
    EXPECT_EQ(play["rect"], (json{{"x", 220}, {"y", 1300}, {"w", 640}, {"h", 180}}));
    session->execute("pointer down 10 10");
    EXPECT_EQ(session->execute("tap-text Play")["error"], "the pointer is held down: release it before a tap");
    session->execute("pointer up");
    EXPECT_EQ(session->execute("state")["menu"]["currentState"], "MAINMENU") << "a tap that cannot be made does not click";
    EXPECT_EQ(session->execute("tap-text Play")["ok"], true);
    EXPECT_EQ(session->execute("state")["menu"]["currentState"], "LOADING") << "the tap's release clicked";
    session->execute("seconds 4.1");
    EXPECT_EQ(session->execute("state")["scene"], "Cutscene") << "play opens with the start cutscene";
    EXPECT_EQ(session->execute("tap-text Skip")["ok"], true);
    session->execute("seconds 4.1");
    json entered = session->execute("state");
    EXPECT_EQ(entered["scene"], "Gameplay") << "the loading screen waits 4 s of real time, then the scene loads";
    EXPECT_EQ(entered["lost"], false) << "a level that has not begun yet is not lost";
    session->execute("frames 2");
    EXPECT_EQ(session->execute("state")["scene"], "Gameplay");
    EXPECT_TRUE(session->execute("tap-text Nothing Here").contains("error"));

    GameConstants::AddCoins(5);
    json prefs = session->execute("prefs")["prefs"];
    ASSERT_TRUE(prefs.is_array());
    // Sorted by key; the menus have stored the first launch and the level to play by now, and
    // the notification prompt its answer. The remote configuration's variables ("config_...")
    // arrive whenever its fetch, on a worker thread, comes back; they are not counted here.
    std::vector<std::string> keys;
    json coins;
    for (const auto& entry : prefs) {
        std::string key = entry["key"];
        if (key.rfind("config_", 0) == 0) continue;
        keys.push_back(key);
        if (key == "PlayerCoins") coins = entry;
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // tROAS...: the revenue of the paid banners, gathered until it is worth reporting.
    EXPECT_EQ(keys, (std::vector<std::string>{"FirstTime-", "LevelUnlocked_0", "Level_", "Permission_Status", "PlayerCoins",
                                              "tROASBANNER", "tROASNATIVE"}));
    EXPECT_EQ(coins, (json{{"key", "PlayerCoins"}, {"kind", "int"}, {"value", 55}}));
    // Coins are flushed at once; a ball chosen waits for the next flush.
    EXPECT_EQ(session->execute("prefs")["pending"], json::array());
    GameConstants::SetSelectedBall(0, 3);
    EXPECT_EQ(session->execute("prefs")["pending"], (json{"curentBall_0"}));

    for (const char* bad : {"fly", "frames", "frames -1", "frames 1.5", "frames 1e12", "seconds x",
                            "pointer down 1", "pointer down a b", "pointer sideways", "state now", "back 2"}) {
        json reply = session->execute(bad);
        EXPECT_TRUE(reply.contains("error")) << bad;
        EXPECT_FALSE(session->finished()) << bad;
    }
    EXPECT_EQ(session->execute("pointer down 540 960")["ok"], true);
    EXPECT_EQ(session->execute("pointer move 540 1200")["ok"], true);
    EXPECT_EQ(session->execute("pointer up")["ok"], true);
    EXPECT_EQ(session->execute("back")["ok"], true);
    EXPECT_EQ(session->execute("quit")["quit"], true);
    EXPECT_TRUE(session->finished());
}

// The game binary fed a script (printf format) on standard input: its answers, one per line.
std::vector<json> runBinary(const std::string& script, const std::string& flags, int* status = nullptr,
                            const std::string& environment = "") {
    std::string command =
        "printf '" + script + "' | " + environment + " '" MINIGOLF_BINARY_DIR "/minigolf' " + flags + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<json> lines;
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, pipe)) lines.push_back(json::parse(buffer));
    int result = ::pclose(pipe);
    if (status) *status = result;
    return lines;
}

TEST(HeadlessBinary, PrintsOneJsonLinePerCommandAndKeepsTheSave) {
    auto dir = freshDir("binary");
    int status = -1;
    auto lines = runBinary("frames 10\\nstate\\nprefs\\nquit\\n", "--headless --data-dir '" + dir.string() + "'", &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["scene"], "Startup");
    EXPECT_TRUE(lines[2]["prefs"].is_array());
    EXPECT_EQ(lines[3]["quit"], true);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    std::filesystem::remove_all(dir);
}

// A finger on the main menu's Play button, by the coordinates of its rect, starts play (the
// start cutscene) after the loading screen's wait.
TEST(HeadlessBinary, APointerPressOnPlayStartsPlay) {
    auto dir = freshDir("press-play");
    auto lines = runBinary("frames 200\\npointer down 540 1390\\nframes 5\\npointer up\\nframes 250\\nstate\\nquit\\n",
                           "--headless --data-dir '" + dir.string() + "'");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5]["scene"], "Cutscene");
    std::filesystem::remove_all(dir);
}

// The quit dialog's yes ends the process cleanly, with the save on disk.
TEST(HeadlessBinary, YesOnTheQuitDialogEndsTheProcessWithTheSaveWritten) {
    auto dir = freshDir("quit-yes");
    int status = -1;
    auto lines = runBinary("frames 200\\nback\\nframes 1\\npointer down 350 1150\\nframes 1\\npointer up\\nframes 1\\nstate\\n",
                           "--headless --data-dir '" + dir.string() + "'", &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 7u) << "the session ends before the state command";
    EXPECT_EQ(lines[6]["quit"], true);
    engine::prefs::PreferenceStore saved(dir / "prefs.db");
    EXPECT_EQ(saved.getInt("FirstTime-", 0), 1);
    std::filesystem::remove_all(dir);
}

// --level starts on that level, with progress in memory when no data folder is given.
TEST(HeadlessBinary, LevelFlagStartsTheGameplaySceneOnThatSlot) {
    auto home = freshDir("level-flag");
    auto lines = runBinary("frames 30\\nstate\\nquit\\n", "--headless --level 44", nullptr,
                           "XDG_DATA_HOME='" + home.string() + "'");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["scene"], "Gameplay");
    EXPECT_EQ(lines[1]["level"]["slot"], 43);
    EXPECT_EQ(lines[1]["level"]["course"], "Level 44");
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "the player's save is left alone";
    int status = -1;
    runBinary("quit\\n", "--headless --levels 1-3", &status);
    EXPECT_NE(status, 0) << "--levels without --autoplay is refused";
    std::filesystem::remove_all(home);
}

}  // namespace

namespace {

// A headless game started on the first course, driven through the protocol.
struct HeadlessGolf : Headless {
    HeadlessGolf() { startScene = "Gameplay"; }
    // The level opens with the camera pass over the cup; the ball waits until it is over.
    void SetUp() override {
        Headless::SetUp();
        if (HasFatalFailure()) return;
        session->execute("frames 60");
        previewAtStart = state()["level"]["preview"];
        session->execute("frames 90");
    }
    json previewAtStart;

    json state() { return session->execute("state"); }
    glm::vec3 ballPosition() {
        auto p = state()["ball"]["position"];
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    // The ball on screen, as `state` reports it.
    glm::vec2 ballOnScreen() {
        auto s = state()["ball"]["screen"];
        return {s[0].get<float>(), s[1].get<float>()};
    }
    // Where a finger pulls to: `pull` units straight back from the ball (towards the camera).
    glm::vec2 pullPoint(float pull) {
        auto* camera = engine::Camera::main(game->world());
        return camera ? camera->worldToScreenPoint(ballPosition() - glm::vec3(0, 0, pull)) : glm::vec2(0.0f);
    }
    static std::string at(glm::vec2 v) { return std::to_string(v.x) + " " + std::to_string(v.y); }
    // Frames until the ball waits for a shot again or the level is over.
    void settle() {
        for (int i = 0; i < 60 * 20; ++i) {
            session->execute("frames 1");
            json s = state();
            if (s["gameOver"] == true || s["ball"]["state"] == "Idle") return;
        }
    }
};

// A player's drag, sent as protocol commands: the ball leaves the tee and a shot is counted.
TEST_F(HeadlessGolf, ScriptedPointerInputMakesAShotAndStateShowsIt) {
    EXPECT_EQ(previewAtStart, true) << "the level opens with the camera pass over the cup";
    json before = state();
    EXPECT_EQ(before["level"]["preview"], false);
    ASSERT_TRUE(before["ball"].is_object());
    EXPECT_EQ(before["ball"]["state"], "Idle");
    EXPECT_EQ(before["shotsLeft"], 3);
    EXPECT_EQ(before["level"]["state"], "None");
    EXPECT_EQ(before["gameOver"], false);
    EXPECT_EQ(before["lost"], false);

    glm::vec3 ball = ballPosition();
    auto* camera = engine::Camera::main(game->world());
    ASSERT_NE(camera, nullptr);
    glm::vec2 press = camera->worldToScreenPoint(ball);
    EXPECT_NEAR(glm::distance(ballOnScreen(), press), 0.0f, 0.01f) << "state reports the ball where the camera shows it";
    EXPECT_EQ(session->execute("pointer down " + at(press))["ok"], true);
    session->execute("frames 2");
    session->execute("pointer move " + at(pullPoint(2.5f)));
    session->execute("frames 4");
    EXPECT_EQ(state()["ball"]["state"], "Touched");
    session->execute("pointer up");
    session->execute("frames 3");
    EXPECT_EQ(state()["ball"]["state"], "Released");
    session->execute("seconds 8");
    json after = state();
    EXPECT_EQ(after["ball"]["state"], "Idle");
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_GT(after["ball"]["position"][2].get<float>(), ball.z + 3.0f) << "the ball rolled up the lane";
}

// `putt` drags as a finger would; the bot's recorded shots and the crash test play with it.
TEST_F(HeadlessGolf, PuttShootsTowardsItsCompassDirectionAndRefusesBadWords) {
    for (const char* bad : {"putt", "putt 0", "putt 0 1.5", "putt 0 -0.1", "putt nan 0.5", "putt 4000 0.5",
                            "putt 0 0.5 now", "putt x y"}) {
        EXPECT_TRUE(session->execute(bad).contains("error")) << bad;
    }
    EXPECT_EQ(state()["shotsLeft"], 3) << "a refused putt makes no shot";
    glm::vec3 tee = ballPosition();
    EXPECT_EQ(session->execute("putt 0 0.4"), (json{{"ok", true}}));
    settle();
    json after = state();
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_GT(after["ball"]["position"][2].get<float>(), tee.z + 1.0f) << "0 degrees is towards +z";
    EXPECT_NEAR(after["ball"]["position"][0].get<float>(), tee.x, 0.5f);
    session->execute("pointer down 10 10");
    EXPECT_EQ(session->execute("putt 0 0.4")["error"], "the pointer is held down: release it before a putt");
    session->execute("pointer up");
}

// A quick flick: the press and the pull reach the game before the same frame.// A quick flick: the press and the pull reach the game before the same frame. The press
// still lands on the ball, and the release makes the shot.
TEST_F(HeadlessGolf, APressAndAMoveBeforeOneFrameStillShoot) {
    glm::vec3 tee = ballPosition();
    glm::vec2 pull = pullPoint(2.5f);
    session->execute("pointer down " + at(ballOnScreen()));
    session->execute("pointer move " + at(pull));
    session->execute("frames 5");
    EXPECT_EQ(state()["ball"]["state"], "Touched");
    session->execute("pointer up");
    session->execute("frames 3");
    EXPECT_EQ(state()["ball"]["state"], "Released");
    settle();
    EXPECT_EQ(state()["shotsLeft"], 2);
    EXPECT_GT(ballPosition().z, tee.z + 3.0f);
}

// Out of shots the level is lost: no further shot starts, and while no fail screen exists the
// level starts again after a short pause instead of stalling.
// Two fingers through the protocol: the second one's touch and lift leave the first finger's
// aim alone, and the first finger's lift putts; then a pull too short to move the ball is no
// shot. State reports the cup on screen, clear of the HUD's boxes.
TEST_F(HeadlessGolf, ASecondFingerNeitherMovesNorReleasesTheAimAndAShortPullIsNoShot) {
    json hole = state()["hole"];
    ASSERT_TRUE(hole.is_object());
    ASSERT_TRUE(hole["screen"].is_array());
    EXPECT_GT(hole["screen"][1].get<float>(), 0.0f);
    EXPECT_LT(hole["screen"][1].get<float>(), ballOnScreen().y) << "the cup lies up the screen from the tee";
    ASSERT_EQ(hole["hud"].size(), 2u) << "the level's name and the shots";

    session->execute("pointer down " + at(ballOnScreen()) + " 0");
    session->execute("frames 2");
    session->execute("pointer move " + at(pullPoint(2.0f)) + " 0");
    session->execute("frames 3");
    session->execute("pointer down 100 600 1");
    session->execute("frames 2");
    session->execute("pointer move 900 300 1");
    session->execute("frames 2");
    session->execute("pointer up 1");
    session->execute("frames 3");
    EXPECT_EQ(state()["ball"]["state"], "Touched") << "the second finger released nothing";
    session->execute("pointer up 0");
    session->execute("frames 3");
    EXPECT_EQ(state()["level"]["shotsPlayed"], 1);
    settle();
    glm::vec3 rested = ballPosition();

    // 30 px straight down from the ball: under the 36 px a shot needs.
    session->execute("pointer down " + at(ballOnScreen()));
    session->execute("frames 2");
    session->execute("pointer move " + at(ballOnScreen() + glm::vec2(0.0f, 30.0f)));
    session->execute("frames 3");
    session->execute("pointer up");
    session->execute("frames 3");
    json after = state();
    EXPECT_EQ(after["ball"]["state"], "Idle");
    EXPECT_EQ(after["level"]["shotsPlayed"], 1) << "the short pull cost nothing";
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_LT(glm::distance(ballPosition(), rested), 1e-3f);
}

TEST_F(HeadlessGolf, FourWeakPuttsOnAThreeShotLevelLoseItAndTheLevelRestarts) {
    glm::vec3 tee = ballPosition();
    auto weakPutt = [&] {
        glm::vec2 pull = pullPoint(1.2f);
        session->execute("pointer down " + at(ballOnScreen()));
        session->execute("frames 2");
        session->execute("pointer move " + at(pull));
        session->execute("frames 4");
    };
    for (int left : {2, 1, 0}) {
        SCOPED_TRACE(left);
        weakPutt();
        session->execute("pointer up");
        session->execute("frames 3");
        settle();
        json now = state();
        EXPECT_EQ(now["shotsLeft"], left);
        EXPECT_EQ(now["gameOver"], left == 0);
        EXPECT_EQ(now["lost"], left == 0);
    }
    glm::vec3 resting = ballPosition();
    EXPECT_GT(resting.z, tee.z + 1.0f);

    weakPutt();
    EXPECT_EQ(state()["ball"]["state"], "Idle") << "the fourth drag starts no shot";
    session->execute("pointer up");
    session->execute("frames 3");
    json fourth = state();
    EXPECT_EQ(fourth["ball"]["state"], "Idle");
    EXPECT_EQ(fourth["shotsLeft"], 0);
    EXPECT_EQ(fourth["level"]["shotsPlayed"], 3);
    // A ball stopped at a crawl still settles onto the green by a fraction of a millimetre.
    EXPECT_LT(glm::distance(ballPosition(), resting), 5e-3f);
    EXPECT_EQ(fourth["gameOver"], true);
    EXPECT_EQ(fourth["lost"], true);
    for (const auto& text : fourth["texts"])
        EXPECT_EQ(text.get<std::string>().find("Pull back"), std::string::npos) << "no drag hint while lost";

    session->execute("seconds 2");
    json restarted = state();
    EXPECT_EQ(restarted["scene"], "Gameplay");
    EXPECT_EQ(restarted["shotsLeft"], 3);
    EXPECT_EQ(restarted["level"]["shotsPlayed"], 0);
    EXPECT_EQ(restarted["gameOver"], false);
    EXPECT_EQ(restarted["lost"], false);
    EXPECT_LT(glm::distance(ballPosition(), tee), 1e-3f);
}

// The ball on the course wears the look the player selected.
TEST_F(HeadlessGolf, TheStoredBallLookIsAppliedWhenTheLevelLoads) {
    GameConstants::SetSelectedBall(0, 3);
    ASSERT_TRUE(game->world().loadSceneNow("Gameplay"));
    session->execute("frames 2");
    const char* looks[] = {"white", "red", "orange", "yellow", "green", "blue", "purple", "pink", "black", "gold"};
    engine::GameObject* ball = game->world().find("Ball");
    ASSERT_NE(ball, nullptr);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* look = ball->findChild(std::string("Ball Look ") + looks[i]);
        ASSERT_NE(look, nullptr) << looks[i];
        EXPECT_EQ(look->activeSelf(), i == 3) << looks[i];
    }
}

}  // namespace
