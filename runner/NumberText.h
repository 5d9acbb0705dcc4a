#pragma once

#include <charconv>
#include <string>

// The whole of `text` as a number of type T: no sign of '+', no spaces, nothing after it.
template <typename T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}
