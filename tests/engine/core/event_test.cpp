/*
 * Exercises the ways callbacks are reached: a static event that Listener components subscribe to,
 * an event that eight threads use at once, and a dispatcher that the frame loop drains. A Listener
 * sums what it receives and can unsubscribe another from inside its own callback, which is how a
 * removal in the middle of a raise is produced. Raising calls subscribers directly, while
 * destroyed objects and posted work take effect only once a frame has run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/concurrent_event.h"
#include "engine/core/dispatcher.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Listener : engine::Component {
    MINIGOLF_COMPONENT(Listener)
public:
    static inline engine::Event<int> changed;
    int total = 0;
    // Null makes the callback a plain adder; when set, the removal runs while raise is still going
    // through its subscribers.
    Listener* removeOther = nullptr;
    void OnChanged(int v) {
        total += v;
        if (removeOther) changed.remove(removeOther, &Listener::OnChanged);
    }
};

TEST(Events, AddRemoveDuringRaiseAndDestroyedSubscribers) {
    TestWorld t;
    auto& a = t.world.createObject("A").addComponent<Listener>();
    auto& b = t.world.createObject("B").addComponent<Listener>();
    EXPECT_FALSE(Listener::changed.hasListeners());
    Listener::changed.raise(1);  // nobody listens: nothing happens

    Listener::changed.add(&a, &Listener::OnChanged);
    Listener::changed.add(&a, &Listener::OnChanged);  // a second add of the same pair is ignored
    Listener::changed.add(&b, &Listener::OnChanged);
    a.removeOther = &b;  // a removes b in the middle of the raise: b is not called
    Listener::changed.raise(5);
    // The total is 5 and not 10 because the pair added twice is called once.
    EXPECT_EQ(a.total, 5);
    EXPECT_EQ(b.total, 0);
    EXPECT_EQ(Listener::changed.listenerCount(), 1u);

    int lateCalls = 0;
    Listener::changed.add(&lateCalls, [&](int) {
        Listener::changed.add(&t, [&](int) { ++lateCalls; });  // added during a raise: waits
    });
    Listener::changed.raise(1);
    EXPECT_EQ(lateCalls, 0);
    // With the adder gone, the next raise cannot subscribe the inner lambda again; a and the
    // lambda keyed by &t remain.
    Listener::changed.remove(&lateCalls);

    t.world.destroy(a.gameObject());
    t.frames(1);
    Listener::changed.raise(1);  // the destroyed subscriber is dropped, not called
    EXPECT_EQ(lateCalls, 1);
    Listener::changed.remove(&t);
    EXPECT_FALSE(Listener::changed.hasListeners());
}

TEST(Events, ConcurrentEventAcceptsSubscribersFromManyThreads) {
    engine::ConcurrentEvent<> event;
    std::atomic<int> calls{0};
    // The element addresses serve as subscriber keys, so the vector gets its full size before any
    // thread starts and is never resized.
    std::vector<int> keys(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            event.add(&keys[static_cast<std::size_t>(i)], [&] { ++calls; });
            event.raise();
        });
    for (auto& th : threads) th.join();
    // How many calls the threads' own raises made depends on their timing, so counting restarts
    // after the joins, when all eight subscriptions are in.
    calls = 0;
    event.raise();
    EXPECT_EQ(calls.load(), 8);
    event.remove(&keys[0]);
    calls = 0;
    event.raise();
    EXPECT_EQ(calls.load(), 7);
}

TEST(Dispatcher, WorkFromOtherThreadsRunsOnTheNextFrame) {
    TestWorld t;
    std::thread::id ran;
    std::thread worker([&] { t.world.dispatcher().post([&] { ran = std::this_thread::get_id(); }); });
    worker.join();
    // A default-constructed id belongs to no thread, so this shows that the posted work has not
    // run yet, although the worker has finished.
    EXPECT_EQ(ran, std::thread::id());
    t.frames(1);
    EXPECT_EQ(ran, std::this_thread::get_id());
}

}  // namespace
