#pragma once
// std::atomic<std::shared_ptr<T>>'s load and compare-and-swap. The web toolchain's libc++ 14
// lacks that specialization; there the older free functions on a plain shared_ptr do the work.
#include <atomic>
#include <memory>

namespace engine {

#if defined(__cpp_lib_atomic_shared_ptr)

template <class T>
class AtomicSharedPtr {
public:
    explicit AtomicSharedPtr(std::shared_ptr<T> value) : value_(std::move(value)) {}
    std::shared_ptr<T> load() const { return value_.load(); }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return value_.compare_exchange_weak(expected, std::move(desired));
    }

private:
    std::atomic<std::shared_ptr<T>> value_;
};

#else

template <class T>
class AtomicSharedPtr {
public:
    explicit AtomicSharedPtr(std::shared_ptr<T> value) : value_(std::move(value)) {}
    std::shared_ptr<T> load() const { return std::atomic_load(&value_); }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return std::atomic_compare_exchange_weak(&value_, &expected, std::move(desired));
    }

private:
    std::shared_ptr<T> value_;
};

#endif

}  // namespace engine
