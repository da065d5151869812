/*
 * Has the scene drawn into an off-screen target, then brings it to the window and filters the
 * pixels along the given lines. begin() makes the target for the size and binds it; finish() works
 * from that same size, so it belongs after a begin() that returned true. At equal sizes the scene
 * is copied to the window and the lines are drawn there; otherwise they go onto a second target,
 * which is then stretched. In both cases drawLines() samples the scene's texture and writes
 * elsewhere, since GL leaves sampling a texture while drawing into it undefined.
 */
#include "engine/render/edge_smoothing_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/shader_sources.h"

namespace engine::render {

namespace {
constexpr GLenum kBgra = 0x80E1;  // GL_BGRA_EXT, from EXT_texture_format_BGRA8888
}

EdgeSmoothingPass::~EdgeSmoothingPass() {
    release();
    if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
    if (stretchVao_) glDeleteVertexArrays(1, &stretchVao_);
    if (lineBuffer_) glDeleteBuffers(1, &lineBuffer_);
}

bool EdgeSmoothingPass::init(std::string* error) {
    if (!filter_.build("edge smoothing", shaders::kEdgeSmoothVertex, shaders::kEdgeSmoothFragment, "", error))
        return false;
    bgra_ = hasExtension("GL_EXT_texture_format_BGRA8888");
    if (!stretch_.build("stretch", shaders::kStretchVertex, shaders::kStretchFragment, "", error)) return false;
    stretch_.use();
    // A sampler's unit is kept by the program, so setting it once here is enough; glUniform1i acts
    // on the program in use, hence the use() before it.
    glUniform1i(stretch_.uniform("uScene"), 0);
    // Stays without attributes: the stretch draws four vertices with no arrays to read from.
    glGenVertexArrays(1, &stretchVao_);
    filter_.use();
    glUniform1i(filter_.uniform("uScene"), 0);
    filterViewProj_ = filter_.uniform("uViewProj");
    filterOrigin_ = filter_.uniform("uOrigin");
    filterSize_ = filter_.uniform("uSize");
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    // The second attribute is the segment's other end, stored right after the vertex's own
    // position.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<const void*>(sizeof(glm::vec3)));
    glBindVertexArray(0);
    return true;
}

bool EdgeSmoothingPass::make(Target& target, glm::ivec2 size, bool withDepth, bool bgra) {
    glGenTextures(1, &target.colour);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    if (bgra) glTexImage2D(GL_TEXTURE_2D, 0, kBgra, size.x, size.y, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
    else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A failed target is freed at once and its names go back to zero, so the caller can try again
    // with another format, and a nonzero framebuffer means a complete target.
    if (!complete) release(target);
    return complete;
}

void EdgeSmoothingPass::release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.colour) glDeleteTextures(1, &target.colour);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

void EdgeSmoothingPass::release() {
    release(scene_);
    release(smoothed_);
    smoothedFailed_ = false;
    // begin() refuses sizes of zero, so this matches no later request and the next begin() makes
    // the scene target anew, also after a failed attempt.
    size_ = {0, 0};
}

bool EdgeSmoothingPass::begin(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (size != size_) {
        release();
        // The window's own byte order where the driver can draw into it: the software
        // rasterizer then stretches the picture on a fast path (about 1.5 ms less a frame).
        if (bgra_ && !make(scene_, size, true, true)) bgra_ = false;
        // Reached with bgra_ false either from the start or because the attempt above just failed;
        // that failure holds for later sizes too, and the smoothed copy then uses RGBA as well.
        if (!bgra_ && !make(scene_, size, true, false)) {
            log::warning("edge smoothing off: the off-screen target cannot be made");
            return false;
        }
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask, so with writes off the old depth would stay and hide parts of
    // the new frame.
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);  // colour needs no clear: the sky covers what nothing else drew
    return true;
}

void EdgeSmoothingPass::finish(glm::ivec2 origin, glm::ivec2 viewSize, const std::vector<glm::vec3>& lines,
                               const glm::mat4& viewProj) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const bool stretched = viewSize != size_;
    // Stretched, the lines smooth a copy of the picture at its own size, which is then stretched.
    if (stretched && !lines.empty() && !smoothed_.framebuffer && !smoothedFailed_ &&
        !make(smoothed_, size_, false, bgra_)) {
        smoothedFailed_ = true;  // tried again when the size changes
        log::warning("edge smoothing off: the smoothed copy cannot be made");
    }
    // If the copy could not be made, the picture stays the scene itself, which is stretched
    // without smoothing.
    const bool smoothFirst = stretched && !lines.empty() && smoothed_.framebuffer;
    const Target* picture = &scene_;
    if (smoothFirst) {
        // The whole picture is copied first, since the filter redraws only pixels on the lines and
        // the rest has to be there already.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, smoothed_.framebuffer);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, smoothed_.framebuffer);
        glViewport(0, 0, size_.x, size_.y);
        drawLines(scene_.colour, glm::ivec2(0), lines, viewProj);
        picture = &smoothed_;
    }
    if (stretched) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(origin.x, origin.y, viewSize.x, viewSize.y);
        stretch_.use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture->colour);
        glBindVertexArray(stretchVao_);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        // No stretch is needed, so the lines go straight onto the window over the copied scene;
        // the origin places both the copy and the viewport and is handed to the filter.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, origin.x + size_.x, origin.y + size_.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(origin.x, origin.y, size_.x, size_.y);
        drawLines(scene_.colour, origin, lines, viewProj);
    }
    // Depth writes are on again for what draws next; the depth test, blending and culling stay
    // off.
    glDepthMask(GL_TRUE);
}

// Draws into whatever framebuffer and viewport the caller has bound; the source has to be a
// texture that is not attached there. With no lines it returns before touching any state.
void EdgeSmoothingPass::drawLines(GLuint source, glm::ivec2 origin, const std::vector<glm::vec3>& lines,
                                  const glm::mat4& viewProj) {
    if (lines.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    // Each end also carries the other, so the line's slope is known at every pixel.
    vertices_.clear();
    // Two points make one line, and a leftover odd point is skipped. Ends A and B become the
    // vertices (A, B) and (B, A).
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        vertices_.push_back({lines[i], lines[i + 1]});
        vertices_.push_back({lines[i + 1], lines[i]});
    }
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(LineVertex));
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    // The storage at least doubles when it is too small and is reused otherwise: from 4800 bytes,
    // a need of 5000 allocates 9600.
    if (bytes > lineCapacity_) {
        lineCapacity_ = std::max(bytes, lineCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, lineCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    filter_.use();
    glUniformMatrix4fv(filterViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform2f(filterOrigin_, static_cast<float>(origin.x), static_cast<float>(origin.y));
    glUniform2f(filterSize_, static_cast<float>(size_.x), static_cast<float>(size_.y));
    glLineWidth(1.0f);
    // Hidden edges are filtered too; a pixel with one surface on both sides of the line
    // comes out as it was.
    glBindVertexArray(lineVao_);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);  // never sampled while the next frame draws into it
}

}  // namespace engine::render
