/*
 * Checks that static PerWorld values and static events keep separate contents for each world. A
 * plain read or write goes to the current world, which changes when a world is created, ticked,
 * scoped or destroyed, while in() names a world outright. Counter ties the pieces together: it
 * registers itself in Awake, counts down in Update and adds up points from the event. With no
 * world alive, values go to a store belonging to the thread, which outlives a single test and so
 * has to be cleared.
 */
#include "engine/core/per_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Counter : engine::Component {
    MINIGOLF_COMPONENT(Counter)
public:
    // The 3 is the value each world starts from, not one shared number.
    static inline engine::PerWorld<int> shots{3};
    static inline engine::PerWorld<engine::Ref<Counter>> instance;
    static inline engine::Event<int> scored;
    int received = 0;
    void Awake() override {
        // Each world's slot ends up pointing at the Counter created in that world, although the
        // static itself is a single object.
        instance = this;
        scored.add(this, &Counter::OnScored);
    }
    void Update() override { shots -= 1; }
    void OnScored(int points) { received += points; }
};

TEST(PerWorld, EachWorldStartsFromTheDefaultAndKeepsItsOwnValues) {
    TestWorld a;
    auto& inA = a.world.createObject("Counter").addComponent<Counter>();
    TestWorld b;
    auto& inB = b.world.createObject("Counter").addComponent<Counter>();
    EXPECT_EQ(Counter::instance.in(a.world).get(), &inA);
    EXPECT_EQ(Counter::instance.in(b.world).get(), &inB);

    // Alternate frames: each world's Update counts down its own value only, and the world
    // that ticked last is the one plain reads reach.
    a.frames(1);
    // World a goes 3 to 2, then b goes 3 to 2 in its own slot, then a goes 2 to 1. With one shared
    // value the second tick would already show 1.
    EXPECT_EQ(Counter::shots, 2);
    b.frames(1);
    EXPECT_EQ(Counter::shots, 2);
    a.frames(1);
    EXPECT_EQ(Counter::shots, 1);
    EXPECT_EQ(Counter::instance.get(), &inA);
    EXPECT_EQ(Counter::shots.in(b.world), 2);
}

// Call sites written for plain statics keep compiling and mean the same.
TEST(PerWorld, ReadsAndWritesWithThePlainStaticSyntax) {
    TestWorld t;
    static engine::PerWorld<int> left{3};
    static engine::PerWorld<bool> stopped{true};
    static engine::PerWorld<Counter*> pointer{nullptr};
    left -= 1;
    left += 2;
    ++left;
    // The steps before this give 3 - 1 + 2 + 1 = 5; the postfix form returns that 5 and leaves 4.
    int before = left--;
    EXPECT_EQ(before, 5);
    EXPECT_TRUE(left > 3 && left == 4 && 4 == left && left != 3);
    stopped = !stopped;
    EXPECT_FALSE(stopped ? true : false);
    static engine::PerWorld<int> par{4};
    left = par;  // the value, as between plain statics
    EXPECT_EQ(std::to_string(left), "4");

    // World t is new, so its instance slot is empty whatever earlier tests stored in theirs.
    EXPECT_FALSE(Counter::instance);
    EXPECT_EQ(pointer, nullptr);
    auto& counter = t.world.createObject("Counter").addComponent<Counter>();
    pointer = &counter;
    EXPECT_TRUE(Counter::instance && Counter::instance == &counter && Counter::instance.get() == &counter);
    EXPECT_EQ(Counter::instance->received, 0);
    EXPECT_EQ(pointer->received, 0);
    EXPECT_EQ(&*pointer, &counter);
    Counter::instance.reset();
    EXPECT_EQ(Counter::instance.get(), nullptr);
}

TEST(PerWorld, ScopesNestAndADestroyedWorldHandsOverToTheNewestLeft) {
    TestWorld a;
    // Held by pointer so that it can be destroyed before a, while a scope on it is still open.
    auto b = std::make_unique<TestWorld>();
    EXPECT_EQ(engine::World::current(), &b->world) << "a new world is current";
    {
        engine::World::Scope inA(a.world);
        Counter::shots = 10;
        {
            engine::World::Scope inB(b->world);
            // The 10 was written to a; b has not been written to and still reads the default.
            EXPECT_EQ(Counter::shots, 3);
        }
        EXPECT_EQ(Counter::shots, 10);
    }
    EXPECT_EQ(engine::World::current(), &b->world) << "the scope restores the world before it";

    {
        engine::World::Scope inB(b->world);
        b.reset();  // destroyed inside a scope: the scope's end restores nothing stale
        EXPECT_EQ(engine::World::current(), &a.world);
        // This reads the value stored in a earlier, which shows that a itself has become current
        // and not just some empty store.
        EXPECT_EQ(Counter::shots, 10);
    }
    EXPECT_EQ(engine::World::current(), &a.world);
}

TEST(PerWorld, WithoutAWorldValuesLiveInTheThreadsDetachedStore) {
    // The test needs a thread with no live world, otherwise the reads below would go to that
    // world.
    ASSERT_EQ(engine::World::current(), nullptr);
    // Earlier code on this thread may have left detached values, and the default of 3 is visible
    // only in an empty store.
    engine::detail::detachedStore().clear();
    EXPECT_EQ(Counter::shots, 3);
    Counter::shots = 7;
    {
        TestWorld t;
        EXPECT_EQ(Counter::shots, 3) << "a world never sees the detached values";
    }
    EXPECT_EQ(Counter::shots, 7);
    // Takes the 7 away so that later tests on this thread start from the default again.
    engine::detail::detachedStore().clear();
}

TEST(PerWorld, AStaticEventReachesOnlyTheRaisingWorldsSubscribers) {
    TestWorld a;
    auto& inA = a.world.createObject("Counter").addComponent<Counter>();
    int lambdaInA = 0;
    // The key is a plain int and names no world, so the subscription goes to the current one; this
    // must therefore come before b is created.
    Counter::scored.add(&lambdaInA, [&](int points) { lambdaInA += points; });  // keyed in a
    TestWorld b;
    auto& inB = b.world.createObject("Counter").addComponent<Counter>();

    Counter::scored.raise(5);  // b is current
    EXPECT_EQ(inA.received, 0);
    EXPECT_EQ(lambdaInA, 0);
    EXPECT_EQ(inB.received, 5);
    {
        engine::World::Scope inWorldA(a.world);
        Counter::scored.raise(2);
        // These are a's own component and the lambda; b's subscriber is not counted.
        EXPECT_EQ(Counter::scored.listenerCount(), 2u);
    }
    EXPECT_EQ(inA.received, 2);
    EXPECT_EQ(lambdaInA, 2);
    EXPECT_EQ(inB.received, 5);

    // A component subscribes in its own world whichever world is current.
    Counter::scored.remove(&inA, &Counter::OnScored);
    // The removal was made while b was current, yet it took the component out of a, where only the
    // lambda remains; b keeps its one subscriber.
    EXPECT_EQ(Counter::scored.in(a.world).listenerCount(), 1u);
    EXPECT_EQ(Counter::scored.in(b.world).listenerCount(), 1u);
}

}  // namespace
