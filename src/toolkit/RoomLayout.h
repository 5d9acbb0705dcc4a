#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// Look-ups in a room's layouts. A node the layout should hold but does not is warned about, naming
// the layout and the node, and comes back null so the caller skips what needed it.
namespace RoomLayout {

// The direct child; null without a warning when the parent itself is missing (it was warned about).
engine::Node* child(engine::Node* parent, const char* name, const char* layout);
engine::Sprite* sprite(engine::Node* parent, const char* name, const char* layout);
// Anywhere below root.
engine::Node* seek(engine::Node* root, const std::string& name, const char* layout);

} // namespace RoomLayout
