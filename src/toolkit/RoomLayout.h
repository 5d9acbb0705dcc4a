#pragma once

#include "engine/base/Geometry.h"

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

// The largest side of a list area: a few window heights, past any list the game shows.
constexpr float kMostListSide = 4096.0f;
// The direct child that a room's lists are shown in. A size no list can have (not a number, not more
// than 0, or past kMostListSide a side) is warned about and replaced by `designed`, the size the room was
// laid out with, so that its lists can still be used.
engine::Node* listArea(engine::Node* parent, const char* name, const char* layout,
                       const engine::Size& designed);

} // namespace RoomLayout
