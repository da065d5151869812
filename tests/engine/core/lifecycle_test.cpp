/*
 * Pins down when component hooks run, by having Recorder components append their id and hook name
 * to one shared journal that the tests compare with an exact sequence. The fixture empties the
 * journal before each test, and tests clear it again between phases so that each expectation
 * covers one phase only. Frames are advanced by hand through TestWorld, which makes starts,
 * updates and delayed destruction repeatable. Spawner and Counter cover changes made during an
 * update pass and the number of fixed steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// Shared by all Recorders in the process, so the entries show the order across components and not
// just within one.
std::vector<std::string> journal;

class Recorder : public engine::Component {
    MINIGOLF_COMPONENT(Recorder)
public:
    std::string id = "r";
    // Read in Awake, so it has an effect only if it is set before Awake runs, which takes a
    // ConstructionScope around addComponent.
    bool destroySelfInAwake = false;
    void Awake() override {
        journal.push_back(id + ".Awake");
        if (destroySelfInAwake) world().destroy(gameObject());
    }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

struct Lifecycle : ::testing::Test {
    TestWorld t;
    void SetUp() override { journal.clear(); }
};

TEST_F(Lifecycle, RunsHooksInFrameOrderAndDestroysAtFrameEnd) {
    auto& object = t.world.createObject("A");
    auto& r = object.addComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();

    // 0.02 s of a 1/60 s frame is not yet due; the second frame runs one fixed step.
    t.frames(2);
    // Start comes once, ahead of the first Update, and a due fixed step runs before Update in its
    // frame. Two frames add up to 0.033 s, enough for one step of 0.02 s but not for two.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate",
                                                 "r.Update", "r.LateUpdate"}));
    journal.clear();

    // A Ref turns false once its target is destroyed, so it can be tested afterwards, when the
    // plain reference r must no longer be used.
    engine::Ref<Recorder> ref(&r);
    t.world.destroy(object);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    t.frames(1);
    EXPECT_FALSE(ref);
    // Only the tail is checked, because the object may still be updated in its last frame before
    // the two closing hooks run.
    EXPECT_EQ(journal.back(), "r.OnDestroy");
    EXPECT_EQ(journal[journal.size() - 2], "r.OnDisable");
}

TEST_F(Lifecycle, DuplicateDestroyedInItsOwnAwakeNeverEnablesOrStarts) {
    auto& doomed = t.world.createObject("Doomed");
    {
        // As a template does: fields are set before Awake.
        engine::World::ConstructionScope scope(t.world);
        auto& d = doomed.addComponent<Recorder>();
        // The scope holds Awake back until it closes; without it Awake would already have run
        // inside addComponent, with the default id and without the self-destruction.
        d.id = "d";
        d.destroySelfInAwake = true;
    }
    t.frames(3);
    // OnDisable is missing as well: it pairs with OnEnable, which never ran.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake", "d.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationAndDeactivationDisables) {
    auto& parent = t.world.createObject("Parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent alone and never had a moment in which to wake.
    parent.setActive(false);
    auto& child = t.world.createObject("Child", &parent);
    auto& r = child.addComponent<Recorder>();
    EXPECT_TRUE(journal.empty()) << "no Awake while the parent is inactive";
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t.frames(1);
    journal.clear();

    parent.setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
    journal.clear();
    t.frames(3);
    EXPECT_TRUE(journal.empty()) << "an inactive object gets no updates";

    // Disabling the component while its object is inactive adds no second OnDisable; the empty
    // journal below covers this step and the activation together.
    r.setEnabled(false);
    parent.setActive(true);
    EXPECT_TRUE(journal.empty()) << "a disabled component stays quiet when its object wakes";
    r.setEnabled(true);
    // Only OnEnable is repeated; Awake ran at the first activation and does not run again.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable"}));
}

class Spawner : public engine::Component {
    MINIGOLF_COMPONENT(Spawner)
public:
    int spawned = 0;
    void Update() override {
        // Destroying others and creating objects in the middle of the update pass.
        for (auto* other : world().findObjectsOfType<Recorder>()) world().destroy(other->gameObject());
        // The counter rises every frame, so objects are spawned in frames 1 to 3 and none after
        // that. Each one is destroyed by the next frame's sweep, the third in frame 4, so five
        // frames are enough to leave no Recorder.
        if (spawned++ < 3) world().createObject("Spawned").addComponent<Recorder>().id = "s";
    }
};

TEST_F(Lifecycle, DestroyAndCreateDuringIterationAreSafe) {
    for (const char* name : {"R0", "R1", "R2", "R3", "R4"}) t.world.createObject(name).addComponent<Recorder>();
    t.world.createObject("Spawner").addComponent<Spawner>();
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (auto* r : t.world.findObjectsOfType<Recorder>()) refs.emplace_back(&r->gameObject());
    t.frames(5);
    for (auto& ref : refs) EXPECT_FALSE(ref);
    EXPECT_EQ(t.world.findObjectsOfType<Recorder>().size(), 0u);
    // The Spawner's own object is the one left.
    EXPECT_EQ(t.world.objectCount(), 1u);
}

TEST_F(Lifecycle, FailedSceneLoadKeepsTheCurrentScene) {
    auto& kept = t.world.createObject("Kept");
    // Taken before the failed load, so it would turn false if the load had torn down the current
    // scene first.
    engine::Ref<engine::GameObject> ref(&kept);
    engine::log::Capture log;
    EXPECT_FALSE(t.world.loadSceneNow("Nowhere"));  // no content library installed
    EXPECT_TRUE(ref);
    EXPECT_TRUE(log.contains("Cannot load scene \"Nowhere\""));
}

struct Counter : engine::Component {
    MINIGOLF_COMPONENT(Counter)
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST(Time, FixedStepsFollowScaledTimeWithCappedCatchUp) {
    TestWorld t;
    auto& c = t.world.createObject("C").addComponent<Counter>();
    t.frames(60);  // one second
    // 60 frames of 1/60 s make 1 s, which holds 50 steps of 0.02 s.
    EXPECT_EQ(c.fixed, 50);

    // A zero scale stops deltaTime and the fixed steps, while unscaled time keeps running.
    t.world.time().setTimeScale(0.0f);
    t.frames(60);
    EXPECT_EQ(c.fixed, 50);
    EXPECT_FLOAT_EQ(t.world.time().deltaTime(), 0.0f);
    EXPECT_GT(t.world.time().unscaledDeltaTime(), 0.0f);

    t.world.time().setTimeScale(1.0f);
    c.fixed = 0;
    t.frames(1, 5.0);  // a 5 s hitch counts as a third of a second, capped at 8 steps
    // A third of a second would hold 16 whole steps of 0.02 s, so it is the cap of 8 that decides
    // here.
    EXPECT_EQ(c.fixed, 8);
    // Unscaled time counts the paused second and the whole hitch: 1 + 1 + 5 = 7.
    EXPECT_NEAR(t.world.time().unscaledTime(), 7.0, 1e-6);
}

}  // namespace
