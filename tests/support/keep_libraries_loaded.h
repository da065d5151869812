#pragma once
// Keeps every shared library loaded so far mapped until the process exits.
//
// The GL driver keeps allocations in its own globals and is unloaded when the last window
// closes. The leak check at exit then no longer sees those globals and reports the blocks as
// leaked, from a module it can no longer name (so no suppression can match them). A test that
// closes a GL window calls this once its context exists.
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace testing_support {

inline void keepLoadedLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Outside the iteration: it holds the loader's lock. RTLD_NOLOAD only takes a reference.
    for (const auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace testing_support
