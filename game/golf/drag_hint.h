#pragma once
// The drag hint's motion: the hand sits just below the ball on screen (where the finger
// pulls back to) and pulses gently, sliding a little away from the ball and back, so it reads
// as "press here and pull". Where the cup lies below the ball, the hand pulls to a side that
// keeps clear of it; the caption follows the ball, under the hand. The hint is drawn under
// every screen and hides while one covers the course. Runs while the hint is shown.
#include <glm/glm.hpp>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::ui {
class Image;
}

namespace MyApp::Golf {

class DragHint : public engine::Component {
    MINIGOLF_COMPONENT(DragHint)
public:
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> hand;  // a UI object (images on it or its children); its rect is placed each frame
    float below = 70.0f;     // logical px from the ball's centre to the hand's top
    float pull = 90.0f;      // logical px the hand slides away from the ball and back
    float period = 1.6f;     // seconds per pulse
    float pulse = 0.1f;      // how much the hand grows at the height of a pulse (0.1: 10 %)
    engine::Ref<engine::GameObject> cup;      // the hole: the hand never covers it
    engine::Ref<engine::GameObject> caption;  // a UI object stretched across the screen, placed by the ball
    float clearOfCup = 120.0f;   // logical px the hand's reach keeps from the cup
    int coveredFromOrder = 6;    // a visible canvas of this sorting order or higher covers the course
    float bottomClear = 300.0f;  // logical px at the screen's bottom the caption keeps clear (the HUD's buttons)

    void OnEnable() override;
    void LateUpdate() override;
    // The hand's offset below the ball (px), its scale and its opacity factor at `seconds` into the hint.
    struct Pose {
        float offset = 0.0f;
        float scale = 1.0f;
        float opacity = 1.0f;
    };
    Pose poseAt(float seconds) const;
    // The screen direction the hand pulls along from the ball: straight down unless the cup
    // lies in the way.
    glm::vec2 PullDirection(glm::vec2 ballOnScreen, glm::vec2 handSize) const;
    bool Covered() const;

private:
    // Every image of the hand (its outline and its face) fades by the same factor.
    void fade(engine::GameObject& object, float opacity);
    void placeCaption(engine::GameObject& text, glm::vec2 ballOnScreen, glm::vec2 dir, glm::vec2 handSize);

    float shownFor_ = 0.0f;
    std::unordered_map<const engine::ui::Image*, float> baseAlpha_;  // as the content set them
};

}  // namespace MyApp::Golf
