#include "engine/core/per_world.h"

#include "engine/core/check.h"

namespace engine {

namespace detail {

constinit thread_local PerWorldStore* currentStore = nullptr;

PerWorldStore& detachedStore() {
    thread_local PerWorldStore store;
    return store;
}

std::size_t nextPerWorldSlot() {
    static constinit std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

PerWorldStore::~PerWorldStore() { clear(); }

void PerWorldStore::clear() {
    // Newest first: a value made from another (a list of subscribers to a later event) goes
    // before what it was made from.
    while (!creationOrder_.empty()) {
        std::size_t slot = creationOrder_.back();
        creationOrder_.pop_back();
        MINIGOLF_CHECK(slot < slots_.size() && slots_[slot].value, "the creation order names only values held");
        Slot taken = slots_[slot];
        slots_[slot] = {};
        taken.destroy(taken.value);
    }
    if constexpr (kChecks)
        for (const Slot& slot : slots_) MINIGOLF_CHECK(!slot.value, "a cleared store holds no value");
}

void PerWorldStore::adopt(std::size_t slot, void* value, void (*destroy)(void*)) {
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    MINIGOLF_CHECK(!slots_[slot].value, "a world creates each PerWorld value once (the old one would leak)");
    slots_[slot] = {value, destroy};
    creationOrder_.push_back(slot);
}

}  // namespace engine
