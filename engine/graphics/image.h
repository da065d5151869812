#pragma once
// An RGBA8 picture in memory, top row first: generated textures and sprites, baked font
// atlases and screenshots all pass through it.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace engine::graphics {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, glm::u8vec4 colour);
    void flipVertically();
};

glm::u8vec4 toBytes(const glm::vec4& colour);
glm::vec4 toFloat(glm::u8vec4 colour);

// False (and a log line) when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine::graphics
