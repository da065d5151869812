#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/sprite_synth.h"

namespace {

// The painter stretches the rounded sprite in nine slices and draws all but the corners plain
// white (no texture lookup): that is only right while the sprite is solid outside its corners.
TEST(RoundedSprite, IsSolidWhiteOutsideItsCornerSlices) {
    const engine::graphics::Image image = engine::graphics::makeSprite("rounded");
    ASSERT_TRUE(engine::graphics::isSlicedSprite("rounded"));
    ASSERT_EQ(image.width, engine::graphics::kSpriteSize);
    const int border = static_cast<int>(std::ceil(engine::graphics::kRoundedBorder * static_cast<float>(image.width)));
    int checked = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool cornerX = x < border || x >= image.width - border;
            const bool cornerY = y < border || y >= image.height - border;
            if (cornerX && cornerY) continue;
            ASSERT_EQ(image.at(x, y), glm::u8vec4(255, 255, 255, 255)) << "texel " << x << ", " << y;
            ++checked;
        }
    EXPECT_GT(checked, image.width * image.height / 2);
    EXPECT_LT(image.at(0, 0).a, 255) << "the corners are rounded";
}

}  // namespace
