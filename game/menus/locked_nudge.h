#pragma once
// A locked badge's answer to a press: it shakes from side to side for a moment, so a tap on
// a padlock is seen to land even when nothing opens.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class LockedNudge : public engine::Component {
    MINIGOLF_COMPONENT(LockedNudge)
public:
    engine::Ref<engine::GameObject> lockImage;  // shakes only while this is shown
    float seconds = 0.4f;  // how long a shake lasts
    float width = 18.0f;   // logical px to each side at its start
    float beats = 4.0f;    // swings in one shake

    // A button action: starts a shake when the badge is locked (a new press starts it afresh).
    void Nudge();
    bool shaking() const { return left_ > 0.0f; }
    void Update() override;

private:
    float left_ = 0.0f;
    glm::vec2 rest_{0.0f};
};
