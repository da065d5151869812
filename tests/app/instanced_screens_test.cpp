// The screens that place one template many times (the level badges of LEVELS, the ball cards
// of GamePlayShop) make exactly the objects they made when every badge and card was written
// out in full: the generator writes that form too, and the two are checked side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/content_library.h"
#include "game/registry.h"
#include "tests/support/same_prototype.h"
#include "tests/support/temp_dir.h"

namespace {

int occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

TEST(InstancedScreens, MakeTheObjectsOfTheirWrittenOutForm) {
    testing_support::TempDir writtenOut;
    const auto generator = std::filesystem::path(MINIGOLF_CONTENT_DIR).parent_path() / "tools" / "menus" / "build_menus.py";
    std::string command = "python3 '";
    command += generator.string();
    command += "' --written-out '";
    command += writtenOut.path().string();
    command += "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    engine::content::ComponentRegistry registry;
    registerAllComponents(registry);
    engine::content::ContentLibrary shipped(MINIGOLF_CONTENT_DIR, registry);
    engine::content::ContentLibrary inFull(writtenOut.path(), registry);
    struct Screen {
        const char* name;
        const char* part;
        int instances;
    };
    for (const Screen& screen : {Screen{"LEVELS", "Menus/Parts/Level Badge", 100},
                                 Screen{"GamePlayShop", "Menus/Parts/Ball Card", 31}}) {
        const std::string path = std::string("Menus/") + screen.name;
        std::ifstream file(*shipped.fileOf(path));
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(occurrences(text.str(), "\"template\": \"" + std::string(screen.part) + "\""), screen.instances)
            << path << " places its " << screen.part << " instances";

        std::string error;
        const auto* instanced = shipped.load(path, &error);
        ASSERT_NE(instanced, nullptr) << error;
        const auto* written = inFull.load(path, &error);
        ASSERT_NE(written, nullptr) << error;
        EXPECT_EQ(testing_support::prototypeDifference(*instanced, *written), "") << path;
    }
}

}  // namespace
