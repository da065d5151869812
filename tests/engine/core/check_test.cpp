#include "engine/core/check.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// A broken invariant stops a checked build with where, what and why; other builds never even
// run the condition.
TEST(InvariantCheck, AFailedCheckStopsTheProgramWithItsPlaceConditionAndNote) {
    int evaluated = 0;
    MINIGOLF_CHECK(++evaluated == 1, "runs once");
    EXPECT_EQ(evaluated, engine::kChecks ? 1 : 0);
    if constexpr (!engine::kChecks) GTEST_SKIP() << "invariant checks are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(MINIGOLF_CHECK(evaluated == 2, "counted twice"),
                 "check_test\\.cpp:[0-9]+: invariant broken: evaluated == 2 \\(counted twice\\)");
}

// Misuses of the engine's own machinery that would otherwise leak or corrupt quietly.
TEST(InvariantCheck, EngineMisusesStopACheckedBuild) {
    if constexpr (!engine::kChecks) GTEST_SKIP() << "invariant checks are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    // A second value in a slot that holds one would drop the first without destroying it.
    EXPECT_DEATH(
        {
            engine::PerWorldStore store;
            store.create(7, 1);
            store.create(7, 2);
        },
        "invariant broken: .*creates each PerWorld value once");

    // Scopes must nest: ending the outer one first would leave the inner one restoring a world
    // that is no longer the one before it.
    EXPECT_DEATH(
        {
            TestWorld a;
            TestWorld b;
            auto outer = std::make_unique<engine::World::Scope>(a.world);
            auto inner = std::make_unique<engine::World::Scope>(b.world);
            outer.reset();
        },
        "invariant broken: .*world scopes end in the reverse order they began");
}

}  // namespace
