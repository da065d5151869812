#pragma once
// GLSL ES 3.00 sources. Kept cheap on purpose: the software rasterizer must hold 120 frames
// per second, so lighting is per vertex and only the blob shadows run per fragment.
namespace engine::render::shaders {

constexpr int kMaxBlobShadows = 4;

extern const char* const kLitVertex;
extern const char* const kLitFragment;  // WATER: two scrolling ripple layers
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kEdgeSmoothVertex;
extern const char* const kEdgeSmoothFragment;  // smooths the scene's edges (see EdgeSmoothingPass)
extern const char* const kStretchVertex;  // the off-screen picture over the whole view
extern const char* const kStretchFragment;

extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kFlatFragment;  // untextured 2D: the vertex colour only

}  // namespace engine::render::shaders
