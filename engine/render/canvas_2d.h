#pragma once
// The 2D pass: textured, tinted rectangles in logical screen pixels (1080x1920, y down),
// batched by texture and clip rectangle and drawn over the 3D scene at the end of the frame.
// A rectangle joins an earlier batch of its texture and clip when it overlaps nothing queued
// after that batch, so the result is the same as drawing in call order: a grid of badges (a
// disc, then an icon, then a number on each) takes three draws instead of three per badge. Each
// draw costs the software rasterizer a fixed share of its frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/screen_layout.h"
#include "engine/render/gl.h"
#include "engine/render/shader_program.h"

namespace engine::render {

class Canvas2D {
public:
    Canvas2D() = default;
    ~Canvas2D();
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;

    // `white` is the plain texture: rectangles using it skip the texture lookup.
    bool init(std::string* error, GLuint white);
    void begin(const graphics::ScreenLayout& layout);
    // uv: the texture's sub-rectangle, in 0..1 with v down.
    void drawRect(const graphics::Rect& rect, const glm::vec4& colour, GLuint texture,
                  const graphics::Rect& uv);
    // Rectangles drawn while a clip is pushed are cut to it (and to every clip below it).
    void pushClip(const graphics::Rect& rect);
    void popClip();
    // Draws everything queued since begin(); returns the draw calls made.
    int flush();
    std::size_t queuedQuads() const { return queuedQuads_; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::u8vec4 colour;
    };
    struct Batch {
        GLuint texture = 0;
        int clip = -1;  // index into clips_, -1 for none
        graphics::Rect bounds;  // of every rectangle in it, as it shows (clipped)
        std::vector<graphics::Rect> shown;  // each rectangle as it shows
        std::vector<Vertex> vertices;  // four a rectangle
    };
    // Whether `rect` lies under nothing in `batch` (its bounds first, then each rectangle).
    static bool clearOf(const Batch& batch, const graphics::Rect& rect, int& checks);
    // How far back a rectangle looks for a batch to join: batches, and rectangles compared.
    static constexpr std::size_t kBatchLookBack = 32;
    static constexpr int kOverlapChecks = 512;
    void ensureIndices(std::size_t quads);

    ShaderProgram program_;
    ShaderProgram flat_;
    GLint logicalSizeLoc_ = -1;
    GLint flatLogicalSizeLoc_ = -1;
    GLint textureLoc_ = -1;
    GLuint white_ = 0;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexCapacityQuads_ = 0;
    std::size_t vertexCapacityBytes_ = 0;

    graphics::ScreenLayout layout_;
    std::vector<Vertex> vertices_;  // the batches' rectangles in draw order, at flush
    std::vector<Batch> batches_;
    std::vector<Batch> spare_;  // emptied batches, kept for their storage
    std::size_t queuedQuads_ = 0;
    std::vector<graphics::Rect> clips_;  // every clip used this frame
    std::vector<int> clipStack_;
};

}  // namespace engine::render
