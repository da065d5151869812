#pragma once
// Smooths the jagged edges of the 3D scene. Multisampling would do it, but the software
// rasterizer only offers 4 samples and that doubles its frame time, and a filter over the whole
// screen costs nearly as much. Jagged steps can only appear where a surface folds or ends, and
// the scene knows where those edges are: so the scene is drawn off-screen, copied to the window
// as it is, and the edges are drawn again as one-pixel lines whose pixels each blend with their
// neighbour across the edge by the share of the pixel the other side covers (one filtered
// lookup per pixel, from the untouched off-screen picture).
//
// The off-screen picture may be smaller than the view (the render scale): then the lines are
// drawn into a second picture of that size, and that one is stretched over the view with
// filtering. The software rasterizer pays per pixel, and the scene is most of a frame's pixels.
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
    // Binds the off-screen target of `size` pixels (remade when that changes) with a cleared
    // depth buffer. False when it cannot be made: then draw straight into the window.
    bool begin(glm::ivec2 size);
    // Smooths the pixels along `lines` (world space, pairs of end points, both in front of the
    // eye; none: no smoothing) and copies the picture into the window's view rectangle (GL window
    // coordinates, `viewSize` pixels), stretched when the picture is smaller.
    void finish(glm::ivec2 origin, glm::ivec2 viewSize, const std::vector<glm::vec3>& lines,
                const glm::mat4& viewProj);
    glm::ivec2 size() const { return size_; }

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint colour = 0;
        GLuint depth = 0;  // none on the smoothed copy
    };
    static bool make(Target& target, glm::ivec2 size, bool withDepth, bool bgra);
    static void release(Target& target);
    void release();
    // Draws the filter along the lines into the bound target, reading `source`.
    void drawLines(GLuint source, glm::ivec2 origin, const std::vector<glm::vec3>& lines, const glm::mat4& viewProj);

    ShaderProgram filter_;
    ShaderProgram stretch_;
    GLuint stretchVao_ = 0;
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
    Target scene_;     // what the scene is drawn into
    Target smoothed_;  // when the picture is stretched: the picture with its edges smoothed
    glm::ivec2 size_{0, 0};
    bool bgra_ = false;  // the pictures are kept in blue-green-red-alpha order
    bool smoothedFailed_ = false;  // the smoothed copy could not be made at this size
};

}  // namespace engine::render
