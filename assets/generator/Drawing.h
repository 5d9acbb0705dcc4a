#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace assetgen {

// Picture space: pixels, origin at the top-left corner, y down (the order of the picture's rows).
struct Point {
    double x = 0;
    double y = 0;
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

inline Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A solid colour, or a gradient across the bounding box of what it fills.
struct Paint {
    enum class Kind { Solid, Vertical, Horizontal, Radial };
    Kind kind = Kind::Solid;
    Rgba from;
    Rgba to;
};

struct Box {
    Point centre;
    Point half;
    double corner = 0;
};
struct Ellipse {
    Point centre;
    Point radii;
};
struct Polygon {
    std::vector<Point> points;
};
// A thick line with round ends.
struct Capsule {
    Point from;
    Point to;
    double halfWidth = 0;
};
using Primitive = std::variant<Box, Ellipse, Polygon, Capsule>;

struct Outline {
    Rgba colour;
    double width = 0;
};

// The union of its parts, filled and outlined as one outline (no seams between the parts).
struct Shape {
    std::vector<Primitive> parts;
    std::optional<Paint> fill;
    std::optional<Outline> outline;
};

// One line of text centred on a point; shrunk to maxWidth when wider. A backdrop is a pale
// rounded plate behind it, for labels over busy pictures.
struct TextItem {
    std::string text;
    Point centre;
    double size = 0;
    Rgba colour;
    std::optional<Outline> outline;
    double maxWidth = 0;
    bool backdrop = false;
};

using Drawable = std::variant<Shape, TextItem>;

} // namespace assetgen
