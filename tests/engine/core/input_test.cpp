#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/input.h"

namespace {

// What each frame sees of the pointer: "D" went down, "H" held, "U" went up, "-" nothing,
// with the x of its position.
std::string frameView(const engine::Input& input) {
    std::string edge = input.pointerDown() ? "D" : input.pointerUp() ? "U" : input.pointerHeld() ? "H" : "-";
    return edge + std::to_string(static_cast<int>(input.pointerPosition().x));
}

// Events sent together reach the frames in their order, an edge always in a frame of its own.
TEST(Input, EventsSentTogetherReachTheFramesInOrderOneEdgePerFrame) {
    struct Case {
        const char* sent;  // p<x> press, m<x> move, r release, all before the frames run; a
                           // trailing /<n> is finger n's, without it the mouse's
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"p1 m2", {"D1", "H2", "H2"}},                 // a flick: the press where the finger landed
        {"p1 m2 m3 r", {"D1", "H3", "U3", "-3"}},      // moves between edges count by where they end
        {"p1 r", {"D1", "U1", "-1"}},                  // a tap
        {"m5 p1 r", {"-5", "D1", "U1"}},               // a hover before the press is a frame first
        {"p1 p2 r", {"D1", "H2", "U2"}},               // a second press while held only moves
        {"r m4", {"-4", "-4"}},                        // a release with nothing held is nothing
        {"p1 r p2 r", {"D1", "U1", "D2", "U2", "-2"}},  // two taps
        // A second finger while the first aims neither moves the pointer nor releases it.
        {"p1/0 p7/1 m8/1 r/1 m2/0 r/0", {"D1", "H2", "U2", "-2"}},
        {"p1/0 p7/1 r/0 m8/1 r/1", {"D1", "U1", "-1"}},  // the second finger never takes over
        {"p1/0 r/0 p7/1 r/1", {"D1", "U1", "D7", "U7"}},   // one after the other: each its own
        {"m3/1", {"-0"}},                                 // a finger that is not down does not move
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        engine::Input input;
        std::istringstream sent(c.sent);
        for (std::string event; sent >> event;) {
            std::size_t slash = event.find('/');
            engine::Input::Finger finger =
                slash == std::string::npos ? engine::Input::kMouse : std::stoll(event.substr(slash + 1));
            std::string x = event.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
            glm::vec2 at{x.empty() ? 0.0f : std::stof(x), 0.0f};
            if (event[0] == 'p') input.pressPointer(at, finger);
            if (event[0] == 'm') input.movePointer(at, finger);
            if (event[0] == 'r') input.releasePointer(finger);
        }
        // Held once every event is handed out: what the last frame shows.
        const bool heldAtTheEnd = c.frames.back()[0] == 'D' || c.frames.back()[0] == 'H';
        EXPECT_EQ(input.pointerHeldAfterPending(), heldAtTheEnd);
        std::vector<std::string> seen;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            input.beginFrame();
            seen.push_back(frameView(input));
            input.endFrame();
        }
        EXPECT_EQ(seen, c.frames);
        EXPECT_FALSE(input.pointerPending());
    }
}

}  // namespace
