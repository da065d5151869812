#pragma once
// std::coroutine_handle and the standard awaitables. The web toolchain's libc++ 14 still keeps
// them under std::experimental; they are brought into std there so the engine names one set.
#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
