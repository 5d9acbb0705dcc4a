#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

// A floating-point number read as from_chars reads it, through strtod or strtof: for a standard library
// without floating-point from_chars (the web build's). What from_chars refuses is refused first (spaces,
// a '+', hexadecimal).
template <typename T> bool parseFloatingWithStrtod(const std::string& text, T& out) {
    static_assert(std::is_floating_point_v<T>);
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= first || std::isspace(static_cast<unsigned char>(text[first])) || text[first] == '+' ||
        text[first] == '-' ||
        (text.size() > first + 1 && text[first] == '0' && (text[first + 1] | 0x20) == 'x'))
        return false;
    char* end = nullptr;
    errno = 0;
    const T value =
        std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE)
        return false;
    out = value;
    return true;
}

// The whole of `text` as a number of type T: no sign of '+', no spaces, nothing after it.
template <typename T> bool parseNumber(const std::string& text, T& out) {
#ifndef __cpp_lib_to_chars
    if constexpr (std::is_floating_point_v<T>)
        return parseFloatingWithStrtod(text, out);
    else
#endif
    {
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, out);
        return error == std::errc() && at == end;
    }
}

// The fewest significant digits that read back as the same float, through printf: for a standard library
// without floating-point to_chars.
inline std::string shortestTextWithPrintf(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    return text;
}

// The shortest text that reads back as the same float.
inline std::string shortestText(float value) {
#ifdef __cpp_lib_to_chars
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
#else
    return shortestTextWithPrintf(value);
#endif
}
