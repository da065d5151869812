#pragma once
// Decimal numbers from text, with std::from_chars's rules: no leading blank or '+', the whole
// of [first, last) is not required, out-of-range values leave `value` alone. The web
// toolchain's libc++ 14 has no floating-point from_chars; there strtod does the work.
#include <charconv>

namespace engine {

std::from_chars_result parseDouble(const char* first, const char* last, double& value);
// The strtod way, with the same rules: what parseDouble is where from_chars cannot do it.
std::from_chars_result parseDoubleByStrtod(const char* first, const char* last, double& value);

// The bits of a value as another type of the same size (std::bit_cast where the library has it).
template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace engine
