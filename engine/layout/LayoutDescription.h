#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class LayoutNodeType { Node, Sprite, Layer, ColorLayer, ParticleSystem };

// One node of a layout file as it is written. A field left out keeps the engine's default for the kind.
struct LayoutNodeDescription {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string path; // where the node stands in the file, as a JSON pointer ("" for the root)
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<int> z;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation; // degrees, clockwise
    std::optional<bool> visible;
    std::optional<std::uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<bool> flipX;
    std::optional<bool> flipY;
    std::optional<std::string> picture;          // sprites
    std::optional<std::string> particles;        // particle systems
    std::vector<LayoutNodeDescription> children; // in file order
};

// Nodes nested deeper than this are refused: real layouts are a few levels deep.
inline constexpr int kMaxLayoutDepth = 64;
// A layout of more nodes is refused before any is built: real layouts hold a few hundred, and each node
// costs some hundreds of bytes once parsed and built.
inline constexpr std::size_t kMaxLayoutNodes = 4096;

// Reads the text of a layout file. On bad input gives nothing and sets `error` to a line naming
// `source` and the place in the file ("line 3, column 7" for malformed JSON, a JSON pointer such as
// "/children/2/scale" for a bad field).
std::optional<LayoutNodeDescription> parseLayout(const std::string& text, const std::string& source,
                                                 std::string& error);

// The name a layout file uses for a node type ("colorLayer").
const char* layoutTypeName(LayoutNodeType type);

} // namespace engine
