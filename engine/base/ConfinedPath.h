#pragma once

#include <string>

namespace engine {

// True when `name` is a relative path that stays inside the folder it is taken from: not empty, not
// absolute, and no ".." among its parts. Asset names and the files a script writes are held to it, so
// that a pack or a script someone sent cannot reach files elsewhere.
bool staysInside(const std::string& name);

} // namespace engine
