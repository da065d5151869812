#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/graphics/material_library.h"
#include "engine/render/edge_lines.h"

namespace engine::render {

namespace {
constexpr float kMinEdgePixels = 12.0f;  // shorter edges show too few steps to be worth smoothing

// Adds the wall time from its making to its end to `total`, the GL pipeline drained at both
// ends, when timing is on; otherwise nothing.
class PassTimer {
public:
    PassTimer(bool on, double& total) : total_(on ? &total : nullptr) {
        if (!total_) return;
        glFinish();
        start_ = std::chrono::steady_clock::now();
    }
    ~PassTimer() {
        if (!total_) return;
        glFinish();
        *total_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    PassTimer(const PassTimer&) = delete;
    PassTimer& operator=(const PassTimer&) = delete;

private:
    double* total_;
    std::chrono::steady_clock::time_point start_{};
};
}

Renderer::Renderer(const graphics::MaterialLibrary& materials)
    : materials_(materials), scene_(materials, meshes_, textures_), text_(textures_) {}

Renderer::~Renderer() = default;

bool Renderer::init(const graphics::SurfaceTextures& surfaces, std::string* error) {
    std::string reason;
    textures_.init(surfaces);
    if (!scene_.init(&reason) || !edges_.init(&reason) || !canvas_.init(&reason, textures_.white())) {
        log::error("renderer not ready: " + reason);
        if (error) *error = reason;
        return false;
    }
    GLint depthKind = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthKind);
    windowHasDepth_ = depthKind != GL_NONE;
    ready_ = checkGl("renderer init");
    if (!ready_ && error) *error = "GL errors during set-up";
    return ready_;
}

void Renderer::warmUp() {
    if (ready_) scene_.warmUp();
}

void Renderer::beginFrame(glm::ivec2 drawableSize, glm::vec2 logicalSize) {
    layout_ = graphics::ScreenLayout(drawableSize, logicalSize);
    stats_ = FrameStats{};
    canvas_.begin(layout_);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDisable(GL_SCISSOR_TEST);
    windowCleared_ = false;
    pictureWaiting_ = false;
}

void Renderer::clearWindow(bool colour, bool depth) {
    if (windowCleared_) return;
    windowCleared_ = true;
    if (!colour && !depth) return;
    glViewport(0, 0, layout_.drawableSize().x, layout_.drawableSize().y);
    glDepthMask(GL_TRUE);
    glClearColor(letterbox_.r, letterbox_.g, letterbox_.b, 1.0f);
    glClearDepthf(1.0f);
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0u) | (depth ? GL_DEPTH_BUFFER_BIT : 0u));
}

void Renderer::setRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.25f, 1.0f); }

void Renderer::drawWorld(World& world) {
    if (!ready_) return;
    finishPicture();  // a second scene in one frame goes over the first
    const glm::ivec2 view = layout_.viewportSize();
    const glm::ivec2 scene = glm::max(glm::ivec2(glm::round(glm::vec2(view) * renderScale_)), glm::ivec2(1));
    // Off-screen, the copy of the picture covers the view and the window's depth goes unused: only
    // a letterbox around the view needs clearing (each full clear costs the rasterizer a pass).
    // A window without depth always gets the scene that way.
    const bool offscreen = smoothEdges_ || scene != view || !windowHasDepth_;
    if (offscreen) clearWindow(view != layout_.drawableSize(), false);
    if (!offscreen || !edges_.begin(scene)) {
        windowCleared_ = false;  // drawn into the window after all: it needs its depth
        clearWindow(true, true);
        PassTimer timer(passTiming_, stats_.sceneMs);
        scene_.draw(world, layout_, stats_);
        return;
    }
    {
        PassTimer timer(passTiming_, stats_.sceneMs);
        scene_.draw(world, layout_, stats_, scene);
    }
    // The rasterizer threads start on the scene now, while this thread finds the edges and the
    // caller lays out the 2D pass; the picture is smoothed and copied over at endFrame, whose
    // first read of it is where this thread waits for them.
    glFlush();
    edgeLines_.clear();
    if (smoothEdges_ && scene_.drewThroughCamera()) {
        // The length counts on screen: in a smaller picture an edge's steps show larger.
        scene_.appendEdges(edgeLines_, glm::vec2(scene), kMinEdgePixels * renderScale_);
        joinCollinearLines(edgeLines_);
    }
    pictureWaiting_ = true;
    stats_.drawCalls += edgeLines_.empty() ? 1 : (scene != view ? 3 : 2);
    stats_.smoothedEdges = static_cast<int>(edgeLines_.size() / 2);
}

void Renderer::finishPicture() {
    if (!pictureWaiting_) return;
    pictureWaiting_ = false;
    PassTimer timer(passTiming_, stats_.pictureMs);
    edges_.finish(windowViewOrigin(layout_), layout_.viewportSize(), edgeLines_, scene_.viewProj());
}

void Renderer::drawRect(const Rect& rect, const glm::vec4& colour, TextureId texture, const Rect& uv) {
    canvas_.drawRect(rect, colour, textures_.gl(texture), uv);
}

glm::vec2 Renderer::drawText(std::string_view text, FontStyle font, float pixelSize, const glm::vec4& colour,
                             glm::vec2 position, HAlign h, VAlign v, const TextEffects& effects) {
    return text_.draw(canvas_, layout_, text, font, pixelSize, colour, position, h, v, effects);
}

glm::vec2 Renderer::measureText(std::string_view text, FontStyle font, float pixelSize) {
    return text_.measure(text, font, pixelSize);
}

void Renderer::pushClip(const Rect& rect) { canvas_.pushClip(rect); }
void Renderer::popClip() { canvas_.popClip(); }

void Renderer::endFrame() {
    finishPicture();
    clearWindow(true, true);  // a frame without the 3D scene
    PassTimer timer(passTiming_, stats_.overlayMs);
    if (ready_) stats_.drawCalls += canvas_.flush();
}

TextureId Renderer::createTexture(const graphics::Image& image, bool smooth) {
    return textures_.create(image, smooth);
}
bool Renderer::updateTexture(TextureId id, const graphics::Image& image) { return textures_.update(id, image); }
void Renderer::destroyTexture(TextureId id) { textures_.destroy(id); }

graphics::Image Renderer::readPixels() const {
    // The size is that of the last beginFrame(), so the pixels must be read before the drawable
    // changes.
    const glm::ivec2 size = layout_.drawableSize();
    graphics::Image image(size.x, size.y);
    if (image.empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.flipVertically();  // GL's rows run bottom up
    // Alpha left by blending is overwritten with 255 so the image is opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool Renderer::saveScreenshot(const std::filesystem::path& path) const {
    graphics::Image image = readPixels();
    if (image.empty()) {
        log::error("screenshot not taken: no frame has been drawn");
        return false;
    }
    return graphics::writePng(image, path);
}

}  // namespace engine::render
