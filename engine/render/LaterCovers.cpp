/*
 * Judges boxes by the pixel centres they hold, at half-unit coordinates, so a sliver between
 * centres counts as nothing drawn, and cuts boxes to covers and clips.
 */
#include "engine/render/LaterCovers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The first and last pixel centres from `from` to `to`, edges included.
struct Centres {
    double first;
    double last;
};

// From 0.6 to 2.4 both ends give 1.5, one centre; from 0.6 to 1.4 first is 1.5 and last 0.5, so
// first > last means none.
Centres centresIn(double from, double to) {
    return {std::ceil(from - 0.5) + 0.5, std::floor(to - 0.5) + 0.5};
}

} // namespace

bool holdsNoPixel(const Rect& box) {
    const Centres x = centresIn(box.getMinX(), box.getMaxX());
    const Centres y = centresIn(box.getMinY(), box.getMaxY());
    return x.first > x.last || y.first > y.last;
}

bool LaterCovers::hide(const Rect& box) const {
    const Centres x = centresIn(box.getMinX(), box.getMaxX());
    const Centres y = centresIn(box.getMinY(), box.getMaxY());
    // Hidden even with no covers at all.
    if (x.first > x.last || y.first > y.last)
        return true;
    for (std::size_t i = 0; i < count; ++i) {
        const Rect& cover = rects[i];
        // One cover must hold every centre by itself: two covering half each hide nothing. The
        // comparisons are strict, so a centre on a cover's edge stays shown.
        if (cover.getMinX() < x.first && x.last < cover.getMaxX() && cover.getMinY() < y.first &&
            y.last < cover.getMaxY())
            return true;
    }
    return false;
}

Rect overlap(const Rect& one, const Rect& other) {
    const float minX = std::max(one.getMinX(), other.getMinX());
    const float minY = std::max(one.getMinY(), other.getMinY());
    const float maxX = std::min(one.getMaxX(), other.getMaxX());
    const float maxY = std::min(one.getMaxY(), other.getMaxY());
    // Boxes apart would give a negative size; it becomes zero.
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

Rect throughClip(const Rect& box, const Rect& clip) {
    // Rounded outward, 1.3 to 4.2 becoming 1 to 5, so the result never falls short of the clip.
    const float left = std::floor(clip.getMinX()), bottom = std::floor(clip.getMinY());
    return overlap(box, {left, bottom, std::ceil(clip.getMaxX()) - left, std::ceil(clip.getMaxY()) - bottom});
}

} // namespace engine
