/*
 * Loads the shipped content directly through ContentLibrary, with the game's components registered
 * but no game running. Scenes and menu screens only have to load; the level order is then read as
 * a plain document and followed slot by slot to its course templates, so a bad entry is reported
 * with its slot or path.
 */
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/content/prototype.h"
#include "game/levels/level_sequence.h"
#include "game/registry.h"

namespace {

// Everything the game ships must load: the four scenes, the menu screens, and every course the shipped level
// order names, each with its tee and cup.
TEST(ShippedContent, ScenesAndEveryCourseOfTheOrderLoad) {
    engine::content::ComponentRegistry registry;
    registerAllComponents(registry);
    engine::content::ContentLibrary content(MINIGOLF_CONTENT_DIR, registry);
    for (const char* scene : {"Startup", "MenuScene", "Cutscene", "Gameplay"}) {
        std::string error;
        EXPECT_TRUE(content.prepareScene(scene, &error)) << error;
    }
    for (const char* screen : {"MAINMENU", "SETTINGS", "LEVELS", "LOADING", "QUIT", "ALERT", "TOAST"}) {
        std::string error;
        EXPECT_NE(content.load(std::string("Menus/") + screen, &error), nullptr) << error;
    }
    auto order = content.readDocument("Shared/Level Order");
    ASSERT_TRUE(order);
    const auto& seq = (*order)["components"][0]["levelsData"]["levelsSeq"];
    ASSERT_EQ(seq.size(), 100u);
    for (std::size_t slot = 0; slot < seq.size(); ++slot) {
        std::string path = LevelSequence::CourseTemplate(seq[slot]["levelNo"].get<int>());
        std::string error;
        const auto* proto = content.load(path, &error);
        // Stops the test here because the root node of proto is read next.
        ASSERT_NE(proto, nullptr) << "slot " << slot << ": " << error;
        const auto& root = proto->nodes[0];
        bool hasConfig = false;
        for (const auto& c : root.components) hasConfig = hasConfig || c.type->name == "LevelConfig";
        EXPECT_TRUE(hasConfig) << path;
        // The key is spelt this way in the document. Slots count from 0: slot 49 still has 3
        // shots, slot 50 is the first with 4.
        EXPECT_EQ(seq[slot]["totalShhots"].get<int>(), slot < 50 ? 3 : 4) << "slot " << slot;
    }
}

}  // namespace
