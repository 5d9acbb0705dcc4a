#include "assets/generator/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {
namespace {

constexpr int kSamples = 4; // per axis
// Beyond this distance from an edge (in pixels) a pixel is taken as wholly in or out.
constexpr double kEdgeBand = 2.0;

struct Bounds {
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();

    void add(double x, double y, double margin) {
        left = std::min(left, x - margin);
        top = std::min(top, y - margin);
        right = std::max(right, x + margin);
        bottom = std::max(bottom, y + margin);
    }
};

// Signed distance from p to each kind of part: negative inside.
double distance(const Box& b, Point p) {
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
    return k1 > 0 ? k0 * (k0 - 1.0) / k1 : -std::min(e.radii.x, e.radii.y);
}

double segmentDistance(Point p, Point a, Point b) {
    double ex = b.x - a.x, ey = b.y - a.y;
    double wx = p.x - a.x, wy = p.y - a.y;
    double length2 = ex * ex + ey * ey;
    double t = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0, 1.0) : 0.0;
    double dx = wx - ex * t, dy = wy - ey * t;
    return std::sqrt(dx * dx + dy * dy);
}

double distance(const Capsule& c, Point p) {
    return segmentDistance(p, c.from, c.to) - c.halfWidth;
}

double distance(const Polygon& poly, Point p) {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    const std::size_t n = poly.points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Point a = poly.points[i], b = poly.points[j];
        nearest = std::min(nearest, segmentDistance(p, a, b));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

double distance(const Shape& shape, Point p) {
    double d = std::numeric_limits<double>::max();
    for (const Primitive& part : shape.parts)
        d = std::min(d, std::visit([&](const auto& primitive) { return distance(primitive, p); }, part));
    return d;
}

void addBounds(Bounds& bounds, const Primitive& part) {
    if (const auto* b = std::get_if<Box>(&part)) {
        bounds.add(b->centre.x - b->half.x, b->centre.y - b->half.y, 0);
        bounds.add(b->centre.x + b->half.x, b->centre.y + b->half.y, 0);
    } else if (const auto* e = std::get_if<Ellipse>(&part)) {
        bounds.add(e->centre.x - e->radii.x, e->centre.y - e->radii.y, 0);
        bounds.add(e->centre.x + e->radii.x, e->centre.y + e->radii.y, 0);
    } else if (const auto* c = std::get_if<Capsule>(&part)) {
        bounds.add(c->from.x, c->from.y, c->halfWidth);
        bounds.add(c->to.x, c->to.y, c->halfWidth);
    } else {
        for (Point q : std::get<Polygon>(part).points)
            bounds.add(q.x, q.y, 0);
    }
}

Rgba paintAt(const Paint& paint, const Bounds& box, Point p) {
    double w = box.right - box.left, h = box.bottom - box.top;
    double t = 0;
    switch (paint.kind) {
    case Paint::Kind::Solid:
        return paint.from;
    case Paint::Kind::Vertical:
        t = (p.y - box.top) / h;
        break;
    case Paint::Kind::Horizontal:
        t = (p.x - box.left) / w;
        break;
    case Paint::Kind::Radial: {
        double dx = p.x - (box.left + w / 2), dy = p.y - (box.top + h / 2);
        t = std::sqrt(dx * dx + dy * dy) / (std::max(w, h) / 2);
        break;
    }
    }
    return mix(paint.from, paint.to, std::clamp(t, 0.0, 1.0));
}

// What a sample at distance d shows: the outline band along the inside of the edge, else the fill.
const Rgba* sampleColour(const Shape& shape, double d, const Rgba& fill) {
    if (d > 0)
        return nullptr;
    if (shape.outline && d > -shape.outline->width)
        return &shape.outline->colour;
    return shape.fill ? &fill : nullptr;
}

} // namespace

void drawShape(Canvas& canvas, const Shape& shape) {
    Bounds paintBox;
    for (const Primitive& part : shape.parts)
        addBounds(paintBox, part);
    const int x0 = std::max(0, static_cast<int>(std::floor(paintBox.left - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(paintBox.top - 1)));
    const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(paintBox.right + 1)));
    const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(paintBox.bottom + 1)));
    const double band = shape.outline ? shape.outline->width : 0.0;

    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Point centre{x + 0.5, y + 0.5};
            double d = distance(shape, centre);
            if (d > kEdgeBand)
                continue;
            Rgba fill = shape.fill ? paintAt(*shape.fill, paintBox, centre) : Rgba{};
            if (d < -(band + kEdgeBand)) {
                if (shape.fill)
                    canvas.blend(x, y, fill, 1.0);
                continue;
            }
            double sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Point sample{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
                    const Rgba* colour = sampleColour(shape, distance(shape, sample), fill);
                    if (!colour)
                        continue;
                    sum[0] += colour->r * colour->a;
                    sum[1] += colour->g * colour->a;
                    sum[2] += colour->b * colour->a;
                    sum[3] += colour->a;
                }
            }
            for (double& channel : sum)
                channel /= kSamples * kSamples;
            canvas.blendPremultiplied(x, y, sum);
        }
    }
}

} // namespace assetgen
