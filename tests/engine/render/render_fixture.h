#pragma once
// One off-screen window and renderer shared by the render tests, and a small course:
// green floor, white walls, a ball with a blob shadow, the hole with its flag, a pond.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/graphics/material_library.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tests/support/test_world.h"

namespace render_testing {

struct Shared {
    std::unique_ptr<engine::render::Window> window;
    engine::graphics::MaterialLibrary materials;
    std::unique_ptr<engine::render::Renderer> renderer;
    std::string whyNot;  // set when there is no GL context
};

Shared& shared();

struct Course {
    engine::GameObject* camera = nullptr;
    engine::GameObject* floor = nullptr;
    engine::GameObject* ball = nullptr;
    engine::GameObject* cup = nullptr;
    engine::GameObject* flag = nullptr;
    engine::GameObject* pond = nullptr;
    engine::GameObject* sky = nullptr;
    glm::vec3 ballCentre{0.25f, 0.15f, -1.75f};
    float ballRadius = 0.15f;
    glm::vec3 cupCentre{0.25f, 0.0f, 1.75f};
    glm::vec3 flagCentre{0.55f, 1.05f, 1.75f};
};

engine::GameObject& addMesh(engine::World& world, const std::string& name, const std::string& mesh,
                            const std::string& material, glm::vec3 position, glm::vec3 scale);
Course buildCourse(engine::World& world);

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Draws one frame of the world (and whatever `overlay` adds in 2D) and reads it back.
    engine::graphics::Image render(const std::function<void(engine::render::Renderer&)>& overlay = {});
    // The pixel where a world point lands on screen.
    glm::u8vec4 pixelAt(const engine::graphics::Image& image, glm::vec3 world) const;
    glm::u8vec4 pixelAtLogical(const engine::graphics::Image& image, glm::vec2 logical) const;

    engine::render::Renderer& renderer() { return *shared().renderer; }
    testing_support::TestWorld t;
    Course course;
};

float distance(glm::u8vec4 a, glm::u8vec4 b);
glm::u8vec4 hex(unsigned rgb);
float luminance(glm::u8vec4 c);

}  // namespace render_testing
