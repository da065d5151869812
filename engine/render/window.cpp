/*
 * Opens an SDL window with an OpenGL ES 3.0 context and hands it to the caller, or returns null
 * with a reason. Creation depends on its order: video driver, context attributes, window, context,
 * and then the calls that need a current context. The Window object exists as soon as the driver
 * is up, so a later failure just returns and the destructor releases whatever was made.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine::render {

namespace {

// The off-screen driver is tried only when the caller allows it and SDL_VIDEODRIVER is unset or
// empty, so an explicit choice is not overridden. After a successful fallback, error still holds
// the first failure; it matters to the caller only on false.
bool initVideo(bool allowFallback, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = std::string("no video driver: ") + SDL_GetError();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!allowFallback || (asked && *asked)) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // When this fails too, the caller gets the first attempt's reason, as error is not rewritten.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    log::warning("no display, rendering off-screen (" + error + ")");
    return true;
}

// SDL keeps these attributes globally and reads them when a window and its context are created, so
// this must run before SDL_CreateWindow, and again before a retry with other values.
void requestContext(int msaaSamples, bool depthBuffer) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaaSamples > 0 ? msaaSamples : 0);
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string* error) {
    std::string reason;
    auto fail = [&](std::string message) -> std::unique_ptr<Window> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (!initVideo(options.allowOffscreenFallback, reason)) return fail(reason);

    std::unique_ptr<Window> window(new Window());
    window->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    requestContext(options.msaaSamples, options.depthBuffer);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    // A driver may have no multisampled format, so one more attempt asks for 0 samples. Without
    // multisampling requested, a retry would repeat the same request.
    if (!window->window_ && options.msaaSamples > 0) {
        requestContext(0, options.depthBuffer);
        window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags);
    }
    if (!window->window_) return fail(std::string("window not created: ") + SDL_GetError());
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window->window_, window->context_);
    window->fullscreen_ = options.fullscreen;
    // The swap interval and both GL strings belong to the current context, so these calls have to
    // follow SDL_GL_MakeCurrent.
    window->setVsync(options.vsync);
    window->glRenderer_ = glString(GL_RENDERER);
    window->glVersion_ = glString(GL_VERSION);
    log::info("window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " on " +
              window->driver_ + ", " + window->glVersion_ + " (" + window->glRenderer_ + ")");
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // Balances the successful init in create. SDL counts subsystem users, so closing one window
    // leaves video running for another.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning(std::string("fullscreen switch failed: ") + SDL_GetError());
        return false;
    }
    // Changed only after SDL accepts the switch, so toggleFullscreen asks for the same mode again
    // after a failure.
    fullscreen_ = on;
    return true;
}

void Window::setVsync(bool on) {
    // Adaptive sync first; not every driver has it.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

}  // namespace engine::render
