// Cost of saving progress: a flush is one fully synced SQLite transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/preference_store.h"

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

}  // namespace
