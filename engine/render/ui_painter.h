#pragma once
// Draws the world's UI with the renderer's 2D pass: screen-space canvases by sorting order,
// each object after its parent (images, texts with wrapping, pressed and disabled buttons), and
// the sliders of world-space canvases as a bar of dots laid on the ground along the canvas's
// forward axis (the force slider at the ball).
#include <map>
#include <string>

#include "engine/render/texture_store.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::render {

class Renderer;

class UiPainter {
public:
    void paint(Renderer& renderer, World& world);

private:
    void drawTree(Renderer& renderer, GameObject& object, glm::vec2 screen);
    // The texture of a generated sprite, made on first use; 0 for an unknown name.
    TextureId sprite(Renderer& renderer, const std::string& name);

    std::map<std::string, TextureId> sprites_;
};

}  // namespace engine::render
