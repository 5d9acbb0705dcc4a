#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>

namespace engine {

// World rectangles that opaque drawing later in the frame paints, every pixel of them. What lies wholly
// under one of them cannot be seen and need not be drawn. Rows and columns of pixels have their centres
// at the halves of world units.
struct LaterCovers {
    const Rect* rects = nullptr;
    std::size_t count = 0;

    // Every pixel centre inside `box` lies strictly inside one of the covers (a box holding no centre
    // shows nothing, and is hidden).
    bool hide(const Rect& box) const;
};

// What of `box` a clip lets through, the clip widened to whole pixels as a scissor is.
Rect throughClip(const Rect& box, const Rect& clip);
// The overlap of two rectangles (empty, at no place in particular, when they do not meet).
Rect overlap(const Rect& one, const Rect& other);
// No pixel centre inside the box.
bool holdsNoPixel(const Rect& box);

} // namespace engine
