#pragma once
// The game window and its GL ES 3.0 context (SDL2). With SDL_VIDEODRIVER=offscreen it needs
// no display server: Mesa renders in software into an off-screen surface. When no driver can
// open a window and none was asked for, it falls back to the off-screen driver by itself.
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::render {

struct WindowOptions {
    std::string title = "Minigolf";
    int width = 540;  // window coordinates; portrait like a phone
    int height = 960;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    int msaaSamples = 0;  // multisampling is costly on the software rasterizer
    bool highDpi = true;  // drawable pixels at the screen's density; off, one per window unit
    bool allowOffscreenFallback = true;
    // A depth buffer for the window; the renderer draws its scene off-screen without one.
    bool depthBuffer = true;
};

class Window {
public:
    // Null with the reason in *error.
    static std::unique_ptr<Window> create(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;          // window coordinates (pointer events use these)
    glm::ivec2 drawableSize() const;  // pixels; larger than size() on high-DPI screens
    bool fullscreen() const { return fullscreen_; }
    bool setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    void setVsync(bool on);
    void swap();
    // Makes this window's GL context the current one (each window has its own).
    void makeCurrent();

    SDL_Window* sdl() const { return window_; }
    const std::string& videoDriver() const { return driver_; }
    const std::string& glRenderer() const { return glRenderer_; }
    const std::string& glVersion() const { return glVersion_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    std::string driver_;
    std::string glRenderer_;
    std::string glVersion_;
};

}  // namespace engine::render
