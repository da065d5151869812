/*
 * Reads a double from a character range and reports where the number ended, through
 * std::from_chars where the library has it for floating point, otherwise through strtod with
 * checks that narrow what strtod accepts.
 */
#include "engine/core/number_text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

std::from_chars_result parseDoubleByStrtod(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod also takes blanks, a '+' and hexadecimal; from_chars takes none of them.
    if (p == last || *p == '+' || *p == '-' || std::isspace(static_cast<unsigned char>(*p)))
        return {first, std::errc::invalid_argument};
    // strtod needs a terminator, which the range need not have.
    std::string text(first, last);
    // "-0x1F" is cut to "-0", so the result is minus zero and the end points at the 'x'.
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) text.resize(static_cast<std::size_t>(p - first) + 1);
    char* stop = nullptr;
    errno = 0;
    double parsed = std::strtod(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, std::errc::invalid_argument};
    const char* end = first + (stop - text.c_str());
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

std::from_chars_result parseDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return parseDoubleByStrtod(first, last, value);
#endif
}

}  // namespace engine
