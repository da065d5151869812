#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/graphics/screen_layout.h"
#include "tests/support/test_world.h"

namespace {

using engine::graphics::ScreenLayout;

// A course is framed for the 9:16 screen; a taller phone must show all of its width, with
// more above and below, and touches must land where the picture shows them.
TEST(Camera, ATallerScreenKeepsTheWidthOfViewAndItsTouches) {
    testing_support::TestWorld t;
    auto& camera = t.world.createObject("Camera").addComponent<engine::Camera>();
    const glm::vec3 rightEdgeAt10m{10.0f * std::tan(glm::radians(30.0f)) * 9.0f / 16.0f, 0.0f, 10.0f};
    for (glm::vec2 screen : {glm::vec2(1080, 1920), ScreenLayout::logicalSizeFor({412, 915})}) {
        t.world.setScreenSize(screen);
        glm::vec2 p = camera.worldToScreenPoint(rightEdgeAt10m);
        EXPECT_NEAR(p.x, 1080.0f, 0.5f) << "screen " << screen.y;
        EXPECT_NEAR(p.y, screen.y * 0.5f, 0.5f);
        engine::Ray ray = camera.screenPointToRay(p);
        glm::vec3 back = ray.origin + ray.direction * (10.0f / ray.direction.z);
        EXPECT_NEAR(glm::distance(back, rightEdgeAt10m), 0.0f, 1e-3f);
        // A pixel spans the same ground whatever the screen's height.
        EXPECT_NEAR(camera.unitsPerPixelAt(10.0f), 2.0f * 10.0f * std::tan(glm::radians(30.0f)) / 1920.0f, 1e-6f);
    }
}

}  // namespace
