#include "assets/generator/Rasterizer.h"

#include "assets/generator/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace assetgen {
namespace {

constexpr int kSamples = 4; // per axis
// Beyond this distance from an edge (in pixels) a pixel is taken as wholly in or out.
constexpr double kEdgeBand = 2.0;
// Pixels are judged a tile at a time where they can be; the margin lies above any rounding of distances
// in pictures a few thousand pixels across.
constexpr int kTile = 8;
constexpr double kRoundingMargin = 1e-6;
// How far an edge pixel's samples lie from its centre at most.
constexpr double kSampleReach = 0.5 * (1.0 - 1.0 / kSamples) * 1.4142135623730951 + kRoundingMargin;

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

// The colour every sample shows when all their distances lie strictly between low and high, if one.
std::optional<const Rgba*> sharedColour(const Shape& shape, double low, double high, const Rgba& fill) {
    if (low >= 0)
        return nullptr;
    if (high > 0)
        return std::nullopt;
    if (!shape.outline || high <= -shape.outline->width)
        return shape.fill ? &fill : nullptr;
    if (low >= -shape.outline->width)
        return &shape.outline->colour;
    return std::nullopt;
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
    const ShapeDistance distance(shape);

    auto fillPixel = [&](int x, int y) {
        if (shape.fill)
            canvas.blend(x, y, paintAt(*shape.fill, paintBox, {x + 0.5, y + 0.5}), 1.0);
    };
    auto drawPixel = [&](int x, int y) {
        Point centre{x + 0.5, y + 0.5};
        double d = distance.at(centre);
        if (d > kEdgeBand)
            return;
        if (d < -(band + kEdgeBand)) {
            fillPixel(x, y);
            return;
        }
        Rgba fill = shape.fill ? paintAt(*shape.fill, paintBox, centre) : Rgba{};
        // Where all samples lie on one side of every edge, they all show one colour, known without them.
        const std::optional<const Rgba*> shared =
            distance.isSteady() ? sharedColour(shape, d - kSampleReach, d + kSampleReach, fill)
                                : std::nullopt;
        double sum[4] = {0, 0, 0, 0};
        for (int sy = 0; sy < kSamples; ++sy) {
            for (int sx = 0; sx < kSamples; ++sx) {
                const Rgba* colour =
                    shared ? *shared
                           : sampleColour(shape,
                                          distance.at({x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples}),
                                          fill);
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
    };

    // A steady distance at a tile's middle tells for all its pixels at once whether they are wholly out or
    // wholly in: they lie within `reach` of it.
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            const int tileWidth = std::min(kTile, x1 - tx);
            const int tileHeight = std::min(kTile, y1 - ty);
            bool inside = false;
            if (distance.isSteady()) {
                const double d = distance.at({tx + tileWidth / 2.0, ty + tileHeight / 2.0});
                const double reach =
                    std::hypot((tileWidth - 1) / 2.0, (tileHeight - 1) / 2.0) + kRoundingMargin;
                if (d - reach > kEdgeBand)
                    continue;
                inside = d + reach < -(band + kEdgeBand);
            }
            for (int y = ty; y < ty + tileHeight; ++y)
                for (int x = tx; x < tx + tileWidth; ++x) {
                    if (inside)
                        fillPixel(x, y);
                    else
                        drawPixel(x, y);
                }
        }
    }
}

} // namespace assetgen
