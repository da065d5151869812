#pragma once
// What the fuzz targets share: a scratch folder for the run and a quiet log.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace fuzz_support {

// A folder under the system temp folder for the whole run, removed at exit.
inline const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "minigolf-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratchDir(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Refusals are the expected answer to most inputs; printing each would drown the fuzzer's own
// output. MINIGOLF_FUZZ_LOG=1 keeps them, to read why an input was refused.
inline void quietLog() {
    const char* keep = std::getenv("MINIGOLF_FUZZ_LOG");
    if (!keep || std::string(keep) != "1") engine::log::setStderrEnabled(false);
}

}  // namespace fuzz_support
