#pragma once

#include "paint/DrawTypes.h"
#include "paint/PaintImages.h"

#include <cstdint>

// The pixels of a queued rectangle that a walk processes, row by row as runs of columns: inside the
// picture (columns 0 to width - 1, rows 1 to height), strictly inside the brush circle for circle
// rectangles, and only where the draw image has bytes.
class RectSpans {
  public:
    RectSpans(const DrawRect& rect, const PaintImages& images);

    int firstRow() const { return _firstRow; }
    int lastRow() const { return _lastRow; }
    // False when row y has nothing to process. Fastest when asked for the rows in order.
    bool columns(int y, int& firstX, int& lastX);

  private:
    // The largest h with h * h < room (room > 0).
    std::int64_t circleHalfWidth(std::int64_t room);

    const DrawRect& _rect;
    const PaintImages& _images;
    int _firstRow;
    int _lastRow;
    int _firstColumn;
    int _lastColumn;
    std::int64_t _halfWidth = -1; // of the last circle row asked for; -1 when unknown
};
