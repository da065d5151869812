#pragma once
// An event that any thread may subscribe to or raise: the subscriber list is an immutable
// snapshot swapped in with a compare-and-swap, so a raise never blocks an add.
// `PerWorldConcurrentEvent` is the static event of a class over it: one list per world, as
// `Event`, whose raise calls the subscribers of the moment it starts.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/atomic_shared_ptr.h"
#include "engine/core/event.h"

namespace engine {

template <class... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Starts with an empty list instead of null, so readers can dereference without a check.
    ConcurrentEvent() : subs_(std::make_shared<const List>()) {}

    template <class C>
    void add(C* owner, void (C::*method)(Args...)) {
        std::weak_ptr<const void> life;
        if constexpr (std::is_base_of_v<Object, C>) life = owner->lifeToken();
        update([&](List& list) {
            auto key = detail::makeKey(owner, method);
            for (auto& s : list)
                if (s.key == key) return;
            list.push_back({key, [owner, method](Args... args) { (owner->*method)(args...); }, life,
                            std::is_base_of_v<Object, C>});
        });
    }
    template <class C>
    void remove(C* owner, void (C::*method)(Args...)) {
        auto key = detail::makeKey(owner, method);
        update([&](List& list) { std::erase_if(list, [&](const Sub& s) { return s.key == key; }); });
    }
    void add(const void* key, Handler handler) {
        auto k = detail::makeKey(key, 0);
        update([&](List& list) {
            for (auto& s : list)
                if (s.key == k) return;
            // Copies the handler instead of moving it, because update may run this change more
            // than once.
            list.push_back({k, handler, {}, false});
        });
    }
    void remove(const void* key) {
        auto k = detail::makeKey(key, 0);
        update([&](List& list) { std::erase_if(list, [&](const Sub& s) { return s.key == k; }); });
    }

    bool hasListeners() const {
        auto list = subs_.load();
        for (auto& s : *list)
            if (!s.tracksLife || !s.life.expired()) return true;
        return false;
    }

    std::size_t listenerCount() const {
        auto list = subs_.load();
        std::size_t n = 0;
        for (auto& s : *list) n += !s.tracksLife || !s.life.expired() ? 1 : 0;
        return n;
    }

    // Who is subscribed now, to raise for exactly them later.
    using Keys = std::vector<detail::SubscriberKey>;
    Keys keys() const {
        Keys out;
        for (auto& s : *subs_.load())
            if (!s.tracksLife || !s.life.expired()) out.push_back(s.key);
        return out;
    }
    // Calls the live subscribers among `keys` only.
    void raiseFor(const Keys& keys, Args... args) const {
        auto list = subs_.load();
        for (auto& s : *list)
            if ((!s.tracksLife || !s.life.expired()) && std::find(keys.begin(), keys.end(), s.key) != keys.end())
                s.handler(args...);
    }

    // Handlers run on the calling thread. One removed after the list was loaded can still be
    // called by this raise.
    void raise(Args... args) const {
        auto list = subs_.load();
        for (auto& s : *list)
            if (!s.tracksLife || !s.life.expired()) s.handler(args...);
    }

private:
    struct Sub {
        detail::SubscriberKey key;
        Handler handler;
        std::weak_ptr<const void> life;
        // A default weak_ptr also counts as expired, so this flag tells an owner without a life
        // token from a destroyed one.
        bool tracksLife = false;
    };
    using List = std::vector<Sub>;

    template <class F>
    void update(F&& change) {
        auto current = subs_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            std::erase_if(*next, [](const Sub& s) { return s.tracksLife && s.life.expired(); });
            change(*next);
            std::shared_ptr<const List> desired = std::move(next);
            // On failure this reloads current, and the loop reapplies the change to a fresh copy,
            // so no other thread's update is lost.
            if (subs_.compare_exchange_weak(current, desired)) return;
        }
    }

    AtomicSharedPtr<const List> subs_;
};

template <class... Args>
using PerWorldConcurrentEvent = BasicEvent<ConcurrentEvent<Args...>, Args...>;

}  // namespace engine
