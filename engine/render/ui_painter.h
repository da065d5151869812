#pragma once
// Draws the world's UI with the renderer's 2D pass: screen-space canvases by sorting order,
// each object after its parent (images, texts with wrapping, pressed and disabled buttons), and
// the sliders of world-space canvases as a bar of dots laid on the ground along the canvas's
// forward axis (the force slider at the ball).
namespace engine {
class World;
}

namespace engine::render {

class Renderer;

void paintUi(Renderer& renderer, World& world);

}  // namespace engine::render
