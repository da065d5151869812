#include "app/game_screen.h"

#include "app/game_app.h"
#include "engine/core/log.h"

namespace app {

std::unique_ptr<GameScreen> GameScreen::open(GameApp& game, const engine::render::WindowOptions& options) {
    std::unique_ptr<GameScreen> screen(new GameScreen());
    std::string error;
    screen->window_ = engine::render::Window::create(options, &error);
    if (!screen->window_) {
        engine::log::error("The window cannot open: " + error);
        return nullptr;
    }
    screen->materials_.loadFromContent(game.content());
    screen->renderer_ = std::make_unique<engine::render::Renderer>(screen->materials_);
    if (!screen->renderer_->init(&error)) {
        engine::log::error("The renderer cannot start: " + error);
        return nullptr;
    }
    return screen;
}

void GameScreen::draw(engine::World& world) {
    auto& r = *renderer_;
    r.beginFrame(window_->drawableSize());
    r.drawWorld(world);
    painter_.paint(r, world);
    r.endFrame();
}

}  // namespace app
