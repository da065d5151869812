#pragma once
// A level played by touch alone through the headless protocol: putts are pointer drags from
// the ball where the protocol reports it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/camera.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "tests/app/headless_road.h"

namespace testing_support {

// The road of one level from a fresh install, by touch alone: every press goes through
// pointer down and up on a button's rect, every shot is a pointer drag from the ball.
struct LevelRoad : testing_support::HeadlessRoad {
    // A putt: press on the ball where state reports it, pull back away from `angleDegrees`
    // (0 is along +z, towards the cup of the first courses) by `power` of the longest pull,
    // let go.
    void putt(double angleDegrees, double power) {
        waitForTheBall();
        auto* ball = MyApp::Golf::GolfGameManager::ball.get();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(ball->_camera.get(), nullptr);
        const engine::Camera& camera = *ball->_camera;
        float pull = ball->minForceDistance + static_cast<float>(power) * (ball->maxForceDistance - ball->minForceDistance);
        double radians = angleDegrees * 3.14159265358979323846 / 180.0;
        glm::vec3 direction{static_cast<float>(std::sin(radians)), 0.0f, static_cast<float>(std::cos(radians))};
        json on = state()["ball"]["screen"];  // where the protocol reports the ball
        glm::vec2 to = camera.worldToScreenPoint(ball->Position() - direction * pull);
        run("pointer down " + at(on[0].get<double>(), on[1].get<double>()));
        run("frames 1");
        run("pointer move " + at(to.x, to.y));
        run("frames 4");
        run("pointer up");
        run("frames 2");
    }
    // A putt by the protocol's own drag (`putt ANGLE POWER`), the way the bot recorded its
    // winning shots: `shot` is one of recordedShots().
    void puttLikeTheBot(const json& shot) {
        waitForTheBall();
        ASSERT_EQ(run(puttLine(shot))["ok"], true) << shot;
    }
    static std::string puttLine(const json& shot) { return "putt " + shot["angle"].dump() + " " + shot["power"].dump(); }
    // A course's recorded winning shots ("Levels/Level 6"), as the "Show me" ghost plays them:
    // [{"angle": degrees, "power": 0..1}, ...], empty when the course has none.
    static json recordedShots(const std::string& course) {
        std::ifstream in(MINIGOLF_CONTENT_DIR "/Shared/Recorded Shots.json");
        const json content = json::parse(in);
        json shots = json::array();
        for (const auto& component : content["components"])
            for (const auto& recorded : component.value("courses", json::array()))
                if (recorded["course"] == course) shots = recorded["shots"];
        return shots;
    }
    // The camera settles on the ball, as a player waits; a level opens with the camera pass
    // from the cup, where a press only skips it.
    void waitForTheBall() {
        run("seconds 0.8");
        for (int i = 0; i < 20 && state()["level"]["preview"] == true; ++i) run("seconds 0.25");
    }
    // Runs until the shot has ended: the ball waits again, or a screen covers the level.
    json settle() {
        for (int i = 0; i < 40; ++i) {
            run("seconds 0.5");
            json now = state();
            if (now["menu"]["screen"].is_string()) return now;
            if (now["ball"].is_object() && now["ball"]["state"] == "Idle") return now;
        }
        ADD_FAILURE() << "the shot did not end";
        return state();
    }
    // From the main menu through the loading screen and the start cutscene into the level.
    void playFromTheMainMenu(const char* cutscene) {
        press("MAINMENU/Play");
        EXPECT_EQ(menu()["currentState"], "LOADING");
        run("seconds 4.1");
        ASSERT_EQ(state()["scene"], "Cutscene");
        EXPECT_NE(state()["buttons"].dump().find(std::string(cutscene) + "/Skip Control/Skip"), std::string::npos);
        press(std::string(cutscene) + "/Skip Control/Skip");
        run("seconds 4.1");
        ASSERT_EQ(state()["scene"], "Gameplay");
    }
};

}  // namespace testing_support
