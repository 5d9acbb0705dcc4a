#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Drawing with straight alpha into a target cleared to transparent leaves premultiplied colours
// behind; a picture read back from one is turned back into straight alpha with this.
void unpremultiply(std::vector<std::uint8_t>& rgba);

} // namespace engine
