// Cost of saving progress: a flush is one fully synced SQLite transaction; so is queuing one
// analytics event for upload, which the game's thread does for every event.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "sdk/cloud/analytics_queue.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "minigolf-prefs-bench-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer. On failure path_
        // stays empty, which the benchmark tests and the destructor skips.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A level's worth of progress changing at once, against a save of about 500 keys.
void BM_PrefsFlushChangedKeys(benchmark::State& state) {
    // Declared before the store, so the store is destroyed before its folder is removed.
    BenchDir dir;
    if (dir.path().empty()) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    engine::prefs::PreferenceStore store(dir.path() / "prefs.db");
    for (int i = 0; i < 500; ++i) store.setInt("GiftLevel_" + std::to_string(i), 1);
    // Saved before timing starts, so the first timed flush does not carry the 500 seed keys.
    store.flush();

    const int changed = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < changed; ++i) keys.push_back("LevelUnlocked_" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        // A new value each round means every key really differs from what was last saved.
        ++round;
        for (const std::string& key : keys) store.setInt(key, round);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(BM_PrefsFlushChangedKeys)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// One event queued (its number taken, the row written, the cap checked) in a queue of
// about a thousand waiting events, as while the collector is unreachable.
void BM_AnalyticsQueueAppend(benchmark::State& state) {
    BenchDir dir;
    auto queue = dir.path().empty() ? nullptr : sdk::cloud::AnalyticsQueue::open(dir.path() / "analytics-queue.db", 1000);
    if (!queue) {
        state.SkipWithError("cannot open a queue");
        return;
    }
    const sdk::cloud::AnalyticsEvent event{"2027-01-04T11:02:32.875Z", "cloud", "Ads_Analysis", {{"Ads", "REWARDED"}}};
    for (int i = 0; i < 1000; ++i) queue->append(event);
    for (auto _ : state)
        if (!queue->append(event)) state.SkipWithError("append failed");
}
BENCHMARK(BM_AnalyticsQueueAppend)->Unit(benchmark::kMicrosecond);

}  // namespace
