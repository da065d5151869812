/*
 * Queues pointer events as they arrive and replays them into the state a frame reads. Fingers are
 * filtered on entry against primary_, while held_ changes only as beginFrame consumes events, so
 * the two can differ while events wait. endFrame must follow each frame, or its edges would show
 * again in the next.
 */
#include "engine/core/input.h"

namespace engine {

void Input::queue(const Event& event) {
    // Moves between two edges only matter by where they end.
    if (event.kind == Kind::Move && !pending_.empty() && pending_.back().kind == Kind::Move) {
        pending_.back().position = event.position;
        return;
    }
    pending_.push_back(event);
}

void Input::pressPointer(glm::vec2 position, Finger finger) {
    if (primary_ && *primary_ != finger) return;
    primary_ = finger;
    queue({Kind::Press, position});
}

void Input::movePointer(glm::vec2 position, Finger finger) {
    // A mouse moves without a button held; a finger only moves while it is down.
    if (primary_ ? *primary_ != finger : finger != kMouse) return;
    queue({Kind::Move, position});
}

void Input::releasePointer(Finger finger) {
    if (primary_ && *primary_ != finger) return;
    primary_.reset();
    // The zero position is a filler: beginFrame ignores it, so the pointer stays where it last
    // was.
    queue({Kind::Release, glm::vec2(0.0f)});
}

bool Input::pointerHeldAfterPending() const {
    bool held = held_;
    for (const Event& e : pending_) {
        if (e.kind == Kind::Press) held = true;
        if (e.kind == Kind::Release) held = false;
    }
    return held;
}

void Input::beginFrame() {
    wheel_ = wheelPending_;
    wheelPending_ = 0.0f;
    bool tookAny = false;
    while (!pending_.empty()) {
        const Event e = pending_.front();
        bool edge = (e.kind == Kind::Press && !held_) || (e.kind == Kind::Release && held_);
        // An edge met after other events stays queued for the next frame. Press, move, release
        // queued together therefore take three frames, one each.
        if (edge && tookAny) break;
        pending_.pop_front();
        tookAny = true;
        switch (e.kind) {
            case Kind::Press:  // a press while held only moves the pointer
                position_ = e.position;
                if (edge) down_ = held_ = true;
                break;
            case Kind::Move: position_ = e.position; break;
            case Kind::Release:
                // A release with nothing held is consumed without raising up_.
                if (edge) {
                    up_ = true;
                    held_ = false;
                }
                break;
        }
        if (edge) break;
    }
}

}  // namespace engine
