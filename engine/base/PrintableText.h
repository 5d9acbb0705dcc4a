#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from files and scripts made safe to print, log and write into JSON: well-formed UTF-8 is kept,
// while bytes that are not UTF-8 and control characters other than tab and newline (a NUL among them)
// become the four characters \xNN.
std::string printableText(std::string_view text);

} // namespace engine
