/*
 * Turns one JSON shape entry into the drawables that make it. parseShape picks a builder by the
 * entry's "type"; the builder reads its fields, works out the geometry and hands the parts to
 * painted, which adds the entry's own fill and outline. Composed shapes append further shapes
 * whose colours are fixed, read from the entry or mixed from the main one. Bad input goes to fail,
 * and the code after each such check relies on fail not returning.
 */
#include "assets/generator/ShapeParser.h"

#include "assets/generator/TurnMath.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace assetgen {
namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.23, 0.16, 0.16, 1};

// Both ends get the same colour, so code that reads only "from", as mainColour does, is right for
// solid paints too.
Paint solid(const Rgba& colour) {
    return {Paint::Kind::Solid, colour, colour};
}

// The x, y, width and height of "box", checked.
struct Frame {
    double x, y, w, h;
    // Maps fractions of the box to coordinates: in the box [10, 20, 100, 50], at(0.5, 0.6) is (60,
    // 50).
    Point at(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
};

Frame readFrame(const JsonFields& entry) {
    const nlohmann::json& value = entry.at("box");
    bool shaped = value.is_array() && value.size() == 4;
    // Testing "shaped" first keeps the loop from indexing a value that is not an array of four.
    for (std::size_t i = 0; shaped && i < 4; ++i)
        shaped = value[i].is_number();
    if (!shaped)
        entry.fail("\"box\" must be [x, y, width, height]");
    Frame frame{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
                value[3].get<double>()};
    if (!(frame.w > 0 && frame.h > 0))
        entry.fail("\"box\" must have a width and height greater than 0");
    return frame;
}

// Takes two opposite corners as fractions of the frame and gives a centre and half sizes. In the
// box [10, 20, 100, 50], the fractions 0, 0.3, 1, 1 span (10, 35) to (110, 70), so the centre is
// (60, 52.5) and the half sizes are 50 and 17.5. "corner" is a length, not a fraction.
Box boxIn(const Frame& f, double fx0, double fy0, double fx1, double fy1, double corner) {
    Point a = f.at(fx0, fy0);
    Point b = f.at(fx1, fy1);
    return {{(a.x + b.x) / 2, (a.y + b.y) / 2}, {(b.x - a.x) / 2, (b.y - a.y) / 2}, corner};
}

std::optional<Outline> readOutline(const JsonFields& entry) {
    if (!entry.has("outline"))
        return std::nullopt;
    // The longer place makes errors inside the outline name it as well as the entry.
    JsonFields outline(entry.at("outline"), entry.place() + ": \"outline\"");
    return Outline{outline.colour("color"), outline.positive("width")};
}

// The entry's own paint and outline on the given parts; at least one of the two is needed.
Shape painted(const JsonFields& entry, std::vector<Primitive> parts) {
    Shape shape{std::move(parts), std::nullopt, readOutline(entry)};
    if (entry.has("fill"))
        shape.fill = parsePaint(entry.at("fill"), entry.place() + ": \"fill\"");
    // mainColour depends on this check: it reads the outline whenever there is no fill.
    if (!shape.fill && !shape.outline)
        entry.fail("needs a \"fill\" or an \"outline\"");
    return shape;
}

// For a gradient this is its first colour. Call it only on a shape from painted, since one with
// neither fill nor outline would dereference an empty optional.
Rgba mainColour(const Shape& shape) {
    return shape.fill ? shape.fill->from : shape.outline->colour;
}

Ellipse readEllipse(const JsonFields& entry) {
    Point centre = entry.point("center");
    const nlohmann::json& radius = entry.at("radius");
    // A single number makes a circle; otherwise "radius" is read as a pair, one radius for each
    // axis.
    if (radius.is_number()) {
        double r = entry.positive("radius");
        return {centre, {r, r}};
    }
    Point radii = entry.point("radius");
    if (!(radii.x > 0 && radii.y > 0))
        entry.fail("\"radius\" must be greater than 0");
    return {centre, radii};
}

std::vector<Drawable> rect(const JsonFields& entry) {
    Frame f = readFrame(entry);
    double corner = entry.number("radius", 0);
    // A larger corner would not fit: a box of 100 by 40 allows a radius up to 20.
    if (corner < 0 || corner > std::min(f.w, f.h) / 2)
        entry.fail("\"radius\" must be between 0 and half the box's smaller side");
    return {painted(entry, {boxIn(f, 0, 0, 1, 1, corner)})};
}

std::vector<Drawable> ellipse(const JsonFields& entry) {
    return {painted(entry, {readEllipse(entry)})};
}

std::vector<Drawable> polygon(const JsonFields& entry) {
    const nlohmann::json& value = entry.at("points");
    if (!value.is_array() || value.size() < 3)
        entry.fail("\"points\" must list at least 3 points");
    Polygon poly;
    for (const nlohmann::json& p : value) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            entry.fail("\"points\" must hold [x, y] pairs");
        poly.points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    return {painted(entry, {poly})};
}

std::vector<Drawable> line(const JsonFields& entry) {
    // The capsule takes half the width, its reach to either side of the line.
    return {painted(entry, {Capsule{entry.point("from"), entry.point("to"), entry.positive("width") / 2}})};
}

std::vector<Drawable> star(const JsonFields& entry) {
    Point c = entry.point("center");
    double outer = entry.positive("radius");
    // "inner" is a fraction of the outer radius, not a length: a radius of 100 with the default
    // gives 45.
    double inner = outer * entry.positive("inner", 0.45);
    double count = entry.positive("points", 5);
    if (count < 3 || count != std::floor(count))
        entry.fail("\"points\" must be a whole number of at least 3");
    Polygon poly;
    // Each point of the star needs a tip and a notch, so 5 points make 10 corners. Even corners
    // lie on the outer radius and odd ones on the inner; corner 1 of 10 is an inner one, a tenth
    // of a turn on.
    const int corners = static_cast<int>(count) * 2;
    for (int i = 0; i < corners; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        double turn = static_cast<double>(i) / corners; // the first point straight up
        poly.points.push_back({c.x + r * sinTurns(turn), c.y - r * cosTurns(turn)});
    }
    return {painted(entry, {poly})};
}

std::vector<Drawable> arrow(const JsonFields& entry) {
    Point from = entry.point("from");
    Point to = entry.point("to");
    double width = entry.positive("width");
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    double length = std::sqrt(dx * dx + dy * dy);
    // The direction below divides by the length, so it must not be zero.
    if (!(length > 0))
        entry.fail("\"from\" and \"to\" must differ");
    // The head is two widths long but takes at most 60% of the arrow, so a short arrow keeps some
    // shaft. With width 10, a length of 100 gives a head of 20, and a length of 20 gives 12.
    double head = std::min(width * 2.0, length * 0.6);
    double ux = dx / length, uy = dy / length; // along
    double nx = -uy, ny = ux;                  // across
    // Turns a distance along the arrow and one across it into a point, so the corners can be
    // listed as if the arrow lay flat.
    auto at = [&](double along, double across) {
        return Point{from.x + ux * along + nx * across, from.y + uy * along + ny * across};
    };
    double neck = length - head;
    // The corners go round the outline in order: one side of the shaft, the head, then back along
    // the other side. The head is 2.5 widths across.
    Polygon poly{{at(0, -width / 2), at(neck, -width / 2), at(neck, -width * 1.25), at(length, 0),
                  at(neck, width * 1.25), at(neck, width / 2), at(0, width / 2)}};
    return {painted(entry, {poly})};
}

// A square on its corner and two circles on its upper sides, centred on "center", "size" wide.
std::vector<Drawable> heart(const JsonFields& entry) {
    Point c = entry.point("center");
    const double root2 = std::sqrt(2.0);
    // Each circle reaches h/2 + h/√2 sideways from the centre, so the full width is h × (1 + √2),
    // which must equal "size". A size of 100 gives h = 41.42 and r = 29.29.
    double h = entry.positive("size") / (1 + root2); // half the square's diagonal
    double r = h / root2;
    // The height runs from the circles' top to the square's lower corner, measured from the
    // square's centre. For size 100 that is -50 to 41.42, so the shift is 4.29 and both ends lie
    // 45.71 from c.
    double top = -h / 2 - r;
    double shift = -(top + h) / 2; // centres the heart's height on c
    double cy = c.y + shift;
    Polygon square{{{c.x, cy - h}, {c.x + h, cy}, {c.x, cy + h}, {c.x - h, cy}}};
    // The centre is the middle of the square's upper left side and r is half that side, so the
    // circle meets both ends of it.
    Ellipse left{{c.x - h / 2, cy - h / 2}, {r, r}};
    Ellipse right{{c.x + h / 2, cy - h / 2}, {r, r}};
    return {painted(entry, {square, left, right})};
}

// A body with shoulders, a neck and a cap of colour "cap", with a shine on the body.
std::vector<Drawable> bottle(const JsonFields& entry) {
    Frame f = readFrame(entry);
    double round = std::min(f.w, f.h) * 0.12;
    // The neck reaches down to 0.34 while the body starts at 0.3; the overlap joins them, and
    // being in one shape they share one fill and outline.
    Shape body = painted(entry, {boxIn(f, 0, 0.3, 1, 1, round), boxIn(f, 0.3, 0.16, 0.7, 0.34, 0)});
    // The cap ends at 0.18, just below the neck's top at 0.16, so no gap shows. It borrows the
    // body's outline, if there is one.
    Shape cap{{boxIn(f, 0.22, 0, 0.78, 0.18, round * 0.5)}, solid(entry.colour("cap")), body.outline};
    // The corner is half the shine's width, which rounds its ends fully.
    Shape shine{{boxIn(f, 0.12, 0.38, 0.24, 0.85, f.w * 0.06)}, solid({1, 1, 1, 0.45}), std::nullopt};
    return {body, cap, shine};
}

// A round powder puff: a soft body, a paler middle and a ribbon loop on top.
std::vector<Drawable> puff(const JsonFields& entry) {
    Frame f = readFrame(entry);
    Shape body = painted(entry, {Ellipse{f.at(0.5, 0.6), {f.w / 2, f.h * 0.4}}});
    Rgba colour = mainColour(body);
    Shape middle{
        {Ellipse{f.at(0.5, 0.6), {f.w * 0.3, f.h * 0.22}}}, solid(mix(colour, kWhite, 0.45)), std::nullopt};
    // With no fill the ribbon is an open loop. Its line is 4% of the width but at least 1.5: a
    // width of 20 would give 0.8 and gets 1.5.
    Shape ribbon{{Ellipse{f.at(0.5, 0.14), {f.w * 0.14, f.h * 0.12}}},
                 std::nullopt,
                 Outline{mix(colour, kInk, 0.5), std::max(1.5, f.w * 0.04)}};
    // Back to front: the loop's lower end, at 0.26 of the height, lies behind the body, which
    // starts at 0.2.
    return {ribbon, body, middle};
}

// A cartoon girl's face: skin oval, eyes with a highlight, rosy cheeks and a smile.
std::vector<Drawable> face(const JsonFields& entry) {
    Frame f = readFrame(entry);
    Shape skin = painted(entry, {Ellipse{f.at(0.5, 0.5), {f.w / 2, f.h / 2}}});
    std::vector<Drawable> parts{skin};
    for (double side : {0.33, 0.67}) {
        parts.push_back(
            Shape{{Ellipse{f.at(side, 0.45), {f.w * 0.07, f.h * 0.09}}}, solid(kInk), std::nullopt});
        // The highlight moves to the same side in both eyes, unlike the cheeks below, which move
        // outwards to 0.26 and 0.74.
        parts.push_back(Shape{
            {Ellipse{f.at(side + 0.02, 0.42), {f.w * 0.025, f.h * 0.03}}}, solid(kWhite), std::nullopt});
        parts.push_back(
            Shape{{Ellipse{f.at(side + (side < 0.5 ? -0.07 : 0.07), 0.6), {f.w * 0.08, f.h * 0.05}}},
                  solid({1, 0.45, 0.55, 0.5}),
                  std::nullopt});
    }
    // Two strokes meet at a middle point lower than their outer ends, as y grows downwards, and so
    // form the smile.
    parts.push_back(Shape{{Capsule{f.at(0.42, 0.7), f.at(0.5, 0.74), f.w * 0.02},
                           Capsule{f.at(0.5, 0.74), f.at(0.58, 0.7), f.w * 0.02}},
                          solid({0.85, 0.29, 0.42, 1}),
                          std::nullopt});
    return parts;
}

std::vector<Drawable> text(const JsonFields& entry) {
    // The default maxWidth is so large that it sets no practical limit. The final false turns the
    // backdrop off.
    TextItem item{entry.text("text"),
                  entry.point("center"),
                  entry.positive("size"),
                  entry.colour("color"),
                  readOutline(entry),
                  entry.positive("maxWidth", 1e9),
                  false};
    return {item};
}

using Builder = std::function<std::vector<Drawable>(const JsonFields&)>;
// The table is built on the first call and then kept. A new shape type needs a builder and a row
// here.
const std::map<std::string, Builder>& builders() {
    static const std::map<std::string, Builder> table{
        {"rect", rect}, {"ellipse", ellipse}, {"polygon", polygon}, {"line", line},
        {"star", star}, {"arrow", arrow},     {"heart", heart},     {"bottle", bottle},
        {"puff", puff}, {"face", face},       {"text", text}};
    return table;
}

} // namespace

// A string is a solid colour; anything else is read as an object with a "gradient" of exactly two
// colours. A missing "direction" means vertical.
Paint parsePaint(const nlohmann::json& value, const std::string& place) {
    if (value.is_string())
        return solid(parseColour(value, place));
    JsonFields fields(value, place);
    const nlohmann::json& stops = fields.at("gradient");
    if (!stops.is_array() || stops.size() != 2)
        fields.fail("\"gradient\" must be [from, to]");
    static const std::map<std::string, Paint::Kind> directions{{"vertical", Paint::Kind::Vertical},
                                                               {"horizontal", Paint::Kind::Horizontal},
                                                               {"radial", Paint::Kind::Radial}};
    auto direction = directions.find(fields.text("direction", "vertical"));
    if (direction == directions.end())
        fields.fail("\"direction\" must be \"vertical\", \"horizontal\" or \"radial\"");
    return {direction->second, parseColour(stops[0], place + ": \"gradient\""),
            parseColour(stops[1], place + ": \"gradient\"")};
}

std::vector<Drawable> parseShape(const JsonFields& entry) {
    std::string type = entry.text("type");
    auto builder = builders().find(type);
    if (builder == builders().end())
        entry.fail("unknown shape type \"" + type + "\"");
    return builder->second(entry);
}

} // namespace assetgen
