/*
 * Turns the app's command line options into the bot's and runs it. The bench lives on this stack
 * frame, which outlasts the run, and is handed over only when asked for.
 */
#include "app/autoplay_entry.h"

#include <ostream>

#include "tools/autoplay/autoplay.h"
#include "tools/autoplay/bench_report.h"
#include "tools/autoplay/fork_pool.h"

int app::runAutoplay(const Options& options, std::ostream& out) {
    autoplay::AutoplayOptions bot;
    bot.from = options.levelFrom;
    bot.to = options.levelTo;
    bot.contentDir = options.contentDir;
    bot.recordFile = options.recordFile;
    bot.dataDir = options.dataDir;
    bot.parallel = autoplay::defaultParallelism();
    autoplay::BenchReport bench;
    if (options.bench) bot.bench = &bench;
    return autoplay::runAutoplay(bot, out);
}
