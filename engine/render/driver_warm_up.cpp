/*
 * Loads EGL and initialises a display on a worker thread, then closes both in release(). The
 * worker writes library_ and display_ without a lock, so nothing else may read them before
 * release() has joined it. Where a step fails the worker just ends, and release() undoes only what
 * was done.
 */
#include "engine/render/driver_warm_up.h"

#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#endif

namespace engine::render {

#ifdef __EMSCRIPTEN__

DriverWarmUp::DriverWarmUp() = default;
void DriverWarmUp::release() {}

#else

namespace {
using GetPlatformDisplay = EGLDisplay (*)(EGLenum, void*, const EGLAttrib*);
using Initialize = EGLBoolean (*)(EGLDisplay, EGLint*, EGLint*);
using Terminate = EGLBoolean (*)(EGLDisplay);
}  // namespace

DriverWarmUp::DriverWarmUp() {
    worker_ = std::thread([this] {
        // The same library the window's context comes through; opened by name, not linked, as
        // SDL opens it too.
        library_ = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library_) return;
        auto getDisplay = reinterpret_cast<GetPlatformDisplay>(dlsym(library_, "eglGetPlatformDisplay"));
        auto initialize = reinterpret_cast<Initialize>(dlsym(library_, "eglInitialize"));
        if (!getDisplay || !initialize) return;
        EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && initialize(display, nullptr, nullptr)) display_ = display;
    });
}

void DriverWarmUp::release() {
    if (worker_.joinable()) worker_.join();
    if (display_) {
        // The display is closed first, because eglTerminate lives in the library that dlclose may
        // unmap.
        if (auto terminate = reinterpret_cast<Terminate>(dlsym(library_, "eglTerminate"))) terminate(display_);
        display_ = nullptr;
    }
    if (library_) dlclose(library_);
    // Cleared so that a second call, such as the destructor's after an explicit release(), finds
    // nothing to do.
    library_ = nullptr;
}

#endif

}  // namespace engine::render
