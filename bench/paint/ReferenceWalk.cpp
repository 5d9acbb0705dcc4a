/*
 * Visits the pixels of each rectangle one at a time, drops those outside the picture or the
 * circle, and hands the rest to the rule for the draw type. The rules write straight into `init`,
 * so where circles overlap a later one works on what an earlier one left. Each reports whether it
 * wrote a byte, and run() gathers that into its result.
 */
#include "ReferenceWalk.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Rows are counted from the top while y counts upwards: in a picture 4 wide and 3 high, (1, 3)
// gives byte 4 in the first row, and (1, 0) gives 52, past the 48 bytes.
int byteIndex(const engine::Image& image, int x, int y) {
    return 4 * (x + image.getWidth() * (image.getHeight() - y));
}

bool inBuffer(const engine::Image& image, int index) {
    return index < static_cast<int>(image.getDataLen());
}

// Goes through a 32-bit integer to drop the fraction and then keep the low eight bits: 140.6 gives
// 140, and 256 would wrap to 0.
std::uint8_t lowByteOfTruncation(float value) {
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(value));
}

} // namespace

bool ReferenceWalk::run(DRAWTYPE type, const std::vector<DrawRect>& rects, engine::Image& init,
                        const engine::Image& draw, const engine::Image* range, int radius) {
    const Surface surface{init, draw, range, radius};
    const int w = init.getWidth();
    const int h = init.getHeight();
    bool dirty = false;
    for (const DrawRect& rect : rects) {
        for (int x = rect.minX; x <= rect.maxX; ++x) {
            for (int y = rect.minY; y <= rect.maxY; ++y) {
                // y == h is let through because it is the top row; y == 0 passes here too, but its
                // index lies past the end and the pixel rules turn it away.
                if (x < 0 || x >= w || y < 0 || y > h)
                    continue;
                if (rect.isCircle &&
                    !((x - rect.centerX) * (x - rect.centerX) + (y - rect.centerY) * (y - rect.centerY) <
                      radius * radius))
                    continue;
                bool wrote = false;
                if (type == DRAW_COPY)
                    wrote = copyPixel(surface, x, y);
                else if (type == DRAW_COVER)
                    wrote = coverPixel(surface, rect, x, y);
                else if (type == DRAW_CLEAR)
                    wrote = clearPixel(surface, x, y);
                dirty = dirty || wrote;
            }
        }
    }
    return dirty;
}

// Without a mask, or where the mask does not reach, painting is allowed; only an alpha of 0
// forbids it. A mask of another height can give a negative index, hence the test for j < 0.
bool ReferenceWalk::isRange(const Surface& surface, int x, int y) {
    if (!surface.range)
        return true;
    const int j = byteIndex(*surface.range, x, y);
    if (j < 0 || !inBuffer(*surface.range, j))
        return true;
    return surface.range->getData()[j + 3] != 0;
}

// The mask is not asked here. Old 101 and source 200 give 60.6 + 80 = 140.6, stored as 140.
bool ReferenceWalk::clearPixel(const Surface& surface, int x, int y) {
    const int i = byteIndex(surface.init, x, y);
    if (!inBuffer(surface.init, i))
        return false;
    bool wrote = false;
    for (int k = 0; k < 4; ++k) {
        if (!inBuffer(surface.draw, i + k))
            continue;
        const float old = surface.init.getData()[i + k];
        const float src = surface.draw.getData()[i + k];
        surface.init.getData()[i + k] = lowByteOfTruncation(0.6f * old + 0.4f * src);
        wrote = true;
    }
    return wrote;
}

// The source's share falls in a straight line from 0.2 at the centre to 0 at the radius. With
// radius 50 and d = 25 it is 0.1, so old 101 and source 200 give 110.9, stored as 110.
bool ReferenceWalk::coverPixel(const Surface& surface, const DrawRect& rect, int x, int y) {
    if (surface.radius <= 0 || !isRange(surface, x, y))
        return false;
    // The distance is cut to whole pixels: 3 across and 3 up is 4.24, so d is 4.
    int d = 0;
    if (x == rect.centerX)
        d = std::abs(y - rect.centerY);
    else if (y == rect.centerY)
        d = std::abs(x - rect.centerX);
    else
        d = static_cast<int>(std::pow(static_cast<double>((x - rect.centerX) * (x - rect.centerX) +
                                                          (y - rect.centerY) * (y - rect.centerY)),
                                      0.5));
    const int i = byteIndex(surface.init, x, y);
    if (!inBuffer(surface.init, i))
        return false;
    const float w = (static_cast<float>(surface.radius - d) / static_cast<float>(surface.radius)) * 0.2f;
    const float t = 1.0f - w;
    bool wrote = false;
    for (int k = 0; k < 4; ++k) {
        if (!inBuffer(surface.draw, i + k))
            continue;
        const float old = surface.init.getData()[i + k];
        const float src = surface.draw.getData()[i + k];
        surface.init.getData()[i + k] = lowByteOfTruncation(old * t + src * w);
        wrote = true;
    }
    return wrote;
}

bool ReferenceWalk::copyPixel(const Surface& surface, int x, int y) {
    if (!isRange(surface, x, y))
        return false;
    const int i = byteIndex(surface.init, x, y);
    if (!inBuffer(surface.init, i))
        return false;
    bool wrote = false;
    for (int k = 0; k < 4; ++k) {
        if (!inBuffer(surface.draw, i + k))
            continue;
        surface.init.getData()[i + k] = surface.draw.getData()[i + k];
        wrote = true;
    }
    return wrote;
}
