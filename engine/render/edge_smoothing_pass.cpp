#include "engine/render/edge_smoothing_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/shader_sources.h"

namespace engine::render {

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
    filterSize_ = filter_.uniform("uSize");
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<const void*>(sizeof(glm::vec3)));
    glBindVertexArray(0);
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
        // Each end also carries the other, so the line's slope is known at every pixel.
        vertices_.clear();
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
            vertices_.push_back({lines[i], lines[i + 1]});
            vertices_.push_back({lines[i + 1], lines[i]});
        }
        const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(LineVertex));
        glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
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
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);  // never sampled while the next frame draws into it
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
