#include "paint/RectSpans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The largest k with k * k <= value, for value >= 0.
std::int64_t integerSquareRoot(std::int64_t value) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

} // namespace

// Row 0 lies past the end of the buffer and column width would wrap onto the next row: neither is
// ever painted.
RectSpans::RectSpans(const DrawRect& rect, const PaintImages& images)
    : _rect(rect), _images(images), _firstRow(std::max(rect.minY, 1)),
      _lastRow(std::min(rect.maxY, images.height)), _firstColumn(std::max(rect.minX, 0)),
      _lastColumn(std::min(rect.maxX, images.width - 1)) {}

bool RectSpans::columns(int y, int& firstX, int& lastX) {
    std::int64_t first = _firstColumn;
    std::int64_t last = _images.lastDrawnColumn(y, _lastColumn);
    if (_rect.isCircle) {
        // (x - cx)^2 < r^2 - (y - cy)^2, in 64 bits so that far-off centres cannot overflow.
        const std::int64_t dy = static_cast<std::int64_t>(y) - _rect.centerY;
        const std::int64_t room = static_cast<std::int64_t>(_images.radius) * _images.radius - dy * dy;
        if (room <= 0) {
            _halfWidth = -1;
            return false;
        }
        const std::int64_t halfWidth = circleHalfWidth(room);
        first = std::max<std::int64_t>(first, _rect.centerX - halfWidth);
        last = std::min<std::int64_t>(last, _rect.centerX + halfWidth);
    }
    if (first > last)
        return false;
    firstX = static_cast<int>(first);
    lastX = static_cast<int>(last);
    return true;
}

// Rows come in order and neighbouring rows' half widths differ little: stepping from the last one is
// cheaper than a square root per row.
std::int64_t RectSpans::circleHalfWidth(std::int64_t room) {
    if (_halfWidth < 0)
        _halfWidth = integerSquareRoot(room - 1);
    while (_halfWidth * _halfWidth >= room)
        --_halfWidth;
    while ((_halfWidth + 1) * (_halfWidth + 1) < room)
        ++_halfWidth;
    return _halfWidth;
}
