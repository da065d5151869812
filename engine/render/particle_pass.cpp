/*
 * Rebuilds the sprites of each active particle system on the CPU every frame and draws them as
 * indexed quads from one shared vertex buffer. For each system the draw fills a scratch list with
 * four corners per visible particle, grows the buffers if needed, uploads the list and issues one
 * draw call. GL state is set up only when the first non-empty batch turns up, so a world without
 * visible particles leaves it untouched. Initialization must succeed before drawing, as it creates
 * the program and the buffers.
 */
#include "engine/render/particle_pass.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/particle_list.h"
#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/render/scene_pass.h"
#include "engine/render/shader_sources.h"

namespace engine::render {

ParticlePass::~ParticlePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool ParticlePass::init(std::string* error) {
    if (!program_.build("particles", shaders::kParticleVertex, shaders::kParticleFragment, "", error)) return false;
    viewProj_ = program_.uniform("uViewProj");
    round_ = program_.uniform("uRound");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The VAO keeps this binding, so draw() gets the indices by binding the VAO alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void ParticlePass::ensureQuads(std::size_t quads) {
    if (quads <= quadCapacity_) return;
    // At least doubling keeps reallocations rare: with room for 100 quads, a request for 101 makes
    // 200 and one for 500 makes 500.
    quadCapacity_ = std::max(quads, quadCapacity_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(quadCapacity_ * 6);
    for (std::uint32_t q = 0; q < quadCapacity_; ++q)
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    // The element binding belongs to the bound VAO, so vao_ must be bound before this is called,
    // as draw() does.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Allocates storage without contents; the attribute pointers stay valid because the buffer
    // name is unchanged.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_ * 4 * sizeof(Vertex)), nullptr,
                 GL_STREAM_DRAW);
}

void ParticlePass::draw(World& world, const glm::mat4& view, const glm::mat4& viewProj, FrameStats& stats) {
    auto* list = world.findSystem<ParticleList>();
    if (!list) return;
    // The camera's axes in world space: the sprites lie in the screen plane.
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    // glm indexes by column first, so these entries are rows of the view matrix, which are the
    // camera's axes as long as the view has no scale.
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    bool started = false;
    for (ParticleSystem* system : list->systems()) {
        if (!system->isActiveAndEnabled() || system->particles().empty()) continue;
        const auto& particles = system->particles();
        vertices_.clear();
        for (const auto& p : particles) {
            const glm::vec4 colour = system->colorOf(p);
            if (colour.a <= 0.0f) continue;
            const float half = 0.5f * system->sizeOf(p);
            const float c = std::cos(p.angle) * half;
            const float s = std::sin(p.angle) * half;
            // Turns the half axes by the particle's angle within the screen plane: at 0 ax points
            // right and ay up, at 90 degrees ax points up and ay left.
            const glm::vec3 ax = right * c + up * s;
            const glm::vec3 ay = up * c - right * s;
            vertices_.push_back({p.position - ax - ay, {-1.0f, -1.0f}, colour});
            vertices_.push_back({p.position + ax - ay, {1.0f, -1.0f}, colour});
            vertices_.push_back({p.position + ax + ay, {1.0f, 1.0f}, colour});
            vertices_.push_back({p.position - ax + ay, {-1.0f, 1.0f}, colour});
        }
        if (vertices_.empty()) continue;
        if (!started) {
            started = true;
            program_.use();
            glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
            glEnable(GL_DEPTH_TEST);
            // Sprites are tested against the scene's depth but do not write their own, so their
            // transparent parts cannot hide sprites drawn later.
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            // Alpha takes a source factor of one so that coverage adds up: 0.5 over an opaque
            // pixel stays 1, where a factor of source alpha would leave 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glBindVertexArray(vao_);
        }
        const std::size_t quads = vertices_.size() / 4;
        ensureQuads(quads);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
        glUniform1f(round_, system->round ? 1.0f : 0.0f);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(quads * 2);
    }
    if (!started) return;
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth clears obey this mask too, so it must be back on for later passes.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
