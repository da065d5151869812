#pragma once
// CPU time the whole process has used, in seconds: the render benchmarks count the GL driver's
// own threads too, which a per-thread clock would miss.
#include <time.h>

inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
