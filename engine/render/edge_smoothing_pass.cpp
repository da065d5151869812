#include "engine/render/edge_smoothing_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/shader_sources.h"

namespace engine::render {

namespace {
constexpr float kLineWidth = 2.0f;  // pixels: the edge's own pixels and one either side
}

EdgeSmoothingPass::~EdgeSmoothingPass() {
    release();
    if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
    if (lineBuffer_) glDeleteBuffers(1, &lineBuffer_);
}

bool EdgeSmoothingPass::init(std::string* error) {
    if (!filter_.build("edge smoothing", shaders::kEdgeSmoothVertex, shaders::kEdgeSmoothFragment, "", error))
        return false;
    filter_.use();
    glUniform1i(filter_.uniform("uScene"), 0);
    filterViewProj_ = filter_.uniform("uViewProj");
    filterOrigin_ = filter_.uniform("uOrigin");
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
    GLfloat widths[2] = {1.0f, 1.0f};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, widths);
    lineWidth_ = std::clamp(kLineWidth, widths[0], widths[1]);
    return true;
}

void EdgeSmoothingPass::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

bool EdgeSmoothingPass::begin(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (size != size_) {
        release();
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            log::warning("edge smoothing off: the off-screen target cannot be made");
            release();
            return false;
        }
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);  // colour needs no clear: the sky covers what nothing else drew
    return true;
}

void EdgeSmoothingPass::finish(glm::ivec2 origin, const std::vector<glm::vec3>& lines, const glm::mat4& viewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, size_.x, size_.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, origin.x + size_.x, origin.y + size_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    if (!lines.empty()) {
        const auto bytes = static_cast<GLsizeiptr>(lines.size() * sizeof(glm::vec3));
        glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
        if (bytes > lineCapacity_) {
            lineCapacity_ = std::max(bytes, lineCapacity_ * 2);
            glBufferData(GL_ARRAY_BUFFER, lineCapacity_, nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, lines.data());
        filter_.use();
        glUniformMatrix4fv(filterViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform2i(filterOrigin_, origin.x, origin.y);
        glLineWidth(lineWidth_);
        // Hidden edges are filtered too: a pixel with no edge through it comes out as it was.
        glBindVertexArray(lineVao_);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);  // never sampled while the next frame draws into it
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
