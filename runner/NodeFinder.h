#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The first node, in drawing order (children with negative z, the node, the other children), for which
// `matches` holds; hidden nodes are searched too.
engine::Node* findInDrawingOrder(engine::Node* root, const std::function<bool(const engine::Node&)>& matches);
engine::Node* findNodeNamed(engine::Node* root, const std::string& name);
// The first sprite showing the picture `file`.
engine::Node* findSpriteShowing(engine::Node* root, const std::string& file);
// The world position of the centre of the node's box.
engine::Vec2 boxCentreInWorld(const engine::Node& node);
