#pragma once
// Multicast events: add, remove, raise. A subscriber that is an engine Object (a component) is
// dropped once it is destroyed. Handlers added or removed during a raise take effect at once:
// a removed handler is not called, an added one waits for the next raise.
//
// `Event` is the static event of a class: its subscribers belong to a world (a component's to
// the world it lives in, a keyed lambda's to the current world) and a raise reaches the
// current world's only. `LocalEvent` is an event member of one object (the world's own).
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/per_world.h"

namespace engine {

namespace detail {
struct SubscriberKey {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool operator==(const SubscriberKey& other) const {
        return owner == other.owner && std::memcmp(method, other.method, sizeof(method)) == 0;
    }
};
template <class M>
SubscriberKey makeKey(const void* owner, M method) {
    static_assert(sizeof(M) <= 2 * sizeof(void*));
    SubscriberKey key;
    key.owner = owner;
    std::memcpy(key.method, &method, sizeof(M));
    return key;
}
}  // namespace detail

template <class... Args>
class LocalEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Subscribes a member function; removing it needs the same object and method.
    template <class C>
    void add(C* owner, void (C::*method)(Args...)) {
        auto key = detail::makeKey(owner, method);
        if (contains(key)) return;
        std::weak_ptr<const void> life;
        if constexpr (std::is_base_of_v<Object, C>) life = owner->lifeToken();
        push(key, [owner, method](Args... args) { (owner->*method)(args...); }, std::move(life),
             std::is_base_of_v<Object, C>);
    }
    template <class C>
    void remove(C* owner, void (C::*method)(Args...)) {
        removeKey(detail::makeKey(owner, method));
    }

    // Subscribes a free handler under a caller-chosen key (for lambdas).
    void add(const void* key, Handler handler) {
        auto k = detail::makeKey(key, 0);
        if (contains(k)) return;
        push(k, std::move(handler), {}, false);
    }
    void remove(const void* key) { removeKey(detail::makeKey(key, 0)); }

    bool hasListeners() const {
        for (auto& s : subs_)
            if (alive(*s)) return true;
        return false;
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& s : subs_) n += alive(*s) ? 1 : 0;
        return n;
    }
    void clear() {
        for (auto& s : subs_) s->removed = true;
        subs_.clear();
    }

    // Calls every live subscriber; does nothing when nobody listens.
    void raise(Args... args) {
        if (subs_.empty()) return;
        auto snapshot = subs_;
        for (auto& s : snapshot)
            if (!s->removed && alive(*s)) s->handler(args...);
        std::erase_if(subs_, [](const auto& s) { return s->removed || (s->tracksLife && s->life.expired()); });
    }

private:
    struct Sub {
        detail::SubscriberKey key;
        Handler handler;
        std::weak_ptr<const void> life;
        bool tracksLife = false;
        bool removed = false;
    };
    static bool alive(const Sub& s) { return !s.removed && (!s.tracksLife || !s.life.expired()); }
    bool contains(const detail::SubscriberKey& key) const {
        for (auto& s : subs_)
            if (s->key == key && alive(*s)) return true;
        return false;
    }
    void push(detail::SubscriberKey key, Handler handler, std::weak_ptr<const void> life, bool tracksLife) {
        auto sub = std::make_shared<Sub>();
        sub->key = key;
        sub->handler = std::move(handler);
        sub->life = std::move(life);
        sub->tracksLife = tracksLife;
        subs_.push_back(std::move(sub));
    }
    void removeKey(const detail::SubscriberKey& key) {
        for (auto& s : subs_)
            if (s->key == key) s->removed = true;
        std::erase_if(subs_, [](const auto& s) { return s->removed; });
    }

    std::vector<std::shared_ptr<Sub>> subs_;
};

// The static event of a class over a subscriber list: the list of each world, found through
// PerWorld (a component's in the world it lives in, anything else's in the current world).
template <class List, class... Args>
class BasicEvent {
public:
    using Subscribers = List;
    using Handler = typename Subscribers::Handler;

    template <class C>
    void add(C* owner, void (C::*method)(Args...)) {
        subscribersOf(owner).add(owner, method);
    }
    template <class C>
    void remove(C* owner, void (C::*method)(Args...)) {
        subscribersOf(owner).remove(owner, method);
    }
    void add(const void* key, Handler handler) { subs_.value().add(key, std::move(handler)); }
    void remove(const void* key) { subs_.value().remove(key); }

    bool hasListeners() const { return subs_.value().hasListeners(); }
    std::size_t listenerCount() const { return subs_.value().listenerCount(); }
    void clear() { subs_.value().clear(); }
    void raise(Args... args) const { subs_.value().raise(args...); }
    // Who is subscribed now, and a raise for exactly them later (lists that offer it).
    auto keys() const { return subs_.value().keys(); }
    template <class Keys>
    void raiseFor(const Keys& keys, Args... args) const {
        subs_.value().raiseFor(keys, args...);
    }

    // The subscribers of a given world.
    Subscribers& in(World& world) { return subs_.in(world); }

private:
    template <class C>
    Subscribers& subscribersOf(C* owner) {
        if constexpr (std::is_base_of_v<Component, C>) return subs_.valueIn(detail::storeOf(*owner));
        else return subs_.value();
    }

    PerWorld<Subscribers> subs_;
};

template <class... Args>
using Event = BasicEvent<LocalEvent<Args...>, Args...>;

}  // namespace engine
