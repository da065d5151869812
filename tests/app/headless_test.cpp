#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/camera.h"
#include "game/levels/game_constants.h"

namespace {

using nlohmann::json;

std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("minigolf-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A game on a fresh save with a protocol session on it.
struct GameSession : ::testing::Test {
    std::filesystem::path dir;
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    void startIn(const std::string& scene) {
        dir = freshDir(scene);
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir;
        options.startScene = scene;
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

struct Headless : GameSession {
    void SetUp() override { startIn(app::Options{}.startScene); }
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
    EXPECT_EQ(session->execute("tap-text Play")["ok"], true);
    session->execute("frames 2");
    EXPECT_EQ(session->execute("state")["menu"]["currentState"], "LOADING");
    session->execute("seconds 4.1");
    EXPECT_EQ(session->execute("state")["scene"], "Cutscene");
    EXPECT_EQ(session->execute("tap-text Skip")["ok"], true);
    session->execute("seconds 4.1");
    EXPECT_EQ(session->execute("state")["scene"], "Gameplay");
    EXPECT_TRUE(session->execute("tap-text Nothing Here").contains("error"));

    GameConstants::AddCoins(5);
    json prefs = session->execute("prefs")["prefs"];
    ASSERT_TRUE(prefs.is_array());
    // Sorted by key; the menus have stored the first launch and the level to play by now.
    std::vector<std::string> keys;
    for (const auto& entry : prefs) keys.push_back(entry["key"]);
    EXPECT_EQ(keys, (std::vector<std::string>{"FirstTime-", "LevelUnlocked_0", "Level_", "PlayerCoins"}));
    EXPECT_EQ(prefs[3], (json{{"key", "PlayerCoins"}, {"kind", "int"}, {"value", 55}}));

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

TEST(HeadlessBinary, PrintsOneJsonLinePerCommandAndKeepsTheSave) {
    auto dir = freshDir("binary");
    std::string command = "printf 'frames 10\\nstate\\nprefs\\nquit\\n' | '" MINIGOLF_BINARY_DIR
                          "/minigolf' --headless --data-dir '" +
                          dir.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<json> lines;
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, pipe)) lines.push_back(json::parse(buffer));
    EXPECT_EQ(::pclose(pipe), 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["scene"], "Startup");
    EXPECT_TRUE(lines[2]["prefs"].is_array());
    EXPECT_EQ(lines[3]["quit"], true);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The gameplay scene started directly (slot 0, a 3-shot level), driven through the protocol.
struct HeadlessGolf : GameSession {
    void SetUp() override { startIn("Gameplay"); }
    json state() { return session->execute("state"); }
    static glm::vec3 ballOf(const json& state) {
        auto p = state["ball"]["position"];
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    // Presses on the ball and pulls straight back (towards the camera) by `pull` units.
    void pressAndPull(float pull) {
        auto* camera = engine::Camera::main(game->world());
        ASSERT_NE(camera, nullptr);
        glm::vec3 ball = ballOf(state());
        auto at = [&](glm::vec3 v) {
            glm::vec2 p = camera->worldToScreenPoint(v);
            return std::to_string(p.x) + " " + std::to_string(p.y);
        };
        EXPECT_EQ(session->execute("pointer down " + at(ball))["ok"], true);
        session->execute("frames 2");
        session->execute("pointer move " + at(ball - glm::vec3(0, 0, pull)));
        session->execute("frames 4");
    }
    void release() {
        session->execute("pointer up");
        session->execute("frames 3");
    }
    // Polls until the ball waits for a shot again.
    json waitForIdle() {
        json now = state();
        for (int i = 0; i < 200 && now["ball"]["state"] != "Idle"; ++i) {
            session->execute("frames 5");
            now = state();
        }
        return now;
    }
};

// A player's drag, sent as protocol commands: the ball leaves the tee and a shot is counted.
TEST_F(HeadlessGolf, ScriptedPointerInputMakesAShotAndStateShowsIt) {
    session->execute("frames 60");
    json before = state();
    ASSERT_TRUE(before["ball"].is_object());
    EXPECT_EQ(before["ball"]["state"], "Idle");
    EXPECT_EQ(before["shotsLeft"], 3);
    EXPECT_EQ(before["level"]["state"], "None");
    EXPECT_EQ(before["gameOver"], false);
    EXPECT_EQ(before["lost"], false);

    glm::vec3 ball = ballOf(before);
    pressAndPull(2.5f);
    EXPECT_EQ(state()["ball"]["state"], "Touched");
    release();
    EXPECT_EQ(state()["ball"]["state"], "Released");
    session->execute("seconds 8");
    json after = state();
    EXPECT_EQ(after["ball"]["state"], "Idle");
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_GT(after["ball"]["position"][2].get<float>(), ball.z + 3.0f) << "the ball rolled up the lane";
}

// Out of shots the level is lost: no further shot starts, and while no fail screen exists the
// level starts again after a short pause instead of stalling.
TEST_F(HeadlessGolf, FourWeakPuttsOnAThreeShotLevelLoseItAndTheLevelRestarts) {
    session->execute("frames 60");
    glm::vec3 tee = ballOf(state());
    for (int left : {2, 1, 0}) {
        pressAndPull(1.2f);
        release();
        json now = waitForIdle();
        EXPECT_EQ(now["shotsLeft"], left);
        EXPECT_EQ(now["gameOver"], left == 0);
        EXPECT_EQ(now["lost"], left == 0);
    }
    glm::vec3 resting = ballOf(state());
    EXPECT_GT(resting.z, tee.z + 1.0f);

    pressAndPull(1.2f);
    EXPECT_EQ(state()["ball"]["state"], "Idle") << "the fourth drag starts no shot";
    release();
    json fourth = state();
    EXPECT_EQ(fourth["ball"]["state"], "Idle");
    EXPECT_EQ(fourth["shotsLeft"], 0);
    EXPECT_EQ(fourth["level"]["shotsPlayed"], 3);
    EXPECT_LT(glm::distance(ballOf(fourth), resting), 1e-4f);
    EXPECT_EQ(fourth["gameOver"], true);
    EXPECT_EQ(fourth["lost"], true);
    for (const auto& text : fourth["texts"]) EXPECT_EQ(text.get<std::string>().find("Pull back"), std::string::npos) << "no drag hint while lost";

    session->execute("seconds 2");
    json restarted = state();
    EXPECT_EQ(restarted["scene"], "Gameplay");
    EXPECT_EQ(restarted["shotsLeft"], 3);
    EXPECT_EQ(restarted["level"]["shotsPlayed"], 0);
    EXPECT_EQ(restarted["gameOver"], false);
    EXPECT_EQ(restarted["lost"], false);
    EXPECT_LT(glm::distance(ballOf(restarted), tee), 1e-3f);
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
