#pragma once
// The UI's sprites, drawn in code: white shapes on transparent ground that images tint.
//   "rounded"  a rounded square (drawn nine-sliced, so corners keep their shape)
//   "circle"   a filled disc            "ring"    a circle outline
//   "padlock"  the locked-level mark    "play"    a play triangle (rewarded ads)
//   "coin"     a coin with its rim      "star"    a five-pointed star
//   "arrow"    an arrow pointing up     "hand"    a pointing hand (the drag hint)
//   "back"     an arrow pointing left   "gear"    settings        "speaker" sound
//   "gift"     a wrapped present        "bag"     the shop        "person"  the profile
//   "bars"     three bars (a drawer)    "cross"   an X
#include <string_view>

#include "engine/graphics/image.h"

namespace engine::graphics {

inline constexpr int kSpriteSize = 128;
// Share of the sprite's side taken by each corner of "rounded" (its nine-slice border).
inline constexpr float kRoundedBorder = 0.25f;

// An empty image for an unknown name.
Image makeSprite(std::string_view name);
bool isSlicedSprite(std::string_view name);

}  // namespace engine::graphics
