#pragma once
// Starts the GL driver on a worker thread while the game loads its content, so that the
// window's own start finds it ready. Loading a software rasterizer (its shader compiler is a
// large library to map and relocate) and its probe of the CPUs (it visits every core of the
// machine in turn, each visit waiting for a slot on that core) took 60-110 ms of the first frame
// on a busy 2-core run, most of it waiting rather than working.
//
//   engine::render::DriverWarmUp driver;   // first thing
//   ... load the game ...
//   auto window = Window::create(...);     // finds the driver loaded
//   driver.release();                      // once the window has its own display
//
// The worker opens a display without a window system (EGL's surfaceless platform) and keeps it
// until release(), so the driver stays loaded in between; where there is no such display it
// does nothing, and the window starts the driver as before. A no-op on the web.
#include <thread>

namespace engine::render {

class DriverWarmUp {
public:
    DriverWarmUp();
    ~DriverWarmUp() { release(); }
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    // Waits for the worker and closes its display.
    void release();

private:
    std::thread worker_;
    void* library_ = nullptr;  // the EGL library, opened by the worker
    void* display_ = nullptr;  // its display, initialised
};

}  // namespace engine::render
