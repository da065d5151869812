#pragma once
// Internal invariants: what the engine's own logic keeps true whatever the content, the save or
// the player do (an index inside its list, a list without gaps after compaction). A broken one
// is a fault in our code, never bad input, which gets its log line and is dropped instead.
//
//   MINIGOLF_CHECK(slot < slots_.size(), "a value is created in its own slot");
//
// On in the checked and fuzz builds (MINIGOLF_CHECKS, set by -DMINIGOLF_SANITIZE,
// -DMINIGOLF_FUZZ or -DMINIGOLF_CHECKS): a failed check prints the file, the line, the
// condition and the note to stderr and aborts, so a test or a fuzzer stops at the broken logic
// rather than at a crash further on. Off elsewhere: the condition is compiled but never run.
// A check that needs a loop goes under `if constexpr (engine::kChecks)`.

namespace engine {

#ifdef MINIGOLF_CHECKS
inline constexpr bool kChecks = true;
#else
inline constexpr bool kChecks = false;
#endif

namespace detail {
[[noreturn]] void checkFailed(const char* file, int line, const char* condition, const char* note);
}  // namespace detail

}  // namespace engine

#ifdef MINIGOLF_CHECKS
#define MINIGOLF_CHECK(condition, note) \
    ((condition) ? void(0) : ::engine::detail::checkFailed(__FILE__, __LINE__, #condition, note))
#else
#define MINIGOLF_CHECK(condition, note) ((void)(false && (condition)), (void)(note))
#endif
