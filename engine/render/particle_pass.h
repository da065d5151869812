#pragma once
// Draws every live particle of a world as a camera-facing sprite, one batched draw call per
// emitter, blended over the scene and hidden behind what stands in front of it.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/shader_program.h"

namespace engine {
class World;
}

namespace engine::render {

struct FrameStats;

class ParticlePass {
public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool init(std::string* error);
    // Expects the scene's depth buffer and viewport to be in place.
    void draw(World& world, const glm::mat4& view, const glm::mat4& viewProj, FrameStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner;  // -1..1 across the sprite
        glm::vec4 color;
    };
    void ensureQuads(std::size_t quads);

    ShaderProgram program_;
    GLint viewProj_ = -1;
    GLint round_ = -1;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t quadCapacity_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine::render
