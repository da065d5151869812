// A save file of any bytes: the store opens it (reading what it can) or sets it aside and
// starts fresh, and a flush afterwards lands in a save that reopens with the value.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/prefs/preference_store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLog(), true);
    (void)quiet;
    const std::filesystem::path dir = fuzz_support::scratchDir() / "save";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::prefs::PreferenceStore store(file);
        for (const auto& entry : store.entries()) {
            (void)store.getInt(entry.key);
            (void)store.getFloat(entry.key);
            (void)store.getString(entry.key);
        }
        store.setInt("fuzz.written", 7);
        if (!store.flush()) std::abort();  // the damaged file was neither read nor replaced
    }
    engine::prefs::PreferenceStore reopened(file);
    if (reopened.getInt("fuzz.written") != 7) std::abort();  // a flushed value was lost
    return 0;
}
