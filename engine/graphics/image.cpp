/*
 * Holds RGBA8 pixels in one tightly packed array, converts colours between bytes and floats, and
 * writes PNG files. The constructor sizes the array from width and height, and the accessors index
 * by those same fields, so the three must change together.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <cstring>
#include <stb/stb_image_write.h>

#include "engine/core/log.h"

namespace engine::graphics {

Image::Image(int w, int h, glm::u8vec4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &fill[0], 4);
}

// Out-of-range reads give transparent black and set ignores out-of-range writes, so drawing code
// may run over the edges.
glm::u8vec4 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Widening y first keeps the product out of int range limits. In an image 10 wide, (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4u];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, glm::u8vec4 colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::memcpy(&pixels[(static_cast<std::size_t>(y) * width + x) * 4u], &colour[0], 4);
}

void Image::flipVertically() {
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> scratch(row);
    // Stopping at half the height swaps each pair once; an odd middle row stays put.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = &pixels[static_cast<std::size_t>(y) * row];
        std::uint8_t* bottom = &pixels[static_cast<std::size_t>(height - 1 - y) * row];
        std::memcpy(scratch.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, scratch.data(), row);
    }
}

glm::u8vec4 toBytes(const glm::vec4& colour) {
    // Adding 0.5 makes the truncating casts round: 0.5 becomes 128, and 1.0 becomes 255.5, stored
    // as 255.
    glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
            static_cast<std::uint8_t>(c.a)};
}

glm::vec4 toFloat(glm::u8vec4 colour) { return glm::vec4(colour) / 255.0f; }

bool writePng(const Image& image, const std::filesystem::path& path) {
    if (image.empty()) {
        log::error("PNG not written, the image is empty: " + path.string());
        return false;
    }
    if (path.has_parent_path()) {
        std::error_code ignored;
        // A failure here is not reported separately, because the write below then fails and logs.
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    int ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4);
    if (!ok) log::error("PNG not written: " + path.string());
    return ok != 0;
}

}  // namespace engine::graphics
