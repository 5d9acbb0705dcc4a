#pragma once

#include "paint/RangeMask.h"

#include <algorithm>
#include <cstdint>

// The buffers and brush of one walk, read once through the surface's accessors.
struct PaintImages {
    std::uint8_t* init;
    int width;
    int height;
    const std::uint8_t* draw;
    std::int32_t drawLength;
    RangeMask range;
    int radius;

    // Rows count upward from the bottom edge: y = height is the first row of the buffer.
    std::int32_t indexOf(int x, int y) const { return 4 * (x + width * (height - y)); }

    // The last column of row y, at most lastX, that the draw image still has bytes for.
    int lastDrawnColumn(int y, int lastX) const {
        const std::int64_t pixelsInDraw = drawLength / 4;
        const std::int64_t rowStart = static_cast<std::int64_t>(width) * (height - y);
        return static_cast<int>(std::min<std::int64_t>(lastX, pixelsInDraw - rowStart - 1));
    }
};
