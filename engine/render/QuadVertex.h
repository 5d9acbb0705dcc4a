#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

// A corner of a drawn quad in the target's pixels, rows counted from the top, with its colour and its
// texture coordinate (0 to 1, first row = top; a backend that samples at pixels takes the draw's map
// instead). The layout is packed for vertex buffers: two floats, four bytes, two floats.
struct QuadVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};
static_assert(sizeof(QuadVertex) == 20, "vertex buffers take QuadVertex as it is");

} // namespace engine
