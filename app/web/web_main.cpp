// The game in a browser page. The page's frame callback drives the loop; the save lives on
// the browser's IndexedDB file system, loaded before the game opens it and written back after
// every flush. A few functions are exported for the page (its back gesture, its tests).
#include <SDL.h>
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/game_screen.h"
#include "app/options.h"
#include "app/putt.h"
#include "app/state_report.h"
#include "app/window_events.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/ads/ad_network.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kContentFolder = "/content";

struct WebGame {
    app::Options options;
    engine::RealClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::GameScreen> screen;
    bool saveLoaded = false;
    bool failed = false;
    bool audioOpen = false;
    long long framesDrawn = 0;
    double frameMilliseconds = 0.0;  // the main thread's time in frames, summed
    std::string answer;  // the last text handed to the page
};

WebGame* web = nullptr;

// The page shows the message over the game; play goes on under it.
void showSaveProblem(bool problem) {
    EM_ASM({ if (Module.showSaveProblem) Module.showSaveProblem($0); }, problem ? 1 : 0);
}

// Whether the browser's GL draws in software (SwiftShader, llvmpipe), asked of a context of
// its own before the game's window exists; the page logs the rasterizer's name.
bool softwareRasterizer() {
    return EM_ASM_INT({
        var gl = document.createElement('canvas').getContext('webgl2');
        if (!gl) return 0;
        var info = gl.getExtension('WEBGL_debug_renderer_info');
        var renderer = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : String();
        var lose = gl.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        if (!/SwiftShader|llvmpipe|softpipe|software/i.test(renderer)) return 0;
        console.log('The browser draws in software: ' + renderer);
        return 1;
    }) != 0;
}

void start() {
    auto& w = *web;
    w.game = std::make_unique<app::GameApp>(w.options, w.clock);
    w.game->saveFlushed = [](bool written) {
        if (!written) showSaveProblem(true);
        // Even a failed write may have left a journal behind: the page copies what is there,
        // and keeps the notice up while the last write failed.
        EM_ASM({ if (Module.persistSave) Module.persistSave(!!$0); }, written ? 1 : 0);
    };
    if (!w.game->start()) {
        w.failed = true;
        return;
    }
    // A software rasterizer pays for every pixel: at a phone's density (2.6 pixels to the
    // page's pixel each way) the heaviest course drew 30 fps against 60 at one, so it draws at
    // the page's pixels and the browser scales the picture up. The edge-smoothing pass's
    // full-screen copy cost it more than the rest of the frame (23-41 fps against 60). A GPU
    // keeps both.
    const bool software = softwareRasterizer();
    engine::render::WindowOptions window;
    window.highDpi = !software;
    w.screen = app::GameScreen::open(*w.game, window);
    if (!w.screen) {
        w.failed = true;
        return;
    }
    if (software) {
        w.screen->renderer().setSmoothEdges(false);
        engine::log::info("Software GL in the browser: drawn at the page's pixels, edges without smoothing");
    }
    // As in a window, the player closes an ad with the card's button.
    w.game->world().system<sdk::ads::AdNetwork>().automaticUser = false;
}

bool startsAudio(const SDL_Event& e) {
    return e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN;
}

void frame() {
    auto& w = *web;
    if (w.failed) return;
    if (!w.game) {
        if (!w.saveLoaded) return;
        start();
        if (w.failed) {
            EM_ASM({ if (Module.gameFailed) Module.gameFailed(); });
            emscripten_cancel_main_loop();
            return;
        }
    }
    const double began = emscripten_get_now();
    auto& world = w.game->world();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A browser lets a page make sound only after the player has touched it.
        if (!w.audioOpen && startsAudio(e)) {
            w.audioOpen = true;
            world.system<engine::audio::AudioSystem>().openDevice();
        }
        app::handleWindowEvent(e, *w.screen, world);
    }
    w.game->frame();
    if (world.quitRequested()) {
        // The quit dialog's yes: a page cannot end its process, so leaving means leaving
        // the page, once the save is written.
        w.game->shutdown();
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.leavePage) Module.leavePage(); });
        return;
    }
    w.screen->draw(world);
    w.frameMilliseconds += emscripten_get_now() - began;
    if (++w.framesDrawn == 1) {
        EM_ASM({ if (Module.firstFrameDrawn) Module.firstFrameDrawn(); });
        w.screen->renderer().warmUp();  // the first frame is up: now what play needs
    }
}

const char* hand(const nlohmann::json& value) {
    web->answer = value.dump();
    return web->answer.c_str();
}

// Logical screen pixels to the page's CSS pixels, where touches land.
nlohmann::json toPage(glm::vec2 logical) {
    auto& screen = *web->screen;
    const auto& layout = screen.renderer().layout();
    glm::vec2 drawable = layout.toDrawable(logical);
    glm::vec2 ratio = glm::vec2(screen.window().size()) / glm::vec2(screen.window().drawableSize());
    return {drawable.x * ratio.x, drawable.y * ratio.y};
}

}  // namespace

extern "C" {

// Declared in web_library.js; calling it keeps the runtime helpers SDL2 needs in the page.
void minigolf_keep_sdl_runtime();

// IndexedDB has been read into the save folder (or could not be: the game starts without it).
EMSCRIPTEN_KEEPALIVE void minigolf_save_loaded(int ok) {
    if (!ok) showSaveProblem(true);
    web->saveLoaded = true;
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void minigolf_back() {
    if (web->game) web->game->world().input().pressBack();
}

EMSCRIPTEN_KEEPALIVE int minigolf_frames() { return static_cast<int>(web->framesDrawn); }
// The main thread's time spent in frames so far (game, then drawing), in milliseconds.
EMSCRIPTEN_KEEPALIVE double minigolf_frame_milliseconds() { return web->frameMilliseconds; }

// The headless protocol's `state` answer, as JSON text; "null" before the game has started.
EMSCRIPTEN_KEEPALIVE const char* minigolf_state() {
    if (!web->game) return hand(nullptr);
    return hand(app::describeState(*web->game));
}

// Where a finger presses and drags to for a shot (angle in degrees, power 0..1) in page
// pixels, or {"error": ...}.
EMSCRIPTEN_KEEPALIVE const char* minigolf_shot_drag(double angleDegrees, double power) {
    if (!web->game || !web->screen) return hand({{"error", "the game has not started"}});
    std::string error;
    auto drag = app::puttDrag(web->game->world(), angleDegrees, power, &error);
    if (!drag) return hand({{"error", error}});
    return hand({{"press", toPage(drag->press)}, {"drag", toPage(drag->pull)}});
}

// A point in logical screen pixels (the state's rects and ball) in page pixels.
EMSCRIPTEN_KEEPALIVE const char* minigolf_to_page(double x, double y) {
    if (!web->screen) return hand(nullptr);
    return hand(toPage({static_cast<float>(x), static_cast<float>(y)}));
}

}  // extern "C"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::parseCommandLine(argc, argv);
    if (!parsed.error.empty()) return 2;
    minigolf_keep_sdl_runtime();
    web = new WebGame();
    web->options = parsed.options;
    if (web->options.contentDir == MINIGOLF_CONTENT_DIR) web->options.contentDir = kContentFolder;
    if (!web->options.dataDir && !web->options.ephemeralSave) web->options.dataDir = kSaveFolder;
    engine::log::setMinimumLevel(web->options.verbose ? engine::log::Level::Debug : engine::log::Level::Info);
    EM_ASM(
        {
            var folder = UTF8ToString($0);
            FS.mkdir(folder);
            FS.mount(IDBFS, {}, folder);
            FS.syncfs(true, function(err) {
                if (err) console.warn('The saved game could not be read: ' + err);
                Module._minigolf_save_loaded(err ? 0 : 1);
            });
        },
        kSaveFolder);
    // 0 frames per second: the browser's frame callback paces the loop.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
