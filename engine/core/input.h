#pragma once
// The primary pointer (mouse or first touch) and the back key, as the frame sees them.
// Positions are in logical screen pixels with the origin at the top left.
//
// Each touch carries its finger's id. The finger that goes down while no pointer is held is
// the primary one until it lifts; other fingers' presses, moves and releases meanwhile are
// ignored, so a second finger neither moves an aim nor releases it.
//
// Pointer events are queued and handed to the frames in order: a press or a release is
// always a frame of its own, so a press and a move that arrive together (a quick flick
// delivered in one batch) are seen as a press where the finger landed, then the move.
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <optional>

namespace engine {

class Input {
public:
    bool pointerDown() const { return down_; }  // went down this frame
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }      // went up this frame
    glm::vec2 pointerPosition() const { return position_; }
    bool backPressed() const { return back_; }  // the back key went down this frame
    // Mouse wheel notches this frame, positive away from the player (scrolls up a list).
    float wheel() const { return wheel_; }
    // Pointer events not yet handed to a frame.
    bool pointerPending() const { return !pending_.empty(); }
    // Held once every queued event has been handed out.
    bool pointerHeldAfterPending() const;

    using Finger = std::int64_t;
    static constexpr Finger kMouse = -1;
    void pressPointer(glm::vec2 position, Finger finger = kMouse);
    void movePointer(glm::vec2 position, Finger finger = kMouse);
    void releasePointer(Finger finger = kMouse);
    void pressBack() { back_ = true; }
    void turnWheel(float notches) { wheelPending_ += notches; }

    // Hands the frame its events: moves up to the next press or release, or that one edge.
    void beginFrame();
    // Edges last one frame.
    void endFrame() {
        down_ = up_ = back_ = false;
        wheel_ = 0.0f;
    }

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind = Kind::Move;
        glm::vec2 position{0.0f};
    };
    void queue(const Event& event);

    std::deque<Event> pending_;
    std::optional<Finger> primary_;  // the finger held down, as far as the queued events go
    glm::vec2 position_{0.0f};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool back_ = false;
    float wheel_ = 0.0f;
    float wheelPending_ = 0.0f;
};

}  // namespace engine
