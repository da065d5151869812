/*
 * Drives coroutines and delayed calls through a test world whose clock the tests step by hand. A
 * component holds routines that count how often they get past their waits, so a test starts one,
 * advances seconds or frames and compares the counters. Covered are waits on scaled and real time,
 * the frame-by-frame schedule, the end of routines along with their owner, and delayed calls that
 * reach the template provider by name.
 */
#include <gtest/gtest.h>

#include "engine/core/template_provider.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// Each routine bumps its own counter just after its wait, so a counter still at zero means that
// wait has not ended. EveryFrame counts before its wait and so shows a step as soon as it is
// started.
class Waiter : public engine::Component {
    MINIGOLF_COMPONENT(Waiter)
public:
    int scaledDone = 0;
    int realDone = 0;
    int untilDone = 0;
    int frames = 0;
    bool flag = false;

    engine::Routine Scaled() {
        co_await engine::WaitForSeconds(1.0f);
        ++scaledDone;
    }
    engine::Routine Real() {
        co_await engine::WaitForSecondsRealtime(1.0f);
        ++realDone;
    }
    engine::Routine Until() {
        co_await engine::WaitUntil([this] { return flag; });
        ++untilDone;
    }
    engine::Routine EveryFrame() {
        for (;;) {
            ++frames;
            co_await engine::NextFrame();
        }
    }
};

TEST(Routines, RealTimeWaitsRunWhileTheGameIsFrozen) {
    TestWorld t;
    auto& w = t.world.createObject("W").addComponent<Waiter>();
    t.world.time().setTimeScale(0.0f);
    w.StartCoroutine(w.Scaled());
    w.StartCoroutine(w.Real());
    t.seconds(2.0);
    EXPECT_EQ(w.realDone, 1);
    EXPECT_EQ(w.scaledDone, 0) << "scaled waits never end at time scale 0";

    t.world.time().setTimeScale(1.0f);
    // The frozen two seconds must not count towards the scaled wait: 0.9 s is short of its 1.0 s,
    // and the next 0.2 s brings it to 1.1 s.
    t.seconds(0.9);
    EXPECT_EQ(w.scaledDone, 0);
    t.seconds(0.2);
    EXPECT_EQ(w.scaledDone, 1);
}

TEST(Routines, RunToFirstWaitThenOncePerFrameAndStopWithTheirOwner) {
    TestWorld t;
    auto& object = t.world.createObject("W");
    auto& w = object.addComponent<Waiter>();
    w.StartCoroutine(w.EveryFrame());
    EXPECT_EQ(w.frames, 1) << "a routine runs at once up to its first wait";
    // One count from the start plus one for each of three frames gives 4.
    t.frames(3);
    EXPECT_EQ(w.frames, 4);

    w.StartCoroutine(w.Until());
    t.frames(2);
    EXPECT_EQ(w.untilDone, 0);
    w.flag = true;
    t.frames(1);
    EXPECT_EQ(w.untilDone, 1);

    object.setActive(false);
    object.setActive(true);
    // Taken after reactivation, so the check also shows that switching the object back on does not
    // resume the old routine.
    int before = w.frames;
    t.frames(3);
    EXPECT_EQ(w.frames, before) << "deactivating the object stops its routines";

    // The earlier routine has stopped, so a new one is started to have something pending when the
    // object is destroyed. From here on w must not be touched.
    w.StartCoroutine(w.EveryFrame());
    t.world.destroy(object);
    t.frames(3);  // the routine's frame is freed with its owner; nothing runs on a dead object
    EXPECT_EQ(t.world.objectCount(), 0u);
}

TEST(Routines, DelayedCallsGoThroughTheInstalledMethodTable) {
    TestWorld t;
    struct Table : engine::TemplateProvider {
        int calls = 0;
        engine::GameObject* instantiate(engine::World&, std::string_view, engine::GameObject*, std::string*) override {
            return nullptr;
        }
        bool templateExists(std::string_view) override { return false; }
        bool prepareScene(std::string_view, std::string*) override { return false; }
        bool loadScene(engine::World&, std::string_view, std::string*) override { return false; }
        bool invokeMethod(engine::Component&, std::string_view method) override {
            if (method != "Ping") return false;
            ++calls;
            return true;
        }
    } table;
    t.world.setTemplateProvider(&table);
    auto& w = t.world.createObject("W").addComponent<Waiter>();
    w.Invoke("Ping", 2.0f);
    w.Invoke("Ping", 1.0f);
    w.CancelInvoke("Ping");
    w.Invoke("Ping", 2.0f);
    // Both calls made before the cancel must be gone. A surviving 1 s call would already show at
    // 1.9 s, and a surviving first 2 s call would make the count 2 at 2.1 s.
    t.seconds(1.9);
    EXPECT_EQ(table.calls, 0);
    t.seconds(0.2);
    EXPECT_EQ(table.calls, 1);
    // The table is declared after the world and so is destroyed first; detaching it keeps the
    // world from holding a dangling pointer.
    t.world.setTemplateProvider(nullptr);
}

}  // namespace
