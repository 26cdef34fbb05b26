#pragma once
// std::from_chars for float and double, which the browser build's standard library lacks.
// Parsed by fast_float, with std::from_chars's results: a finite number too large for T is
// out of range and, like any failure, leaves the value as it was.
#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {

template <class T>
requires std::is_floating_point_v<T> std::from_chars_result FromChars(const char* first,
                                                                      const char* last, T& value) {
    T parsed{};
    const fast_float::from_chars_result read = fast_float::from_chars(first, last, parsed);
    std::from_chars_result result{read.ptr, read.ec};
    if (read.ec != std::errc()) return result;
    const bool spelledInfinity =
        std::any_of(first, read.ptr, [](char c) { return c == 'i' || c == 'I'; });
    if (std::isinf(parsed) && !spelledInfinity) {
        result.ec = std::errc::result_out_of_range;
        return result;
    }
    value = parsed;
    return result;
}

}  // namespace engine
