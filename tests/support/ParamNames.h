#pragma once

#include <cctype>
#include <string>

namespace velvira_test {

// A parameterised case's name for test listings, made from the text it tries: letters and digits kept,
// each run of anything else one '_' ("wait -1" gives "wait_1"); the case's index follows, so that two
// texts that differ only in punctuation still get names of their own.
inline std::string readableCaseName(const std::string& text, std::size_t index) {
    std::string name;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            name += static_cast<char>(c);
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() != '_')
        name += '_';
    return name + std::to_string(index);
}

} // namespace velvira_test
