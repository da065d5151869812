#pragma once
// The bot sits above the app (it drives a GameApp): the minigolf binary links it in, and this
// is the one call main makes into it. Defined in tools/autoplay/autoplay_entry.cpp.
#include <iosfwd>

#include "app/options.h"

namespace app {

// Plays the levels the options name with the bot and returns the process exit status.
int runAutoplay(const Options& options, std::ostream& out);

}  // namespace app
