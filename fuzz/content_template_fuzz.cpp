// One JSON document read as a template among the shipped content: it is refused with a
// reason, or checked and then instantiated (which cannot fail once checked) and run for a
// few frames.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "fuzz/fuzz_support.h"
#include "game/progress/game_constants.h"
#include "game/registry.h"

namespace {

// A copy of the shipped content, so the input can nest its templates ("Props/Flag").
std::filesystem::path contentCopy() {
    const std::filesystem::path root = fuzz_support::scratchDir() / "content";
    std::filesystem::copy(MINIGOLF_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "Fuzz");
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::content::ComponentRegistry* registry = [] {
        fuzz_support::quietLog();
        auto* made = new engine::content::ComponentRegistry();
        registerAllComponents(*made);
        return made;
    }();
    static const std::filesystem::path root = contentCopy();
    std::ofstream(root / "Fuzz" / "Input.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::content::ContentLibrary library(root, *registry);  // fresh: nothing cached from the last input
    std::string error;
    if (!library.load("Fuzz/Input", &error)) {
        if (error.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    engine::prefs::PreferenceStore store;  // in memory, as the bot's games keep theirs
    GameConstants::UseStore(&store);
    {
        engine::VirtualClock clock;
        engine::World world(clock);
        world.setTemplateProvider(&library);
        if (!library.instantiate(world, "Fuzz/Input", nullptr, &error)) std::abort();
        // A few frames: Start and the first updates read what the template set.
        for (int frame = 0; frame < 3; ++frame) {
            clock.advance(1.0 / 60.0);
            world.tick();
        }
    }
    GameConstants::UseStore(nullptr);
    return 0;
}
