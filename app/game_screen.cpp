#include "app/game_screen.h"

#include <future>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/graphics/texture_synth.h"

namespace app {

std::unique_ptr<GameScreen> GameScreen::open(GameApp& game) {
    std::unique_ptr<GameScreen> screen(new GameScreen());
    std::string error;
    // The surface textures are CPU work: made beside the window's start instead of after it.
    auto surfaces = std::async(std::launch::async, engine::graphics::makeSurfaceTextures);
    screen->window_ = engine::render::Window::create({}, &error);
    if (!screen->window_) {
        engine::log::error("The window cannot open: " + error);
        return nullptr;
    }
    screen->materials_.loadFromContent(game.content());
    screen->renderer_ = std::make_unique<engine::render::Renderer>(screen->materials_);
    if (!screen->renderer_->init(surfaces.get(), &error)) {
        engine::log::error("The renderer cannot start: " + error);
        return nullptr;
    }
    return screen;
}

void GameScreen::draw(engine::World& world) {
    auto& r = *renderer_;
    r.setRenderScale(world.activeSceneName() == "MenuScene" ? menuScale_ : playScale_);
    r.beginFrame(window_->drawableSize());
    r.drawWorld(world);
    painter_.paint(r, world);
    r.endFrame();
}

}  // namespace app
