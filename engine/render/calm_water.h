#pragma once
// Far off, the water's ripples fade to their average: where a pixel spans more than about a
// texel of the ripple volume the lit shader mixes the mean in, and past `kCalmSpan` texels it
// shows the mean alone, so those pixels need neither the lookup nor the fade. For a level plane
// seen from above by a camera without roll, a pixel's span only grows up the picture (farther
// along the plane), so the calm part is every row from some row up. The scene pass finds that
// row here and draws the rows above it in the mean colour with the plain shader.
#include <glm/glm.hpp>

namespace engine::render {

// The span in texels from which the lit shader's water shows its mean alone (the upper edge of
// its fade).
inline constexpr float kCalmSpan = 1.6f;

// The lowest row of a picture of `size` pixels (rows counted from the bottom, as GL does) from
// which up every pixel of the level plane at world height `height`, seen through `viewProj`,
// spans at least `kCalmSpan` texels of a texture repeating `texelsPerUnit` times per world unit
// (with a margin for the rasterizer's coarser derivatives). 0: all of the plane is calm;
// `size.y`: none of it, or the plane is not seen from above.
int calmRowsFrom(const glm::mat4& viewProj, glm::ivec2 size, glm::vec3 eye, float height, float texelsPerUnit);

}  // namespace engine::render
