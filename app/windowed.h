#pragma once
// The game in a window: SDL events in, a rendered frame out, until the window closes.
#include "app/options.h"

namespace app {

// Runs the windowed game; with --screenshot renders that many frames on a virtual clock,
// writes the PNG and returns. The exit status of the process.
int runWindowed(const Options& options);

}  // namespace app
