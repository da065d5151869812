#include <gtest/gtest.h>

#include "engine/graphics/mesh_renderer.h"
#include "game/golf/props/change_materail.h"
#include "game/progress/game_constants.h"
#include "tests/game/menus/menu_world.h"

namespace {

// Every floor piece of a shipped course nests the shared ground looks, so a level of a later
// band draws its floor in that band's carpet; levels 1-10 keep the course's own.
TEST(CourseLooks, TheFloorOfAShippedCourseTakesTheCarpetOfTheStoredLevelsBand) {
    struct Case {
        int storedLevel;
        const char* carpet;  // nullptr: the course's own material
    };
    for (const Case& c : {Case{4, nullptr}, Case{25, "carpet_red"}, Case{85, "carpet_orange"}}) {
        SCOPED_TRACE(c.storedLevel);
        testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};
        GameConstants::Store().setInt(GameConstants::levelString, c.storedLevel);
        ASSERT_TRUE(game.enter("Gameplay"));
        int floors = 0;
        for (auto* looks : game.world().findObjectsOfType<ChangeMaterail>()) {
            if (looks->Materials.size() != 8 || looks->Materials[1] != "carpet_blue") continue;  // not the ground list
            auto* renderer = looks->gameObject().getComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << looks->gameObject().path();
            ++floors;
            if (c.carpet) {
                EXPECT_EQ(renderer->material(), c.carpet) << looks->gameObject().path();
            }
        }
        EXPECT_GT(floors, 0) << "the course's floor pieces carry the ground looks";
    }
}

}  // namespace
