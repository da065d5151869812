#pragma once
// The 3D pass: every visible MeshRenderer of a world through its main camera. Opaque
// objects front to back, then the sky behind them (only where nothing was drawn), then
// transparent ones (water) back to front, then the particles. Blob shadows are cast in the lit shader.
#include <array>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/screen_layout.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/particle_pass.h"
#include "engine/render/shader_program.h"
#include "engine/render/shader_sources.h"
#include "engine/render/texture_store.h"

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace engine::graphics {
class MaterialLibrary;
}

namespace engine::render {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;  // renderers drawn
    int culled = 0;   // renderers outside the view
    int smoothedEdges = 0;  // edge lines the edge smoothing filtered along
    // With Renderer::setPassTiming: each pass's wall time, the GL pipeline drained before and
    // after it (the rasterizer's work on it included, nothing of it overlapped).
    double sceneMs = 0.0;    // the 3D scene
    double pictureMs = 0.0;  // the off-screen picture smoothed and copied or stretched into the window
    double overlayMs = 0.0;  // the 2D pass
};

// The view's lower left corner in GL window coordinates (rows counted from the bottom).
glm::ivec2 windowViewOrigin(const graphics::ScreenLayout& layout);

class ScenePass {
public:
    ScenePass(const graphics::MaterialLibrary& materials, MeshCache& meshes, TextureStore& textures)
        : materials_(materials), meshes_(meshes), textures_(textures) {}

    bool init(std::string* error);
    void warmUp();  // compiles the common lit variants ahead of their first use
    // Into the window's view rectangle, or (a non-zero `offscreenSize`) into the bound
    // off-screen target of that many pixels, which is stretched over the view afterwards.
    void draw(World& world, const graphics::ScreenLayout& layout, FrameStats& stats,
              glm::ivec2 offscreenSize = glm::ivec2(0));
    // After draw: whether the world had a camera to draw through, its view-projection, and the
    // feature edges of every object drawn that can show (world space, pairs of end points)
    // appended to `out`: not hidden behind their own object, at least `minPixels` long in a view
    // of `viewSize` pixels.
    bool drewThroughCamera() const { return drewThroughCamera_; }
    const glm::mat4& viewProj() const { return frame_.viewProj; }
    void appendEdges(std::vector<glm::vec3>& out, glm::vec2 viewSize, float minPixels) const;
    // The sky drawn when the world has no sky renderer.
    void setDefaultSky(std::string materialName) { defaultSky_ = std::move(materialName); }
    // Off: level water is drawn with its ripples everywhere, its calm far part included (the
    // same picture, for comparing the cost).
    void setCalmWater(bool on) { calmWater_ = on; }
    // Off: an opaque item that blob shadows reach is shaded with them all over, not only where
    // they can fall (the same picture, for comparing the cost).
    void setBlobsWhereTheyFall(bool on) { blobsWhereTheyFall_ = on; }

private:
    // One lit program per variant: the kind of surface, 0..kMaxBlobShadows blobs, and whether
    // a see-through surface with only the sky behind it mixes the sky in itself.
    enum class Surface { Plain, Pattern, Checker, Water };
    struct LitProgram {
        ShaderProgram program;
        GLint viewProj = -1, model = -1, normalMatrix = -1, toLight = -1, lightColor = -1, ambient = -1;
        GLint unlit = -1, worldUv = -1, texScale = -1, pattern = -1, color = -1, secondary = -1;
        GLint emissive = -1, tint = -1, blobs = -1, time = -1, skyTop = -1, skyHorizon = -1, skyRows = -1;
        GLint patternMean = -1;
        bool framed = false;  // this frame's shared uniforms are set
    };
    static constexpr int kBlobSteps = shaders::kMaxBlobShadows + 1;
    static constexpr int kVariants = 4 * kBlobSteps * 2;
    static int variantOf(Surface surface, int blobs, bool overSky = false) {
        return static_cast<int>(surface) + 4 * blobs + (overSky ? 4 * kBlobSteps : 0);
    }
    // The same variant with another kind of surface, or without blob shadows.
    static int withSurface(int variant, Surface surface) { return variant - variant % 4 + static_cast<int>(surface); }
    static int withoutBlobs(int variant) { return variant - 4 * ((variant / 4) % kBlobSteps); }
    static bool hasBlobs(int variant) { return (variant / 4) % kBlobSteps > 0; }
    static Surface surfaceOf(graphics::TextureKind kind);
    // Built on first use; null (logged once) when it does not compile.
    LitProgram* program(int variant);

    struct DrawItem {
        const GpuMesh* mesh = nullptr;
        const graphics::Material* material = nullptr;
        glm::mat4 model{1.0f};
        glm::mat3 normalMatrix{1.0f};
        glm::vec4 tint{1.0f};
        float depth = 0.0f;  // distance along the view direction
        glm::vec3 boxMin{0.0f};  // world bounds
        glm::vec3 boxMax{0.0f};
        int variant = 0;
        // Level water: the picture row from which up it is calm and drawn plain in the ripples'
        // mean colour (calm_water.h); past the picture's top: rippled all over.
        int calmFrom = std::numeric_limits<int>::max();
    };
    struct FrameUniforms {
        glm::mat4 viewProj{1.0f};
        glm::vec3 toLight{0.0f, 1.0f, 0.0f};
        glm::vec3 lightColor{1.0f};
        glm::vec3 ambient{0.5f};
        float time = 0.0f;
        int blobCount = 0;
        glm::vec4 blobs[shaders::kMaxBlobShadows] = {};
        glm::vec3 skyTop{0.0f};
        glm::vec3 skyHorizon{0.0f};
        glm::vec2 skyRows{0.0f, 1.0f};  // the viewport's lowest pixel row and its height
        glm::ivec2 viewOrigin{0};  // the viewport in the bound target, pixels
        glm::ivec2 viewSize{0};
        // The view's pixels the blob shadows can darken (x0, y0, x1, y1; rows from the bottom),
        // when that is a small part of it; otherwise all of the view.
        glm::ivec4 blobPixels{0};
        bool blobPixelsFew = false;
    };
    // What drawItems has bound so far.
    struct Bound {
        LitProgram* program = nullptr;
        int variant = -1;
        const graphics::Material* material = nullptr;
        bool calm = false;
        const GpuMesh* mesh = nullptr;
        int cull = -1;
        glm::vec4 tint{-1.0f};
        glm::ivec4 scissor{0, 0, -1, -1};  // x0, y0, x1, y1 in the view; none while x1 < x0
    };

    void collect(World& world, const glm::mat4& view, const glm::mat4& viewProj, float cameraHeight,
                 FrameStats& stats);
    // See-through items with nothing drawn behind them but the sky (a lake under the course)
    // become opaque backdrop items that mix the sky in: no blending, no sky shaded under them.
    void separateOverSky(float cameraHeight);
    // Finds the calm rows of each level water item in a picture of `size` pixels.
    void findCalmWater(glm::ivec2 size);
    // Where on screen the blob casters' shadows can reach (frame_.blobPixels).
    void findBlobPixels();
    // Switches programs as the items' variants need; level water in up to two parts, and an
    // opaque item that blob shadows reach shaded without them, then again with them where they
    // can fall (`blended`: the items blend, which a second draw would do twice).
    void drawItems(const std::vector<DrawItem>& items, bool blended, FrameStats& stats);
    // The item with `variant` (blob shadows split off unless `blended`) in the view's pixels
    // `part` (x0, y0, x1, y1); false when the variant does not build.
    bool drawShadowed(const DrawItem& item, int variant, bool calm, glm::ivec4 part, bool blended, FrameStats& stats);
    // Draws the item's pixels `part` with `variant`, `calm`: in its ripples' mean colour.
    // False when that variant does not build.
    bool drawPart(const DrawItem& item, int variant, bool calm, glm::ivec4 part, FrameStats& stats);
    void setMaterialUniforms(const LitProgram& program, const graphics::Material& material, bool calm);
    void setFrameUniforms(LitProgram& program);
    // How many blob casters can darken an object with these world bounds (0 when none reach it).
    int blobsReaching(const glm::vec3& centre, float radius) const;
    void drawSky(const graphics::Material& sky, FrameStats& stats);

    const graphics::MaterialLibrary& materials_;
    MeshCache& meshes_;
    TextureStore& textures_;
    std::array<std::unique_ptr<LitProgram>, kVariants> programs_;
    std::array<bool, kVariants> programFailed_{};
    ParticlePass particles_;
    ShaderProgram sky_;
    GLint skyTop_ = -1;
    GLint skyHorizon_ = -1;
    GLuint skyVao_ = 0;
    std::string defaultSky_ = "sky_blue";
    bool warnedNoCamera_ = false;
    bool calmWater_ = true;
    bool blobsWhereTheyFall_ = true;
    Bound bound_;
    bool drewThroughCamera_ = false;
    glm::vec3 eye_{0.0f};

    FrameUniforms frame_;
    const graphics::Material* skyMaterial_ = nullptr;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> overSky_;
    std::vector<DrawItem> transparent_;
};

}  // namespace engine::render
