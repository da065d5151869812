#pragma once
// The primary pointer (mouse or first touch) and the back key, as the frame sees them.
// Positions are in logical screen pixels with the origin at the top left.
#include <glm/glm.hpp>

namespace engine {

class Input {
public:
    bool pointerDown() const { return down_; }  // went down this frame
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }      // went up this frame
    glm::vec2 pointerPosition() const { return position_; }
    bool backPressed() const { return back_; }  // the back key went down this frame

    void pressPointer(glm::vec2 position) {
        position_ = position;
        if (!held_) down_ = true;
        held_ = true;
    }
    void movePointer(glm::vec2 position) { position_ = position; }
    void releasePointer() {
        if (held_) up_ = true;
        held_ = false;
    }
    void pressBack() { back_ = true; }

    // Edges last one frame.
    void endFrame() { down_ = up_ = back_ = false; }

private:
    glm::vec2 position_{0.0f};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool back_ = false;
};

}  // namespace engine
