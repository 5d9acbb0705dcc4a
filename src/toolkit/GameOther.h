#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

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

    // Hints and effects.
    static void arrowFunc(engine::Node* parent, const engine::Vec2& point, int up);
    static void arrowRemoveFunc();
    static engine::Sprite* cloneSprite(engine::Sprite* sprite);
    static bool isRewardLock(engine::Node* node);
    static void setRewardLockSprite(engine::Node* node);
    static void starEffect(engine::Node* node);
    static void clearEffect();

    // The hint arrow now shown, if any; forgotten when it leaves the scene.
    static engine::Sprite* arrowSprite;
    // The stars of starEffect, each holding one reference.
    static std::vector<engine::Sprite*> starVector;
};
