#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

// The whole of `text` as a number of type T: no sign of '+', no spaces, nothing after it.
template <typename T> bool parseNumber(const std::string& text, T& out) {
#ifndef __cpp_lib_to_chars
    // A standard library without floating-point from_chars (the web build's): strtod and strtof read the
    // same numbers once what from_chars refuses is refused here (spaces, '+', hexadecimal).
    if constexpr (std::is_floating_point_v<T>) {
        const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
        if (text.size() <= digits || std::isspace(static_cast<unsigned char>(text[digits])) ||
            text[digits] == '+' || text[digits] == '-' ||
            (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] | 0x20) == 'x'))
            return false;
        char* end = nullptr;
        errno = 0;
        const T value =
            std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size() || errno == ERANGE)
            return false;
        out = value;
        return true;
    } else
#endif
    {
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, out);
        return error == std::errc() && at == end;
    }
}

// The shortest text that reads back as the same float.
inline std::string shortestText(float value) {
#ifdef __cpp_lib_to_chars
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
#else
    // Without floating-point to_chars: the fewest significant digits that read back exactly.
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    return text;
#endif
}
