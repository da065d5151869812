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

struct Headless : ::testing::Test {
    std::filesystem::path dir = freshDir("headless");
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    void SetUp() override {
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir;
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
    ASSERT_FALSE(menu["buttons"].empty());
    EXPECT_EQ(menu["buttons"][0]["label"], "Play");
    EXPECT_EQ(session->execute("tap-text Play")["ok"], true);
    session->execute("frames 2");
    EXPECT_EQ(session->execute("state")["scene"], "Gameplay");
    EXPECT_TRUE(session->execute("tap-text Nothing Here").contains("error"));

    GameConstants::AddCoins(5);
    json prefs = session->execute("prefs")["prefs"];
    ASSERT_TRUE(prefs.is_array());
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_EQ(prefs[0], (json{{"key", "PlayerCoins"}, {"kind", "int"}, {"value", 55}}));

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

// A player's drag, sent as protocol commands: the ball leaves the tee and a shot is counted.
TEST(HeadlessGolf, ScriptedPointerInputMakesAShotAndStateShowsIt) {
    auto dir = freshDir("golf");
    engine::VirtualClock clock;
    app::Options options;
    options.contentDir = MINIGOLF_CONTENT_DIR;
    options.dataDir = dir;
    options.startScene = "Gameplay";
    app::GameApp game(options, clock);
    ASSERT_TRUE(game.start());
    app::HeadlessSession session(game, clock);
    // The level opens with the camera pass over the cup; the ball waits until it is over.
    session.execute("frames 60");
    EXPECT_EQ(session.execute("state")["level"]["preview"], true);
    session.execute("frames 90");
    json before = session.execute("state");
    EXPECT_EQ(before["level"]["preview"], false);
    ASSERT_TRUE(before["ball"].is_object());
    EXPECT_EQ(before["ball"]["state"], "Idle");
    EXPECT_EQ(before["shotsLeft"], 3);
    EXPECT_EQ(before["level"]["state"], "None");

    // Where the ball is on screen, and a point below it (pulling back towards the camera).
    auto* camera = engine::Camera::main(game.world());
    ASSERT_NE(camera, nullptr);
    auto p = before["ball"]["position"];
    glm::vec3 ball{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    glm::vec2 press = camera->worldToScreenPoint(ball);
    glm::vec2 pull = camera->worldToScreenPoint(ball - glm::vec3(0, 0, 2.5f));
    auto at = [](glm::vec2 v) { return std::to_string(v.x) + " " + std::to_string(v.y); };
    EXPECT_EQ(session.execute("pointer down " + at(press))["ok"], true);
    session.execute("frames 2");
    session.execute("pointer move " + at(pull));
    session.execute("frames 4");
    EXPECT_EQ(session.execute("state")["ball"]["state"], "Touched");
    session.execute("pointer up");
    session.execute("frames 3");
    EXPECT_EQ(session.execute("state")["ball"]["state"], "Released");
    session.execute("seconds 8");
    json after = session.execute("state");
    EXPECT_EQ(after["ball"]["state"], "Idle");
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_GT(after["ball"]["position"][2].get<float>(), ball.z + 3.0f) << "the ball rolled up the lane";
    std::filesystem::remove_all(dir);
}

}  // namespace
