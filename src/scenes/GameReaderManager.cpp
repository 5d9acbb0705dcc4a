/*
 * Loads a layout, scales its root to the window and then places it, in that order because
 * placement depends on the final scale. Lookups accept a null parent or name and return null, so
 * callers can chain them and test only the last result.
 */
#include "scenes/GameReaderManager.h"

#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameOther.h"

#include <cstring>

using namespace engine;

namespace {

void applyScaleMode(Node* node, int scaleMode) {
    Size win = Director::getInstance().getWinSize();
    switch (scaleMode) {
    case 0:
        node->setScale(GameOther::getWindowSmallScale());
        break;
    case 1:
        node->setScale(GameOther::getWindowBigScale());
        break;
    case 2:
        node->setScale(GameOther::getWindwoWidthScale());
        break;
    case 3:
        // The factor is 1/1024, the design height: a window 2048 high gives scale 2.
        node->setScale(win.height * 0.0009765625f);
        break;
    case 4:
        // Width and height are fitted separately, so the picture fills both axes but may be
        // stretched.
        node->setScale(GameOther::getWindwoWidthScale(), win.height * 0.0009765625f);
        break;
    default:
        break;
    }
}

void applyAnchor(Node* node, const char* anchor) {
    if (!anchor)
        return;
    Size win = Director::getInstance().getWinSize();
    // These are the scales applyScaleMode has just set; the offsets below turn design units into
    // window units with them.
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    if (std::strcmp(anchor, "center") == 0) {
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(win.width * 0.5f, win.height * 0.5f);
    } else if (std::strcmp(anchor, "bottom") == 0) {
        node->setAnchorPoint({0.5f, 0.5f});
        // Half the design height is 512, so a centred anchor at sy * 512 rests the lower edge on
        // the window's bottom: scale 1.5 gives y 768.
        node->setPosition(win.width * 0.5f, sy * 512.0f);
    } else if (std::strcmp(anchor, "bottom_left") == 0) {
        node->setPosition(0, 0);
    } else if (std::strcmp(anchor, "right_center") == 0) {
        // The anchor is left as loaded, and the sums fit a lower-left one: in a 1000 × 1200 window
        // at scale 1, x is 232 and y is 88.
        node->setPosition(win.width - sx * 768.0f, (win.height - sy * 1024.0f) * 0.5f);
    } else if (std::strcmp(anchor, "left_center") == 0) {
        node->setPosition(0, (win.height - sy * 1024.0f) * 0.5f);
    }
}

} // namespace

Node* GameReaderManager::getNodeReaderFile(const char* file, const char* anchor, int scaleMode) {
    LayoutLoader& loader = LayoutLoader::getInstance();
    // A null file name is treated like a layout that failed to load.
    Node* node = file ? loader.createNode(file) : nullptr;
    if (!node)
        return nullptr;
    applyScaleMode(node, scaleMode);
    applyAnchor(node, anchor);
    return node;
}

Node* GameReaderManager::getNodeFromParent(Node* parent, const char* name) {
    if (!parent || !name)
        return nullptr;
    return parent->getChildByName(name);
}

Sprite* GameReaderManager::getSpriteFromParent(Node* parent, const char* name) {
    return nodeCast<Sprite>(getNodeFromParent(parent, name));
}
