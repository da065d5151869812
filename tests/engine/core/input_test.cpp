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
        const char* sent;  // p<x> press, m<x> move, r release, all before the frames run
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        engine::Input input;
        std::istringstream sent(c.sent);
        bool heldAtTheEnd = false;
        for (std::string event; sent >> event;) {
            glm::vec2 at{event.size() > 1 ? std::stof(event.substr(1)) : 0.0f, 0.0f};
            if (event[0] == 'p') input.pressPointer(at);
            if (event[0] == 'm') input.movePointer(at);
            if (event[0] == 'r') input.releasePointer();
            if (event[0] != 'm') heldAtTheEnd = event[0] == 'p';
        }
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
