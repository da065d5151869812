// The floor the game's memory and start-up are measured against: an SDL2 window with a GL ES
// 3.0 context at the game's window size that only clears and swaps, nothing of the game in it.
//   minigolf_empty_window [FRAMES]     (default 300; SDL_VIDEODRIVER picks offscreen or x11)
// Prints one line: frames, seconds, the first frame's time after start and the peak resident
// memory (VmHWM), in the same words the memory tour uses.
#include <SDL2/SDL.h>
#include <malloc.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/tools/peak_memory.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no GL ES 3.0 context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    double firstMs = 0.0;
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClearColor(0.06f, 0.08f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (i == 0)
            firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("empty window: %d frames in %.2f s, first frame %.0f ms after start, heap in use %.1f MiB, "
                "peak resident %.1f MiB\n",
                frames, seconds, firstMs, static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024.0 * 1024.0),
                peakResidentMiB());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
