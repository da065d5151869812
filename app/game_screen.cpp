#include "app/game_screen.h"

#include <future>
#include <iterator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/graphics/screen_layout.h"
#include "engine/graphics/texture_synth.h"

namespace app {

std::unique_ptr<GameScreen> GameScreen::open(GameApp& game, const engine::render::WindowOptions& options) {
    std::unique_ptr<GameScreen> screen(new GameScreen());
    std::string error;
    // The surface textures are CPU work: made beside the window's start instead of after it.
    auto surfaces = std::async(std::launch::async, engine::graphics::makeSurfaceTextures);
    // The game's scene is drawn off-screen (smoothed, at its render scale) with a depth buffer
    // of its own: the window's would take 2 MiB and never be used.
    engine::render::WindowOptions withoutDepth = options;
    withoutDepth.depthBuffer = false;
    screen->window_ = engine::render::Window::create(withoutDepth, &error);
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

namespace {

// The allocator keeps freed memory resident for reuse; at a scene change most of what the last
// screen held (its objects, the driver's buffers) is free, and the next screen does not reuse it
// all. Returning the free pages takes well under a millisecond.
void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Frames into a new scene at which the free pages go back: the old scene's objects are gone
// at the first, the new scene's shader variants and pictures made by the last.
constexpr int kReturnFreedPagesAt[] = {0, 30, 120, 300};

}  // namespace

void GameScreen::draw(engine::World& world) {
    auto& r = *renderer_;
    if (world.activeSceneName() != drawnScene_) {
        drawnScene_ = world.activeSceneName();
        framesInScene_ = 0;
    }
    if (framesInScene_ <= kReturnFreedPagesAt[std::size(kReturnFreedPagesAt) - 1]) {
        for (int frame : kReturnFreedPagesAt)
            if (frame == framesInScene_) returnFreedPages();
        ++framesInScene_;
    }
    r.setRenderScale(world.activeSceneName() == "MenuScene" ? menuScale_ : playScale_);
    // The screen takes the window's shape (a tall phone gets a taller screen, not bars); the
    // world lays out its UI and casts its touches on the same size from the next frame on.
    const glm::ivec2 drawable = window_->drawableSize();
    const glm::vec2 logical = engine::graphics::ScreenLayout::logicalSizeFor(drawable);
    world.setScreenSize(logical);
    r.beginFrame(drawable, logical);
    r.drawWorld(world);
    painter_.paint(r, world);
    r.endFrame();
}

}  // namespace app
