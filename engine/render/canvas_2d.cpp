/*
 * Queues rectangles into batches on the CPU and sends them to GL in one vertex buffer, one draw
 * call a batch. begin() stores the layout and empties the queue, drawRect() picks or starts a
 * batch under the clip on top of the stack, and flush() joins the batches' vertices, sets blending
 * and scissor, and draws them in order. Batches name clips by their index in clips_, which is why
 * that list keeps popped clips until the next begin(). Emptied batches go to spare_ and are taken
 * up again for later ones.
 */
#include "engine/render/canvas_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/image.h"
#include "engine/render/shader_sources.h"

namespace engine::render {

Canvas2D::~Canvas2D() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool Canvas2D::init(std::string* error, GLuint white) {
    if (!program_.build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, "", error)) return false;
    if (!flat_.build("flat", shaders::kSpriteVertex, shaders::kFlatFragment, "", error)) return false;
    logicalSizeLoc_ = program_.uniform("uLogicalSize");
    flatLogicalSizeLoc_ = flat_.uniform("uLogicalSize");
    textureLoc_ = program_.uniform("uTexture");
    white_ = white;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array object remembers this index buffer, so flush() gets it back by binding vao_
    // alone; the array buffer is not remembered that way and is bound again before the upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    ensureIndices(256);
    return true;
}

void Canvas2D::begin(const graphics::ScreenLayout& layout) {
    layout_ = layout;
    vertices_.clear();
    for (Batch& b : batches_) spare_.push_back(std::move(b));
    batches_.clear();
    queuedQuads_ = 0;
    clips_.clear();
    clipStack_.clear();
}

void Canvas2D::pushClip(const graphics::Rect& rect) {
    graphics::Rect clip = rect;
    // The top entry is already cut to those beneath it, so one intersection covers the whole
    // stack: a clip of x 0..100, then one of 50..200, gives 50..100.
    if (!clipStack_.empty()) clip = clips_[static_cast<std::size_t>(clipStack_.back())].intersect(rect);
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void Canvas2D::popClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
}

void Canvas2D::drawRect(const graphics::Rect& rect, const glm::vec4& colour, GLuint texture,
                        const graphics::Rect& uv) {
    if (rect.empty() || colour.a <= 0.0f) return;
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    // Only the visible part counts for the overlap tests, but the vertices below keep the whole
    // rectangle with its uv; the scissor test in flush() cuts it, so the uv needs no trimming.
    const graphics::Rect shown = clip >= 0 ? rect.intersect(clips_[static_cast<std::size_t>(clip)]) : rect;
    if (shown.empty()) return;
    // The earliest batch of this texture and clip that nothing queued after it lies under this
    // one: a grid of badges then sorts into a batch per layer of a badge.
    Batch* batch = nullptr;
    const std::size_t oldest = batches_.size() > kBatchLookBack ? batches_.size() - kBatchLookBack : 0;
    int checks = 0;
    // Goes from the newest batch back. A match is noted before the overlap test, because joining a
    // batch puts the rectangle after that batch's own content, so overlapping it is fine. With a
    // disc batch 0 and an icon batch 1, a second disc clear of batch 1 goes on to join batch 0;
    // one that overlaps the icon stops at batch 1 and starts a new batch.
    for (std::size_t i = batches_.size(); i-- > oldest;) {
        Batch& b = batches_[i];
        if (b.texture == texture && b.clip == clip) batch = &b;
        if (!clearOf(b, shown, checks)) break;
    }
    if (!batch) {
        Batch fresh;
        if (!spare_.empty()) {
            fresh = std::move(spare_.back());
            spare_.pop_back();
            fresh.vertices.clear();
            fresh.shown.clear();
        }
        fresh.texture = texture;
        fresh.clip = clip;
        // Starting from this rectangle keeps the min and max below from taking in the bounds a
        // reused batch still carries.
        fresh.bounds = shown;
        batches_.push_back(std::move(fresh));
        batch = &batches_.back();
    }
    batch->bounds = {glm::min(batch->bounds.min, shown.min), glm::max(batch->bounds.max, shown.max)};
    batch->shown.push_back(shown);
    ++queuedQuads_;
    std::vector<Vertex>& vertices = batch->vertices;
    const glm::u8vec4 c = graphics::toBytes(colour);
    const glm::vec2 p0 = rect.min;
    const glm::vec2 p1 = rect.max;
    const glm::vec2 t0 = uv.min;
    const glm::vec2 t1 = uv.max;
    vertices.push_back({{p0.x, p0.y}, {t0.x, t0.y}, c});
    vertices.push_back({{p1.x, p0.y}, {t1.x, t0.y}, c});
    vertices.push_back({{p0.x, p1.y}, {t0.x, t1.y}, c});
    vertices.push_back({{p1.x, p1.y}, {t1.x, t1.y}, c});
}

bool Canvas2D::clearOf(const Batch& batch, const graphics::Rect& rect, int& checks) {
    // Separate bounds settle it without touching the budget. The count in checks runs on over the
    // batches one drawRect() call looks at: after 300 rectangles in one batch, a batch of 250 with
    // overlapping bounds brings it to 550, over 512, and ends the search.
    if (batch.bounds.intersect(rect).empty()) return true;
    checks += static_cast<int>(batch.shown.size());
    if (checks > kOverlapChecks) return false;  // too much to compare: start a batch instead
    for (const graphics::Rect& r : batch.shown)
        if (!r.intersect(rect).empty()) return false;
    return true;
}

void Canvas2D::ensureIndices(std::size_t quads) {
    if (quads <= indexCapacityQuads_) return;
    std::size_t capacity = std::max<std::size_t>(indexCapacityQuads_ * 2, quads);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        auto base = static_cast<std::uint32_t>(q * 4);
        // Corners are pushed as top left, top right, bottom left, bottom right, so the two
        // triangles share the middle pair: quad 1 has base 4 and gets 4, 5, 6, 6, 5, 7.
        for (std::uint32_t k : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(base + k);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCapacityQuads_ = capacity;
}

int Canvas2D::flush() {
    if (batches_.empty()) return 0;
    vertices_.clear();
    for (const Batch& b : batches_) vertices_.insert(vertices_.end(), b.vertices.begin(), b.vertices.end());
    ensureIndices(vertices_.size() / 4);
    const glm::ivec2 origin = layout_.viewportOrigin();
    const glm::ivec2 size = layout_.viewportSize();
    const glm::ivec2 drawable = layout_.drawableSize();
    // The layout counts y down from the top and GL up from the bottom: in a drawable 1000 high, an
    // origin y of 100 and a height of 700 give 200.
    glViewport(origin.x, drawable.y - origin.y - size.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: 0.5 over
    // 1.0 gives 0.5 + 1.0 * 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::vec2 logical = layout_.logicalSize();
    flat_.use();
    glUniform2f(flatLogicalSizeLoc_, logical.x, logical.y);
    program_.use();
    glUniform2f(logicalSizeLoc_, logical.x, logical.y);
    glUniform1i(textureLoc_, 0);
    bool flatActive = false;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > vertexCapacityBytes_) {
        vertexCapacityBytes_ = std::max(bytes, vertexCapacityBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacityBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    int calls = 0;
    GLuint boundTexture = 0;
    // No clip has index -2, so the first batch sets the scissor state itself, whatever was left on
    // before.
    int activeClip = -2;
    std::size_t firstQuad = 0;
    for (const Batch& b : batches_) {
        const std::size_t quadCount = b.vertices.size() / 4;
        if (b.clip != activeClip) {
            if (b.clip < 0) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                const graphics::Rect& c = clips_[static_cast<std::size_t>(b.clip)];
                glm::vec2 lo = layout_.toDrawable(c.min);
                glm::vec2 hi = layout_.toDrawable(c.max);
                // Rounded outwards, so that pixels the clip covers in part are still drawn.
                int x0 = static_cast<int>(std::floor(lo.x));
                int y0 = static_cast<int>(std::floor(lo.y));
                int x1 = static_cast<int>(std::ceil(hi.x));
                int y1 = static_cast<int>(std::ceil(hi.y));
                glEnable(GL_SCISSOR_TEST);
                glScissor(x0, drawable.y - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
            }
            activeClip = b.clip;
        }
        // Panels and bars are plain colour; a texture lookup per pixel would cost the most there.
        const bool flat = b.texture == white_;
        if (flat != flatActive) {
            (flat ? flat_ : program_).use();
            flatActive = flat;
        }
        if (!flat && b.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            boundTexture = b.texture;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstQuad * 6u * sizeof(std::uint32_t)));
        firstQuad += quadCount;
        ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    vertices_.clear();
    for (Batch& b : batches_) spare_.push_back(std::move(b));
    batches_.clear();
    queuedQuads_ = 0;
    return calls;
}

}  // namespace engine::render
