/*
 * Computes signed distances from a point to a shape: negative inside, positive outside, 0 on the
 * edge. at() takes the least value over the parts, which joins them into a union; with no parts it
 * gives the largest double, so every point is outside.
 */
#include "assets/generator/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {
namespace {

double distance(const Box& b, Point p) {
    // Measures to a box shrunk by the corner radius, then subtracts the radius, which rounds the
    // corners. With half sizes 10, corner 2 and a point 13 right of the centre, qx = 5 and the
    // result is 5 - 2 = 3.
    double qx = std::abs(p.x - b.centre.x) - b.half.x + b.corner;
    double qy = std::abs(p.y - b.centre.y) - b.half.y + b.corner;
    double ox = std::max(qx, 0.0);
    double oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - b.corner;
}

double distance(const Ellipse& e, Point p) {
    double dx = p.x - e.centre.x;
    double dy = p.y - e.centre.y;
    if (e.radii.x == e.radii.y)
        return std::sqrt(dx * dx + dy * dy) - e.radii.x;
    // First-order estimate: exact on the ellipse, close near it, right in sign everywhere.
    double ux = dx / e.radii.x, uy = dy / e.radii.y;
    double vx = ux / e.radii.x, vy = uy / e.radii.y;
    double k0 = std::sqrt(ux * ux + uy * uy);
    double k1 = std::sqrt(vx * vx + vy * vy);
    // At the centre k0 and k1 are both 0, so the shorter radius is used, negated.
    return k1 > 0 ? k0 * (k0 - 1.0) / k1 : -std::min(e.radii.x, e.radii.y);
}

double squaredSegmentDistance(Point p, Point a, Point b) {
    double ex = b.x - a.x, ey = b.y - a.y;
    double wx = p.x - a.x, wy = p.y - a.y;
    double length2 = ex * ex + ey * ey;
    // Clamping keeps the nearest point on the segment; equal ends give t = 0, the distance to a
    // point.
    double t = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0, 1.0) : 0.0;
    double dx = wx - ex * t, dy = wy - ey * t;
    return dx * dx + dy * dy;
}

double distance(const Capsule& c, Point p) {
    return std::sqrt(squaredSegmentDistance(p, c.from, c.to)) - c.halfWidth;
}

// The square root rounds monotonically, so the root of the nearest square is the nearest root.
double distance(const Polygon& poly, Point p) {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    const std::size_t n = poly.points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Point a = poly.points[i], b = poly.points[j];
        nearest = std::min(nearest, squaredSegmentDistance(p, a, b));
        // Each edge crossed to the right of p flips the side. The first test also excludes level
        // edges, so b.y - a.y is never 0 in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    nearest = std::sqrt(nearest);
    return inside ? -nearest : nearest;
}

} // namespace

ShapeDistance::ShapeDistance(const Shape& shape) : _shape(shape) {
    // The other distances change by no more than the point moves, and a minimum keeps that
    // property. The estimate for unequal radii need not, so one such ellipse clears the flag for
    // the whole shape.
    for (const Primitive& part : shape.parts)
        if (const auto* e = std::get_if<Ellipse>(&part); e && e->radii.x != e->radii.y)
            _steady = false;
}

double ShapeDistance::at(Point p) const {
    double d = std::numeric_limits<double>::max();
    for (const Primitive& part : _shape.parts)
        d = std::min(d, std::visit([&](const auto& primitive) { return distance(primitive, p); }, part));
    return d;
}

} // namespace assetgen
