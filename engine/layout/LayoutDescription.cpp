/*
 * Parses a layout in two passes over the same text. The first, through SyntaxCheck, builds nothing
 * and settles the syntax and the number of objects; only then is the JSON document built and
 * turned by readNode, recursively, into descriptions. The fields are read through the kFields
 * table, whose readers check type and range and call fail on a bad value. That throws a
 * LayoutError with the value's path, which parseLayout turns into the error text.
 */
#include "engine/layout/LayoutDescription.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

namespace engine {
namespace {

using Json = nlohmann::json;

// Not derived from std::exception, so a handler for that type would miss it; parseLayout catches
// it by its own type.
struct LayoutError {
    std::string where;
    std::string what;
};

// The root's path is empty and is shown as "/". As this never returns, a reader may end in a call
// to it without a return value.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw LayoutError{where.empty() ? "/" : where, what};
}

// Read in both directions: readType goes from name to type, layoutTypeName from type to name.
// kTypeChoice below spells the same names out for the messages, so a new type must be added to
// both.
constexpr struct {
    LayoutNodeType type;
    const char* name;
} kTypes[] = {
    {LayoutNodeType::Node, "node"},
    {LayoutNodeType::Sprite, "sprite"},
    {LayoutNodeType::Layer, "layer"},
    {LayoutNodeType::ColorLayer, "colorLayer"},
    {LayoutNodeType::ParticleSystem, "particleSystem"},
};

constexpr const char* kTypeChoice =
    "one of \"node\", \"sprite\", \"layer\", \"colorLayer\", \"particleSystem\"";

// A key as a JSON-pointer token.
std::string token(const std::string& key) {
    std::string out;
    for (char c : key) {
        // The tilde is escaped as well as the slash so that two keys cannot give the same token:
        // "a/b" becomes "a~1b", while "a~1b" becomes "a~01b".
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string at(const std::string& path, const std::string& key) {
    return path + "/" + token(key);
}

float readFloat(const Json& value, const std::string& where) {
    if (!value.is_number())
        fail(where, "must be a number");
    double d = value.get<double>();
    // Tested as a double, before the cast, because converting a value beyond float's range is
    // undefined: 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail(where, "is out of range");
    return static_cast<float>(d);
}

std::int64_t readWhole(const Json& value, const std::string& where, std::int64_t low, std::int64_t high,
                       const std::string& expected) {
    // The library's is_number_integer is also true for unsigned values, so this test must come
    // first: read as signed, 18446744073709551615 would become -1 and could pass the range.
    // Comparing with `high` as unsigned needs `high` to be zero or more, as it is for both
    // callers, and makes the cast back to signed exact. A number with a fraction part, even 3.0,
    // matches neither branch and is refused.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(high) && static_cast<std::int64_t>(u) >= low)
            return static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        auto i = value.get<std::int64_t>();
        if (i >= low && i <= high)
            return i;
    }
    fail(where, "must be " + expected);
}

int readInt(const Json& value, const std::string& where) {
    return static_cast<int>(readWhole(value, where, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max(), "a whole number"));
}

std::uint8_t readByte(const Json& value, const std::string& where) {
    return static_cast<std::uint8_t>(readWhole(value, where, 0, 255, "a whole number from 0 to 255"));
}

// Two numbers written as [a, b].
Vec2 readPair(const Json& value, const std::string& where, const char* shape) {
    if (!value.is_array() || value.size() != 2)
        fail(where, std::string("must be ") + shape);
    // Braces evaluate from left to right, so when both numbers are bad the error names the first,
    // such as "/position/0".
    return {readFloat(value[0], at(where, "0")), readFloat(value[1], at(where, "1"))};
}

bool readBool(const Json& value, const std::string& where) {
    if (!value.is_boolean())
        fail(where, "must be true or false");
    return value.get<bool>();
}

std::string readString(const Json& value, const std::string& where) {
    if (!value.is_string())
        fail(where, "must be a string");
    return value.get<std::string>();
}

Color3B readColor(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3)
        fail(where, "must be [r, g, b]");
    return {readByte(value[0], at(where, "0")), readByte(value[1], at(where, "1")),
            readByte(value[2], at(where, "2"))};
}

bool isSprite(LayoutNodeType t) {
    return t == LayoutNodeType::Sprite;
}
bool isParticleSystem(LayoutNodeType t) {
    return t == LayoutNodeType::ParticleSystem;
}
bool anyKind(LayoutNodeType) {
    return true;
}

// One key of the format: `allowed` tells which node types may carry it, and `read` checks the
// value and stores it in the description. The readers capture nothing, which lets them be plain
// function pointers.
struct Field {
    const char* key;
    bool (*allowed)(LayoutNodeType);
    const char* owners; // who may carry the field, for the message when another kind does
    void (*read)(const Json&, const std::string&, LayoutNodeDescription&);
};

// "type" and "children" have no row, since readNode handles them itself. "comment" must be a
// string but is not stored. "size" leaves `owners` empty because readField words its refusal
// separately; another row that refuses some type needs the text.
const Field kFields[] = {
    {"comment", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription&) { readString(v, w); }},
    {"name", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.name = readString(v, w); }},
    {"tag", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.tag = readInt(v, w); }},
    {"z", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.z = readInt(v, w); }},
    {"position", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) {
         d.position = readPair(v, w, "[x, y]");
     }},
    {"anchor", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) {
         d.anchor = readPair(v, w, "[x, y]");
     }},
    {"size", [](LayoutNodeType t) { return !isSprite(t); }, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) {
         Vec2 s = readPair(v, w, "[width, height]");
         d.size = Size(s.x, s.y);
     }},
    {"scale", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) {
         // A single number serves both axes: 0.5 is stored as (0.5, 0.5). A value that is neither
         // a number nor a pair fails in readPair, with a message that names both forms.
         if (v.is_number()) {
             float s = readFloat(v, w);
             d.scale = Vec2(s, s);
         } else {
             d.scale = readPair(v, w, "a number or [x, y]");
         }
     }},
    {"rotation", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.rotation = readFloat(v, w); }},
    {"visible", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.visible = readBool(v, w); }},
    {"opacity", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.opacity = readByte(v, w); }},
    {"color", anyKind, "",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.color = readColor(v, w); }},
    {"flipX", isSprite, "sprites",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.flipX = readBool(v, w); }},
    {"flipY", isSprite, "sprites",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.flipY = readBool(v, w); }},
    {"picture", isSprite, "sprites",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.picture = readString(v, w); }},
    {"particles", isParticleSystem, "particle systems",
     [](const Json& v, const std::string& w, LayoutNodeDescription& d) { d.particles = readString(v, w); }},
};

LayoutNodeType readType(const Json& node, const std::string& path) {
    auto it = node.find("type");
    // A missing type is reported at the node, as there is no value to point to; a wrong one is
    // reported at its own "/type" path.
    if (it == node.end())
        fail(path, std::string("missing \"type\" (") + kTypeChoice + ")");
    if (!it->is_string())
        fail(at(path, "type"), std::string("must be a string, ") + kTypeChoice);
    const auto& name = it->get_ref<const std::string&>();
    for (const auto& t : kTypes)
        if (name == t.name)
            return t.type;
    fail(at(path, "type"), "unknown node type \"" + name + "\", expected " + kTypeChoice);
}

// Checks the node's type before the value, so a misplaced field is reported as such even when its
// value is bad too. `d.type` must already be set. A key without a row ends the parse, so a
// misspelt field is not passed over.
void readField(const std::string& key, const Json& value, const std::string& where,
               LayoutNodeDescription& d) {
    for (const Field& field : kFields) {
        if (key != field.key)
            continue;
        if (!field.allowed(d.type)) {
            if (key == "size")
                fail(where, "a sprite takes its picture's size; remove \"size\"");
            fail(where,
                 "\"" + key + "\" belongs to " + field.owners + ", not to a " + layoutTypeName(d.type));
        }
        field.read(value, where, d);
        return;
    }
    fail(where, "unknown field \"" + key + "\"");
}

LayoutNodeDescription readNode(const Json& node, const std::string& path, int depth) {
    // The root is at depth 0, and a node at exactly kMaxLayoutDepth still passes. This bounds the
    // recursion here and, later, in whatever walks the description.
    if (depth > kMaxLayoutDepth)
        fail(path, "nodes nested deeper than " + std::to_string(kMaxLayoutDepth) + " levels");
    if (!node.is_object())
        fail(path, "a node must be a JSON object");
    LayoutNodeDescription d;
    d.path = path;
    // Must come before the loop: readField judges fields by the type, and the library's objects
    // are walked in key order, where "flipX" and "size" come ahead of "type".
    d.type = readType(node, path);
    for (const auto& [key, value] : node.items()) {
        std::string where = at(path, key);
        if (key == "type")
            continue;
        if (key != "children") {
            readField(key, value, where, d);
            continue;
        }
        if (!value.is_array())
            fail(where, "must be an array of nodes");
        // Each index becomes part of the child's path: the second child of the root's first child
        // is "/children/0/children/1".
        d.children.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            d.children.push_back(readNode(value[i], at(where, std::to_string(i)), depth + 1));
    }
    return d;
}

// Finds where the text stops being JSON, without building anything, and counts the nodes (the only
// objects of the format), stopping past kMaxLayoutNodes.
class SyntaxCheck : public nlohmann::json_sax<Json> {
  public:
    // For the handlers, true means go on; false ends the run and makes sax_parse return false.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // The object that goes past the limit ends the run at once, without a call to parse_error, so
    // parseLayout asks pastNodeBudget first to tell this refusal from bad syntax.
    bool start_object(std::size_t) override { return ++_objects <= kMaxLayoutNodes; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        _position = position;
        _message = ex.what();
        return false;
    }

    bool pastNodeBudget() const { return _objects > kMaxLayoutNodes; }
    std::size_t position() const { return _position; }
    // The library's text without its error-code prefix and its own position.
    std::string reason() const {
        std::string text = _message;
        if (auto close = text.find("] "); close != std::string::npos)
            text.erase(0, close + 2);
        if (text.starts_with("parse error"))
            if (auto colon = text.find(": "); colon != std::string::npos)
                text.erase(0, colon + 2);
        return text;
    }

  private:
    std::size_t _objects = 0;
    std::size_t _position = 0;
    std::string _message;
};

// "line L, column C" of the character at which the parser stopped (`position` counts characters read).
std::string lineAndColumn(const std::string& text, std::size_t position) {
    std::size_t index = position > 0 ? std::min(position, text.size() + 1) - 1 : 0;
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(index - lineStart + 1);
}

} // namespace

// A value that is not in the table gives "node", so the result is never null.
const char* layoutTypeName(LayoutNodeType type) {
    for (const auto& t : kTypes)
        if (t.type == type)
            return t.name;
    return "node";
}

// On success `error` is left as it was, so a caller must judge by the result and not by an empty
// text.
std::optional<LayoutNodeDescription> parseLayout(const std::string& text, const std::string& source,
                                                 std::string& error) {
    try {
        SyntaxCheck check;
        if (!Json::sax_parse(text, &check)) {
            if (check.pastNodeBudget())
                error = source + ": more than " + std::to_string(kMaxLayoutNodes) +
                        " nodes, the most a layout may hold: refused";
            else
                error = source + ": " + lineAndColumn(text, check.position()) +
                        ": malformed JSON: " + check.reason();
            return std::nullopt;
        }
        // The first pass has accepted this same text, so a syntax exception, which neither handler
        // below would catch, is not expected here. The node limit is settled by now as well,
        // before memory is spent on the document.
        return readNode(Json::parse(text), "", 0);
    } catch (const LayoutError& e) {
        error = source + ": " + e.where + ": " + e.what;
    } catch (const std::bad_alloc&) {
        error = source + ": too large to hold in memory: refused";
    }
    return std::nullopt;
}

} // namespace engine
