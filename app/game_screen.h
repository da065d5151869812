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
    // The 3D scene's render scale in play, and behind the menus (the menu scene), where it is a
    // backdrop under dimmed panels and softer reads as intended; see Renderer::setRenderScale.
    void setRenderScales(float play, float menus) {
        playScale_ = play;
        menuScale_ = menus;
    }
    static constexpr float kMenuRenderScale = 0.6f;

private:
    GameScreen() = default;
    std::unique_ptr<engine::render::Window> window_;
    engine::graphics::MaterialLibrary materials_;
    std::unique_ptr<engine::render::Renderer> renderer_;
    engine::render::UiPainter painter_;
    float playScale_ = engine::render::Renderer::kDefaultRenderScale;
    float menuScale_ = kMenuRenderScale;
    // What the last scene freed goes back to the system at a scene change and a few times in
    // the new scene's first seconds, while its shaders and pictures are made (see draw).
    std::string drawnScene_;
    int framesInScene_ = 0;
};

}  // namespace app
