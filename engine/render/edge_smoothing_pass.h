#pragma once
// Smooths the jagged edges of the 3D scene. Multisampling would do it, but the software
// rasterizer only offers 4 samples and that doubles its frame time, and a filter over the whole
// screen costs nearly as much. Jagged steps can only appear where a surface folds or ends, and
// the scene knows where those edges are: so the scene is drawn off-screen, copied to the window
// as it is, and the edges are drawn again as one-pixel lines whose pixels each blend with their
// neighbour across the edge by the share of the pixel the other side covers (one filtered
// lookup per pixel, from the untouched off-screen picture).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/shader_program.h"

namespace engine::render {

class EdgeSmoothingPass {
public:
    EdgeSmoothingPass() = default;
    ~EdgeSmoothingPass();
    EdgeSmoothingPass(const EdgeSmoothingPass&) = delete;
    EdgeSmoothingPass& operator=(const EdgeSmoothingPass&) = delete;

    bool init(std::string* error);
    // Binds the off-screen target (the view's size; remade when that changes) with a cleared
    // depth buffer. False when it cannot be made: then draw straight into the window.
    bool begin(glm::ivec2 size);
    // Copies the picture into the window's view rectangle (GL window coordinates) and smooths the
    // pixels along `lines` (world space, pairs of end points, both in front of the eye).
    void finish(glm::ivec2 origin, const std::vector<glm::vec3>& lines, const glm::mat4& viewProj);

private:
    void release();

    ShaderProgram filter_;
    GLint filterViewProj_ = -1;
    GLint filterOrigin_ = -1;
    GLint filterSize_ = -1;
    GLuint lineVao_ = 0;
    GLuint lineBuffer_ = 0;
    GLsizeiptr lineCapacity_ = 0;
    struct LineVertex {
        glm::vec3 position;
        glm::vec3 other;
    };
    std::vector<LineVertex> vertices_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0, 0};
};

}  // namespace engine::render
