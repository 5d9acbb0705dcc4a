#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

// A rectangle of a picture's pixels: columns x to x + width - 1, rows y to y + height - 1 counted from
// the top row. Empty when it has no pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr PixelRect whole(int pictureWidth, int pictureHeight) {
        return {0, 0, pictureWidth, pictureHeight};
    }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr std::size_t area() const {
        return isEmpty() ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    // The smallest rectangle holding both.
    constexpr PixelRect united(const PixelRect& o) const {
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        const int left = std::min(x, o.x);
        const int top = std::min(y, o.y);
        return {left, top, std::max(x + width, o.x + o.width) - left,
                std::max(y + height, o.y + o.height) - top};
    }
    // The part inside a picture of that size.
    constexpr PixelRect clippedTo(int pictureWidth, int pictureHeight) const {
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + width, pictureWidth);
        const int bottom = std::min(y + height, pictureHeight);
        if (right <= left || bottom <= top)
            return {};
        return {left, top, right - left, bottom - top};
    }
    constexpr bool operator==(const PixelRect& o) const = default;
};

} // namespace engine
