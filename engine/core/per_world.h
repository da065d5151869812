#pragma once
// Game state that reads like a static member but belongs to one world: every world holds its
// own copy of each `PerWorld` value, created from the declared default on first use, so two
// worlds in one process never share a ball, a counter or an instance pointer.
//
//   static inline engine::PerWorld<int> totalShots{0};
//   totalShots -= 1;              // the current world's value
//   totalShots.in(world) = 3;     // a named world's value
//
// Access goes to the current world of the thread (see World::current()); without one it goes
// to the thread's detached store, which lives as long as the thread. Declare PerWorld values
// with static storage: slots are numbered once and never reused. A PerWorld cannot be copied,
// so `auto left = totalShots;` does not compile; `int left = totalShots;` takes the value.
#include <atomic>
#include <concepts>
#include <type_traits>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class World;
class Component;

// The values of every PerWorld for one world, by slot number.
class PerWorldStore {
public:
    PerWorldStore() = default;
    ~PerWorldStore();
    PerWorldStore(const PerWorldStore&) = delete;
    PerWorldStore& operator=(const PerWorldStore&) = delete;

    void* find(std::size_t slot) const { return slot < slots_.size() ? slots_[slot].value : nullptr; }

    // Copies the initial value (an atomic's loaded value), or default-constructs what cannot
    // be copied.
    template <class T>
    T& create(std::size_t slot, const T& initial) {
        T* value = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) value = new T(initial);
        else if constexpr (requires { T(initial.load()); }) value = new T(initial.load());
        else value = new T();
        adopt(slot, value, [](void* v) { delete static_cast<T*>(v); });
        return *value;
    }

    // Drops every value, newest first, as if the world had just been made.
    void clear();

private:
    struct Slot {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    void adopt(std::size_t slot, void* value, void (*destroy)(void*));

    std::vector<Slot> slots_;
    std::vector<std::size_t> creationOrder_;
};

namespace detail {
// The current world's store on this thread; null without a current world.
extern constinit thread_local PerWorldStore* currentStore;
PerWorldStore& detachedStore();
inline PerWorldStore& activeStore() { return currentStore ? *currentStore : detachedStore(); }
std::size_t nextPerWorldSlot();
// The store of the world the component lives in (the active one while it is unattached).
PerWorldStore& storeOf(const Component& component);
PerWorldStore& storeOf(World& world);
}  // namespace detail

template <class T>
class PerWorld {
public:
    PerWorld() = default;
    explicit PerWorld(T initial) : initial_(std::move(initial)) {}
    // For what cannot be moved (an atomic): built from the value it holds.
    template <class U>
        requires(!std::is_move_constructible_v<T>) && std::constructible_from<T, U>
    explicit PerWorld(U initial) : initial_(std::move(initial)) {}
    PerWorld(const PerWorld&) = delete;
    // Assigns the value, as between two plain statics.
    PerWorld& operator=(const PerWorld& other) {
        value() = other.value();
        return *this;
    }

    // The current world's value.
    T& value() const { return valueIn(detail::activeStore()); }
    // The value of a given world, whichever world is current.
    T& in(World& world) const { return valueIn(detail::storeOf(world)); }
    T& valueIn(PerWorldStore& store) const {
        if (void* found = store.find(slot_)) return *static_cast<T*>(found);
        return store.create(slot_, initial_);
    }
    const T& initial() const { return initial_; }

    operator T&() const { return value(); }

    template <class U>
        requires(!std::same_as<std::remove_cvref_t<U>, PerWorld>) && requires(T& t, U&& u) { t = std::forward<U>(u); }
    PerWorld& operator=(U&& v) {
        value() = std::forward<U>(v);
        return *this;
    }
    template <class U>
    PerWorld& operator+=(const U& v) requires requires(T& t) { t += v; } { value() += v; return *this; }
    template <class U>
    PerWorld& operator-=(const U& v) requires requires(T& t) { t -= v; } { value() -= v; return *this; }
    template <class U>
    PerWorld& operator*=(const U& v) requires requires(T& t) { t *= v; } { value() *= v; return *this; }
    template <class U>
    PerWorld& operator/=(const U& v) requires requires(T& t) { t /= v; } { value() /= v; return *this; }
    T& operator++() requires requires(T& t) { ++t; } { return ++value(); }
    T& operator--() requires requires(T& t) { --t; } { return --value(); }
    T operator++(int) requires requires(T& t) { t++; } { return value()++; }
    T operator--(int) requires requires(T& t) { t--; } { return value()--; }

    template <class U>
        requires(!std::same_as<U, PerWorld>) && requires(const T& t, const U& u) { t == u; }
    friend bool operator==(const PerWorld& a, const U& b) {
        return a.value() == b;
    }

    // Forwarding for references and pointers held per world (Ref<T>, T*).
    T& operator->() const
        requires requires(T& t) { t.operator->(); } || std::is_pointer_v<T>
    {
        return value();
    }
    decltype(auto) operator*() const
        requires requires(T& t) { *t; }
    {
        return *value();
    }
    // Calls a callable held per world (a std::function callback).
    template <class... Args>
    decltype(auto) operator()(Args&&... args) const
        requires std::invocable<T&, Args...>
    {
        return value()(std::forward<Args>(args)...);
    }
    auto get() const
        requires requires(T& t) { t.get(); }
    {
        return value().get();
    }
    // Forwarding for atomics held per world: a worker thread that writes one captures the
    // world's value with `in(world)` on the main thread, since it has no current world.
    auto load() const
        requires requires(T& t) { t.load(); }
    {
        return value().load();
    }
    template <class U>
    void store(U&& v) const
        requires requires(T& t) { t.store(std::forward<U>(v)); }
    {
        value().store(std::forward<U>(v));
    }
    template <class U>
    auto exchange(U&& v) const
        requires requires(T& t) { t.exchange(std::forward<U>(v)); }
    {
        return value().exchange(std::forward<U>(v));
    }
    void reset()
        requires requires(T& t) { t.reset(); }
    {
        value().reset();
    }
    explicit operator bool() const
        requires std::is_class_v<T> && std::is_constructible_v<bool, T&>
    {
        return static_cast<bool>(value());
    }

private:
    T initial_{};
    std::size_t slot_ = detail::nextPerWorldSlot();
};

}  // namespace engine
