#pragma once
// The window, the materials and the renderer of one game, and drawing a frame of its world.
#include <memory>
#include <string>

#include "engine/graphics/material_library.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_painter.h"
#include "engine/render/window.h"

namespace engine {
class World;
}

namespace app {

class GameApp;

class GameScreen {
public:
    // Null (and the reason logged) when the window or the renderer cannot start.
    static std::unique_ptr<GameScreen> open(GameApp& game, const engine::render::WindowOptions& options = {});

    // The scene through the main camera, then the UI over it.
    void draw(engine::World& world);
    engine::render::Window& window() { return *window_; }
    engine::render::Renderer& renderer() { return *renderer_; }

private:
    GameScreen() = default;
    std::unique_ptr<engine::render::Window> window_;
    engine::graphics::MaterialLibrary materials_;
    std::unique_ptr<engine::render::Renderer> renderer_;
    engine::render::UiPainter painter_;
};

}  // namespace app
