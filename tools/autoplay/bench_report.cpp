/*
 * Collects frame and course load times from the bot's games and prints them as a summary in
 * milliseconds. Times are kept in seconds, one entry per frame or load, and are sorted and reduced
 * only when printed, so memory grows with the number of frames. The two clock and memory helpers
 * ask the operating system directly.
 */
#include "tools/autoplay/bench_report.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <ostream>
#include <string>

namespace autoplay {
namespace {

struct Summary {
    double mean = 0.0;
    double p50 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};

// Nearest-rank percentiles.
Summary summarize(std::vector<double> values) {
    Summary s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    auto rank = [&](double p) {
        // For 150 values the 99th percentile has rank ceil(148.5) = 149, so index 148. The clamp
        // keeps the rank between 1 and the count.
        const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
        return values[std::clamp<std::size_t>(at, 1, values.size()) - 1];
    };
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    s.p50 = rank(0.50);
    s.p99 = rank(0.99);
    s.max = values.back();
    return s;
}

void printMs(std::ostream& out, const std::string& label, const std::vector<double>& seconds, bool withPercentiles) {
    const Summary s = summarize(seconds);
    out << "  " << std::left << std::setw(22) << label << std::right << std::fixed << std::setprecision(3)
        << "mean " << s.mean * 1e3;
    if (withPercentiles) out << "  p50 " << s.p50 * 1e3 << "  p99 " << s.p99 * 1e3;
    out << "  max " << s.max * 1e3 << " ms\n";
}

}  // namespace

// Both lists grow together, so the same index means the same frame in each; print relies on this
// when it adds them.
void BenchReport::frameTimed(const engine::FrameTiming& timing) {
    logicSeconds_.push_back(timing.logicSeconds);
    physicsSeconds_.push_back(timing.physicsSeconds);
}

void BenchReport::print(std::ostream& out, double wallSeconds) const {
    // Logic and physics are added frame by frame before summarizing, because the percentile of the
    // sums is not the sum of the percentiles.
    std::vector<double> frameSeconds(logicSeconds_.size());
    std::transform(logicSeconds_.begin(), logicSeconds_.end(), physicsSeconds_.begin(), frameSeconds.begin(),
                   std::plus<>());
    out << "bench: " << logicSeconds_.size() << " frames simulated in the played games, " << std::fixed
        << std::setprecision(1) << wallSeconds << " s wall (the bot's search included)\n";
    printMs(out, "frame logic", logicSeconds_, true);
    printMs(out, "frame physics", physicsSeconds_, true);
    printMs(out, "frame logic+physics", frameSeconds, true);
    printMs(out, "course load (" + std::to_string(loadSeconds_.size()) + ")", loadSeconds_, false);
    printMs(out, "course load, CPU", loadCpuSeconds_, false);
    out << "  peak resident memory  " << std::setprecision(1) << peakResidentMiB() << " MiB\n";
}

// Counts only the time the calling thread ran, so waiting and other threads' work are left out.
// Only the difference between two calls on the same thread means anything.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double peakResidentMiB() {
    rusage usage{};
    // Covers this process alone, not the forked copies of the search.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

}  // namespace autoplay
