#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void checkFailed(const char* file, int line, const char* condition, const char* note) {
    // Straight to stderr: the log's sinks may be captured or switched off, and this is the last
    // thing the program says.
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, condition, note);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
