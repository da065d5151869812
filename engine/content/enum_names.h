#pragma once
// Names for an enum's values, shared by the content (a field may name a value) and by reports
// that print one. Specialise EnumNames with a static `values` array of {name, value}.
#include <utility>

namespace engine::content {

template <class E>
struct EnumNames;

// The name of a value; `fallback` for one the table does not list.
template <class E>
const char* enumName(E value, const char* fallback = "") {
    for (const auto& [name, listed] : EnumNames<E>::values)
        if (listed == value) return name;
    return fallback;
}

}  // namespace engine::content
