#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

// Stateless helpers shared by every room: window scales against the 768 × 1024 design, hit tests,
// accumulated scales, the grey-to-white highlight, particle file names and search by name.
class GameOther {
  public:
    static float getWindowBigScale();
    static float getWindowSmallScale();
    static float getWindwoWidthScale();
    static bool getIsClickNode(engine::Node* node, const engine::Vec2& point);
    static bool getIsClickRectNode(engine::Node* node, const engine::Vec2& point, int size,
                                   bool skipShownTest);
    static engine::Vec2 getNodeToParentScale(engine::Node* node);
    static void changeGRAYNodeToWhite(engine::Node* node);
    static std::string getPlatformPlist(const char* name);
    static engine::Node* seekNodeByName(engine::Node* root, const std::string& name);
};
