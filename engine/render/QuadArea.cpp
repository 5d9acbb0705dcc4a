/*
 * Cuts a quad down to a box one side at a time and measures what is left with the shoelace
 * formula. The cuts run left, right, top, bottom, each reading the polygon the one before wrote,
 * so two buffers swap roles and the final polygon ends in the first.
 */
#include "engine/render/QuadArea.h"

#include <cmath>

namespace engine {
namespace {

struct Point {
    double x;
    double y;
};

// One step of Sutherland–Hodgman: the part of the polygon where inside(point) holds, `cross` giving where
// an edge meets the line.
template <typename Inside, typename Cross>
int clipAgainst(const Point* in, int count, Point* out, Inside inside, Cross cross) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Point& from = in[i];
        const Point& to = in[(i + 1) % count];
        const bool fromIn = inside(from), toIn = inside(to);
        // An edge going out keeps its start and then the crossing; one coming in adds only the
        // crossing, as its end is kept on the next turn.
        if (fromIn)
            out[kept++] = from;
        if (fromIn != toIn)
            out[kept++] = cross(from, to);
    }
    return kept;
}

// Called only for edges whose ends lie on different sides of the line, so b.x differs from a.x and
// the divisor is not zero.
Point atX(const Point& a, const Point& b, double x) {
    const double t = (x - a.x) / (b.x - a.x);
    return {x, a.y + (b.y - a.y) * t};
}

Point atY(const Point& a, const Point& b, double y) {
    const double t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y};
}

} // namespace

double clippedQuadArea(const QuadVertex* corners, const PixelBounds& bounds) {
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return 0;
    // Each of the four cuts adds a corner at most.
    Point a[8], b[8];
    for (int i = 0; i < 4; ++i)
        a[i] = {corners[i].position.x, corners[i].position.y};
    int count = 4;
    count = clipAgainst(
        a, count, b, [&](const Point& p) { return p.x >= bounds.left; },
        [&](const Point& p, const Point& q) { return atX(p, q, bounds.left); });
    count = clipAgainst(
        b, count, a, [&](const Point& p) { return p.x <= bounds.right; },
        [&](const Point& p, const Point& q) { return atX(p, q, bounds.right); });
    count = clipAgainst(
        a, count, b, [&](const Point& p) { return p.y >= bounds.top; },
        [&](const Point& p, const Point& q) { return atY(p, q, bounds.top); });
    count = clipAgainst(
        b, count, a, [&](const Point& p) { return p.y <= bounds.bottom; },
        [&](const Point& p, const Point& q) { return atY(p, q, bounds.bottom); });
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const Point& p = a[i];
        const Point& q = a[(i + 1) % count];
        // The sum's sign follows the winding, hence the absolute value below. A 2 by 3 box sums to
        // 12, an area of 6.
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2;
}

} // namespace engine
