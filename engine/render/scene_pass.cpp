#include "engine/render/scene_pass.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material_library.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_list.h"
#include "engine/graphics/texture_synth.h"
#include "engine/render/calm_water.h"

namespace engine::render {

namespace {

using Frustum = std::array<glm::vec4, 6>;

// Planes of the clip volume in world space (normals point inwards).
Frustum frustumOf(const glm::mat4& m) {
    // glm indexes a matrix by column first, so a row is gathered across the four columns.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // A point is inside when -w <= x <= w, and likewise for y and z; w + x >= 0, for example,
    // becomes the plane row3 + row0.
    Frustum planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // With unit normals, a plane gives a distance in world units that can be compared with a
    // radius.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane: at distance -2 a radius of 3 is
// kept, at -4 it is dropped. A sphere just outside a corner may pass, which costs a draw but loses
// nothing.
bool sphereVisible(const Frustum& planes, const glm::vec3& centre, float radius) {
    for (const auto& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// The longest column is the largest axis scale, whatever the rotation: scales 1, 2 and 3 give 3,
// so a scaled bounding sphere still covers the mesh.
float maxScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

glm::ivec2 windowViewOrigin(const graphics::ScreenLayout& layout) {
    const glm::ivec2 origin = layout.viewportOrigin();
    return {origin.x, layout.drawableSize().y - origin.y - layout.viewportSize().y};
}

ScenePass::LitProgram* ScenePass::program(int variant) {
    if (programs_[variant]) return programs_[variant].get();
    if (programFailed_[variant]) return nullptr;
    const int blobs = (variant / 4) % kBlobSteps;
    const bool overSky = variant >= 4 * kBlobSteps;
    std::string defines;
    const auto surface = static_cast<Surface>(variant % 4);
    if (surface != Surface::Plain)
        defines += "#define TEXTURED 1\n#define PATTERN_TEXELS " + std::to_string(graphics::kPatternSize) + ".0\n";
    if (surface == Surface::Checker) defines += "#define CHECKER 1\n";
    if (surface == Surface::Water)
        defines += "#define WATER 1\n#define WATER_TEXELS " + std::to_string(graphics::kWaterVolumeSize) +
                   ".0\n#define RIPPLE_MEAN " + std::to_string(textures_.waterMean()) + "\n#define CALM_SPAN " +
                   std::to_string(kCalmSpan) + "\n";
    if (blobs > 0) defines += "#define BLOBS " + std::to_string(blobs) + "\n";
    if (overSky) defines += "#define OVER_SKY 1\n";
    auto p = std::make_unique<LitProgram>();
    std::string error;
    if (!p->program.build("lit", shaders::kLitVertex, shaders::kLitFragment, defines, &error)) {
        log::error("lit shader variant " + std::to_string(variant) + " not built: " + error);
        programFailed_[variant] = true;
        return nullptr;
    }
    const ShaderProgram& sp = p->program;
    p->viewProj = sp.uniform("uViewProj");
    p->model = sp.uniform("uModel");
    p->normalMatrix = sp.uniform("uNormalMatrix");
    p->toLight = sp.uniform("uToLight");
    p->lightColor = sp.uniform("uLightColor");
    p->ambient = sp.uniform("uAmbient");
    p->unlit = sp.uniform("uUnlit");
    p->worldUv = sp.uniform("uWorldUv");
    p->texScale = sp.uniform("uTexScale");
    p->pattern = sp.uniform("uPattern");
    p->color = sp.uniform("uColor");
    p->secondary = sp.uniform("uSecondary");
    p->emissive = sp.uniform("uEmissive");
    p->tint = sp.uniform("uTint");
    p->blobs = sp.uniform("uBlobs");
    p->time = sp.uniform("uTime");
    p->skyTop = sp.uniform("uSkyTop");
    p->skyHorizon = sp.uniform("uSkyHorizon");
    p->skyRows = sp.uniform("uSkyRows");
    p->patternMean = sp.uniform("uPatternMean");
    programs_[variant] = std::move(p);
    return programs_[variant].get();
}

bool ScenePass::init(std::string* error) {
    // One variant proves the lit shader builds; the rest wait for warmUp() or their first use.
    if (!program(variantOf(Surface::Plain, 0))) {
        if (error) *error = "lit shader did not build (see the log)";
        return false;
    }
    if (!particles_.init(error)) return false;
    if (!sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, "", error)) return false;
    skyTop_ = sky_.uniform("uTop");
    skyHorizon_ = sky_.uniform("uHorizon");
    glGenVertexArrays(1, &skyVao_);
    return true;
}

void ScenePass::warmUp() {
    // The common variants, so the first frames of play do not stall on compiles.
    for (int variant : {variantOf(Surface::Checker, 0), variantOf(Surface::Checker, 1), variantOf(Surface::Pattern, 0),
                        variantOf(Surface::Water, 0), variantOf(Surface::Water, 0, true),
                        variantOf(Surface::Plain, 0, true)})
        program(variant);
}

ScenePass::Surface ScenePass::surfaceOf(graphics::TextureKind kind) {
    switch (kind) {
        case graphics::TextureKind::None:
        case graphics::TextureKind::Sky: return Surface::Plain;
        case graphics::TextureKind::Checker: return Surface::Checker;
        case graphics::TextureKind::Water: return Surface::Water;
        case graphics::TextureKind::Grass:
        case graphics::TextureKind::Wood:
        // These kinds share one program and differ only in the texture that drawItems() binds.
        case graphics::TextureKind::Stone: return Surface::Pattern;
    }
    return Surface::Plain;
}

// Tests the object's bounding sphere against each caster and returns the full blob count as soon
// as one can reach it, otherwise 0. All or nothing keeps a frame to two blob counts, and so to
// fewer programs.
int ScenePass::blobsReaching(const glm::vec3& centre, float radius) const {
    for (int i = 0; i < frame_.blobCount; ++i) {
        const glm::vec4& b = frame_.blobs[i];
        const float r = b.w;
        // The shader's reach: the spread grows with the lift and fades out ten radii up.
        if (b.y + 0.2f * r < centre.y - radius) continue;  // all of the object is above the caster
        // Lift is the gap from the caster's underside down to the object, here to its top, where
        // the shadow is strongest.
        const float nearestLift = std::max(b.y - (centre.y + radius) - r, 0.0f);
        if (nearestLift > 10.0f * r) continue;
        const float farthestLift = std::min(std::max(b.y - (centre.y - radius) - r, 0.0f), 10.0f * r);
        // A caster of radius 1 at height 5 over an object of radius 1 at height 0 has lifts of 3
        // and 5, so it reaches 1.6 * (1 + 0.35 * 5) + 1 = 5.4 sideways.
        const float reach = 1.6f * (r + 0.35f * farthestLift) + radius;
        const glm::vec2 d{b.x - centre.x, b.z - centre.z};
        if (glm::dot(d, d) <= reach * reach) return frame_.blobCount;
    }
    return 0;
}

// Turns the render list into draw items. Casters are gathered in a first loop without culling,
// since one outside the view can still shade something inside it.
void ScenePass::collect(World& world, const glm::mat4& view, const glm::mat4& viewProj, float cameraHeight,
                        FrameStats& stats) {
    opaque_.clear();
    transparent_.clear();
    skyMaterial_ = nullptr;
    frame_.blobCount = 0;
    auto* list = world.findSystem<graphics::RenderList>();
    if (!list) return;
    // Casters first: every object below needs to know which of them can reach it.
    for (MeshRenderer* r : list->renderers()) {
        if (!r->blobShadow || !r->visible || !r->isActiveAndEnabled()) continue;
        // Casters beyond the limit are ignored in list order, not by distance.
        if (frame_.blobCount == shaders::kMaxBlobShadows) break;
        const GpuMesh* mesh = meshes_.get(r->mesh, r->primitiveParams());
        if (!mesh) continue;
        const glm::mat4 model = r->transform().localToWorld();
        // The blob sits at the object's origin, the model matrix's fourth column, with the scaled
        // bounding radius in w.
        frame_.blobs[frame_.blobCount++] = glm::vec4(glm::vec3(model[3]), mesh->boundsRadius * maxScale(model));
    }
    const Frustum frustum = frustumOf(viewProj);
    for (MeshRenderer* r : list->renderers()) {
        if (!r->visible || !r->isActiveAndEnabled()) continue;
        const graphics::Material& material = materials_.resolve(r->materialName);
        if (material.texture == graphics::TextureKind::Sky) {
            // A sky renderer themes the backdrop instead of drawing its mesh.
            if (!skyMaterial_) skyMaterial_ = &material;
            continue;
        }
        const GpuMesh* mesh = meshes_.get(r->mesh, r->primitiveParams());
        if (!mesh) continue;
        DrawItem item;
        item.model = r->transform().localToWorld();
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(mesh->boundsCentre, 1.0f));
        const float radius = mesh->boundsRadius * maxScale(item.model);
        if (!sphereVisible(frustum, centre, radius)) {
            ++stats.culled;
            continue;
        }
        item.mesh = mesh;
        // Only the address is kept, so the material must stay in place until the frame is drawn.
        item.material = &material;
        // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled,
        // normal (1, 1, 0) becomes (0.5, 1, 0).
        item.normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        item.tint = r->tint;
        // View space has negative z ahead of the camera, so a centre at z = -8 gets depth 8.
        item.depth = -(view * glm::vec4(centre, 1.0f)).z;
        const glm::mat3 linear(item.model);
        // Absolute values give the world box around a turned mesh box: half sizes 1, 1, 1 turned
        // 45 degrees about y become 1.41, 1, 1.41.
        const glm::mat3 absolute{glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2])};
        const glm::vec3 halfSize = absolute * mesh->boundsHalfSize;
        item.boxMin = centre - halfSize;
        item.boxMax = centre + halfSize;
        // A caster does not shade itself.
        item.variant = variantOf(surfaceOf(material.texture), r->blobShadow ? 0 : blobsReaching(centre, radius));
        // A tint with alpha below 1 makes even an opaque material's item transparent.
        const bool transparent = material.transparent || r->tint.a < 1.0f;
        (transparent ? transparent_ : opaque_).push_back(item);
    }
    // Needs both lists complete, because one low item anywhere can rule out the sky-only case.
    separateOverSky(cameraHeight);
    // Opaque nearest first, so hidden pixels fail the depth test before they are shaded;
    // transparent strictly far to near.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    // Nearest first like the opaque items, because these are drawn without blending and with depth
    // writes.
    std::sort(overSky_.begin(), overSky_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
}

void ScenePass::separateOverSky(float cameraHeight) {
    overSky_.clear();
    // Seen from above its top, an item can only hide things that reach below that top: every
    // point of the ray from the eye to something higher is higher still. So a see-through
    // item with everything else above it has only the sky behind it.
    auto skyOnlyBehind = [&](const DrawItem& t) {
        // With the eye at 12 and a water top at 0, a box starting at 0.5 cannot be behind the
        // water, but a post reaching down to -1 can, and then the water stays blended.
        const float top = t.boxMax.y;
        if (cameraHeight <= top) return false;
        for (const DrawItem& o : opaque_)
            if (o.boxMin.y < top) return false;
        for (const DrawItem& o : transparent_)
            if (&o != &t && o.boxMin.y < top) return false;
        return true;
    };
    for (DrawItem& t : transparent_)
        if (skyOnlyBehind(t)) {
            // Moves the item to the over-sky half of the variants, which also marks it for removal
            // below. Erasing waits until the loop ends, since the test compares addresses within
            // transparent_ and must still see the moved items.
            t.variant += 4 * kBlobSteps;
            overSky_.push_back(t);
        }
    std::erase_if(transparent_, [](const DrawItem& t) { return t.variant >= 4 * kBlobSteps; });
}

// The program must be in use already, as glUniform calls act on the current one. draw() clears
// framed, so this runs once per program and frame.
void ScenePass::setFrameUniforms(LitProgram& p) {
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(frame_.viewProj));
    glUniform3fv(p.toLight, 1, glm::value_ptr(frame_.toLight));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(frame_.lightColor));
    glUniform3fv(p.ambient, 1, glm::value_ptr(frame_.ambient));
    glUniform1f(p.time, frame_.time);
    if (frame_.blobCount > 0 && p.blobs >= 0)
        glUniform4fv(p.blobs, frame_.blobCount, glm::value_ptr(frame_.blobs[0]));
    glUniform1i(p.pattern, 0);
    if (p.skyTop >= 0) {
        glUniform3fv(p.skyTop, 1, glm::value_ptr(frame_.skyTop));
        glUniform3fv(p.skyHorizon, 1, glm::value_ptr(frame_.skyHorizon));
        glUniform2fv(p.skyRows, 1, glm::value_ptr(frame_.skyRows));
    }
    p.framed = true;
}

void ScenePass::findCalmWater(glm::ivec2 size) {
    for (auto* items : {&opaque_, &overSky_, &transparent_})
        for (DrawItem& item : *items) {
            item.calmFrom = std::numeric_limits<int>::max();
            const graphics::Material& m = *item.material;
            if (!calmWater_ || surfaceOf(m.texture) != Surface::Water || m.uv != graphics::UvMode::World) continue;
            // Only on a level surface does the span grow steadily up the picture.
            if (item.boxMax.y - item.boxMin.y > 1e-3f) continue;
            item.calmFrom = calmRowsFrom(frame_.viewProj, size, eye_, item.boxMax.y,
                                         m.textureScale * static_cast<float>(graphics::kWaterVolumeSize));
        }
}

void ScenePass::findBlobPixels() {
    const glm::vec2 view = glm::vec2(frame_.viewSize);
    frame_.blobPixelsFew = false;
    if (frame_.blobCount == 0 || !blobsWhereTheyFall_) return;
    glm::vec2 lo{std::numeric_limits<float>::max()};
    glm::vec2 hi{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < frame_.blobCount; ++i) {
        const glm::vec4& b = frame_.blobs[i];
        const float r = b.w;
        // The lit shader's reach: nothing below a lift of ten radii, nothing more than 0.2 radii
        // above the caster's centre, nothing farther out than 1.6 spreads (r + 0.35 lift).
        const float across = 1.6f * (r + 0.35f * 10.0f * r);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{b.x + ((corner & 1) ? across : -across), (corner & 2) ? b.y + 0.2f * r : b.y - 11.0f * r,
                              b.z + ((corner & 4) ? across : -across)};
            const glm::vec4 clip = frame_.viewProj * glm::vec4(p, 1.0f);
            if (clip.w <= 1e-4f) return;  // reaching behind the eye: shade all of the view with them
            const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * view;
            lo = glm::min(lo, pixel);
            hi = glm::max(hi, pixel);
        }
    }
    // A pixel of margin for the rasterizer's rounding; empty when no caster is on screen.
    const glm::ivec2 from = glm::ivec2(glm::clamp(glm::floor(lo) - 1.0f, glm::vec2(0.0f), view));
    const glm::ivec2 to = glm::ivec2(glm::clamp(glm::ceil(hi) + 1.0f, glm::vec2(0.0f), view));
    frame_.blobPixels = {from, to};
    const glm::ivec2 extent = glm::max(to - from, glm::ivec2(0));
    // The items are shaded all over without the shadows and again with them inside: past an
    // eighth of the view that costs more than the shadows' loop saves (the main menu's golfer).
    frame_.blobPixelsFew = extent.x * extent.y * 8 < frame_.viewSize.x * frame_.viewSize.y;
}

void ScenePass::setMaterialUniforms(const LitProgram& p, const graphics::Material& m, bool calm) {
    glm::vec4 colour = m.color;
    if (calm) {
        // What the water shader shows where the ripple is its mean (the pattern's second
        // channel there is 0.5, which leaves the brightness as it is).
        const float mean = textures_.waterMean();
        colour = glm::vec4(glm::mix(glm::vec3(m.color), glm::vec3(m.secondaryColor), mean),
                           glm::mix(m.color.a, 1.0f, 0.6f * mean));
    }
    glUniform4fv(p.color, 1, glm::value_ptr(colour));
    glUniform4fv(p.secondary, 1, glm::value_ptr(m.secondaryColor));
    glUniform3fv(p.emissive, 1, glm::value_ptr(m.emissive));
    glUniform1f(p.unlit, m.unlit ? 1.0f : 0.0f);
    glUniform1f(p.worldUv, m.uv == graphics::UvMode::World ? 1.0f : 0.0f);
    glUniform1f(p.texScale, m.textureScale);
    if (m.texture == graphics::TextureKind::Water) glBindTexture(GL_TEXTURE_3D, textures_.waterVolume());
    else glBindTexture(GL_TEXTURE_2D, textures_.pattern(m.texture));
    if (p.patternMean >= 0) glUniform2fv(p.patternMean, 1, glm::value_ptr(textures_.patternMean(m.texture)));
}

bool ScenePass::drawPart(const DrawItem& item, int variant, bool calm, glm::ivec4 part, FrameStats& stats) {
    Bound& b = bound_;
    if (variant != b.variant) {
        LitProgram* wanted = program(variant);
        if (!wanted) return false;
        b.program = wanted;
        b.variant = variant;
        wanted->program.use();
        if (!wanted->framed) setFrameUniforms(*wanted);
        b.material = nullptr;
        b.tint = glm::vec4(-1.0f);
    }
    LitProgram& p = *b.program;
    if (item.material != b.material || calm != b.calm) {
        b.material = item.material;
        b.calm = calm;
        setMaterialUniforms(p, *item.material, calm);
    }
    if (item.tint != b.tint) {
        b.tint = item.tint;
        glUniform4fv(p.tint, 1, glm::value_ptr(b.tint));
    }
    const int wantCull = item.mesh->doubleSided ? 0 : 1;
    if (wantCull != b.cull) {
        b.cull = wantCull;
        if (b.cull) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
    }
    const glm::ivec2 view = frame_.viewSize;
    const bool whole = part.x <= 0 && part.y <= 0 && part.z >= view.x && part.w >= view.y;
    const glm::ivec4 scissor = whole ? glm::ivec4(0, 0, -1, -1) : part;
    if (scissor != b.scissor) {
        b.scissor = scissor;
        if (whole) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(frame_.viewOrigin.x + part.x, frame_.viewOrigin.y + part.y, part.z - part.x, part.w - part.y);
        }
    }
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
    if (item.mesh != b.mesh) {
        b.mesh = item.mesh;
        glBindVertexArray(b.mesh->vao);
    }
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += item.mesh->indexCount / 3;
    return true;
}

bool ScenePass::drawShadowed(const DrawItem& item, int variant, bool calm, glm::ivec4 part, bool blended,
                             FrameStats& stats) {
    if (blended || !hasBlobs(variant) || !frame_.blobPixelsFew) return drawPart(item, variant, calm, part, stats);
    // Shaded without the shadows first, then again with them over the few pixels they can reach
    // (the same depth: the lit vertex shader's position is invariant).
    if (!drawPart(item, withoutBlobs(variant), calm, part, stats)) return drawPart(item, variant, calm, part, stats);
    const glm::ivec4 b = frame_.blobPixels;
    const glm::ivec4 reached{std::max(part.x, b.x), std::max(part.y, b.y), std::min(part.z, b.z), std::min(part.w, b.w)};
    if (reached.x < reached.z && reached.y < reached.w) drawPart(item, variant, calm, reached, stats);
    return true;
}

void ScenePass::drawItems(const std::vector<DrawItem>& items, bool blended, FrameStats& stats) {
    bound_ = Bound{};
    const glm::ivec2 view = frame_.viewSize;
    for (const DrawItem& item : items) {
        // Level water's calm rows in the ripples' mean colour, with the plain shader; the rest,
        // or all of it when the plain one does not build, with the ripples.
        const int calmFrom = std::clamp(item.calmFrom, 0, view.y);
        const bool calmDrawn = calmFrom < view.y && drawShadowed(item, withSurface(item.variant, Surface::Plain), true,
                                                                 {0, calmFrom, view.x, view.y}, blended, stats);
        const int rippledTo = calmDrawn ? calmFrom : view.y;
        if (rippledTo > 0 && !drawShadowed(item, item.variant, false, {0, 0, view.x, rippledTo}, blended, stats))
            continue;
        ++stats.objects;
    }
    if (bound_.scissor.z >= bound_.scissor.x) glDisable(GL_SCISSOR_TEST);
}

void ScenePass::appendEdges(std::vector<glm::vec3>& out, glm::vec2 viewSize, float minPixels) const {
    auto onScreen = [&](const glm::vec3& p, glm::vec2& pixel) {
        const glm::vec4 clip = frame_.viewProj * glm::vec4(p, 1.0f);
        if (clip.w <= 1e-4f) return false;
        pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * viewSize;
        return true;
    };
    for (const auto* items : {&opaque_, &overSky_, &transparent_})
        for (const DrawItem& item : *items) {
            const bool bothSides = item.mesh->doubleSided;
            for (const FeatureEdge& e : item.mesh->featureEdges) {
                const glm::vec3 a = glm::vec3(item.model * glm::vec4(e.a, 1.0f));
                const glm::vec3 b = glm::vec3(item.model * glm::vec4(e.b, 1.0f));
                // An edge between two faces turned away from the eye is hidden behind its own object.
                const glm::vec3 fromEye = a - eye_;
                if (!bothSides && glm::dot(item.normalMatrix * e.normalA, fromEye) >= 0.0f &&
                    glm::dot(item.normalMatrix * e.normalB, fromEye) >= 0.0f)
                    continue;
                // Steps along a short edge are too few to see, and each line costs the rasterizer
                // about as much as a small triangle. An edge reaching behind the eye is skipped:
                // the filter needs both its ends on the screen plane (and the course is in front).
                glm::vec2 pa{0.0f};
                glm::vec2 pb{0.0f};
                if (!onScreen(a, pa) || !onScreen(b, pb) || glm::distance(pa, pb) < minPixels) continue;
                out.push_back(a);
                out.push_back(b);
            }
        }
}

void ScenePass::drawSky(const graphics::Material& sky, FrameStats& stats) {
    sky_.use();
    glUniform3fv(skyTop_, 1, glm::value_ptr(glm::vec3(sky.color)));
    glUniform3fv(skyHorizon_, 1, glm::value_ptr(glm::vec3(sky.secondaryColor)));
    glBindVertexArray(skyVao_);
    // A strip of 36 vertices makes 34 triangles, two for each of the 17 bands between the edges.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * 18);  // 18 band edges
    ++stats.drawCalls;
}

void ScenePass::draw(World& world, const graphics::ScreenLayout& layout, FrameStats& stats, glm::ivec2 offscreenSize) {
    const bool offscreen = offscreenSize.x > 0 && offscreenSize.y > 0;
    const glm::ivec2 size = offscreen ? offscreenSize : layout.viewportSize();
    if (size.x <= 0 || size.y <= 0) return;
    // An off-screen target is all view; the window has the letterbox around it.
    const glm::ivec2 origin = offscreen ? glm::ivec2(0) : windowViewOrigin(layout);
    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);

    Camera* camera = Camera::main(world);
    drewThroughCamera_ = camera != nullptr;
    if (camera) eye_ = camera->transform().position();
    const graphics::Material* fallbackSky = materials_.find(defaultSky_);
    if (!camera) {
        if (!warnedNoCamera_) log::warning("nothing to render: the scene has no camera");
        warnedNoCamera_ = true;
        glDisable(GL_DEPTH_TEST);
        drawSky(fallbackSky ? *fallbackSky : materials_.fallback(), stats);
        glBindVertexArray(0);
        return;
    }
    warnedNoCamera_ = false;

    // The view's shape, not the off-screen target's (rounded to whole pixels).
    const glm::vec2 view2 = glm::vec2(layout.viewportSize());
    const float aspect = view2.x / view2.y;
    const glm::mat4 view = camera->viewMatrix();
    frame_.viewProj = camera->projectionMatrix(aspect) * view;
    const LightSettings light = Light::current(world);
    frame_.toLight = -light.direction;
    frame_.lightColor = light.color * light.intensity;
    frame_.ambient = light.ambientColor * light.ambientIntensity;
    frame_.time = static_cast<float>(world.time().unscaledTime());
    for (auto& p : programs_)
        if (p) p->framed = false;
    collect(world, view, frame_.viewProj, camera->transform().position().y, stats);
    const graphics::Material* sky = skyMaterial_ ? skyMaterial_ : fallbackSky;
    if (!sky) sky = &materials_.fallback();
    frame_.skyTop = glm::vec3(sky->color);
    frame_.skyHorizon = glm::vec3(sky->secondaryColor);
    frame_.skyRows = {static_cast<float>(origin.y), static_cast<float>(size.y)};
    frame_.viewOrigin = origin;
    frame_.viewSize = size;
    findCalmWater(size);
    findBlobPixels();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);  // the camera's view mirrors z
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    drawItems(opaque_, false, stats);
    // Backdrop water last: it lies behind the course, whose pixels it then skips.
    drawItems(overSky_, false, stats);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    drawSky(*sky, stats);

    if (!transparent_.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawItems(transparent_, true, stats);
        glDisable(GL_BLEND);
    }
    particles_.draw(world, view, frame_.viewProj, stats);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::render
