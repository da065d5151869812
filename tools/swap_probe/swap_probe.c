/* Counts the frames a program really puts on screen: preloaded into it, this library wraps
 * SDL_GL_SwapWindow and, when the program exits, prints how many swaps it made, at what rate,
 * and the process's CPU time per swap (its GL driver's threads included). Start-up is left
 * out: counting starts SWAP_PROBE_SKIP seconds (default 3) after the first swap.
 *
 *   LD_PRELOAD=build/libswap_probe.so DISPLAY=:26 SDL_VIDEODRIVER=x11 \
 *     timeout -s INT 13 build/minigolf --level 45
 *
 * tools/swap_probe/run.sh starts Xvfb and does the above. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;
typedef void (*SwapFunction)(SDL_Window*);

static SwapFunction realSwap = NULL;
static double skipSeconds = 3.0;
static double firstSwapAt = -1.0;
static double countFrom = -1.0;  /* wall clock when counting began */
static double cpuFrom = 0.0;
static double lastSwapAt = 0.0;
static double cpuAtLast = 0.0;
static long swaps = 0;
static long allSwaps = 0;

static double seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    if (!realSwap) {
        realSwap = (SwapFunction)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        const char* skip = getenv("SWAP_PROBE_SKIP");
        if (skip) skipSeconds = atof(skip);
    }
    realSwap(window);
    const double now = seconds(CLOCK_MONOTONIC);
    ++allSwaps;
    if (firstSwapAt < 0.0) firstSwapAt = now;
    if (countFrom < 0.0) {
        if (now - firstSwapAt < skipSeconds) return;
        countFrom = now;
        cpuFrom = seconds(CLOCK_PROCESS_CPUTIME_ID);
        return;
    }
    ++swaps;
    lastSwapAt = now;
    cpuAtLast = seconds(CLOCK_PROCESS_CPUTIME_ID);
}

__attribute__((destructor)) static void report(void) {
    if (swaps == 0) {
        fprintf(stderr, "swap probe: %ld swaps, none after the first %.1f s\n", allSwaps, skipSeconds);
        return;
    }
    const double wall = lastSwapAt - countFrom;
    fprintf(stderr,
            "swap probe: %ld swaps in %.2f s after the first %.1f s: %.1f per second, "
            "%.2f ms of CPU a swap (%.2f CPUs busy)\n",
            swaps, wall, skipSeconds, (double)swaps / wall, (cpuAtLast - cpuFrom) * 1000.0 / (double)swaps,
            (cpuAtLast - cpuFrom) / wall);
}
