/*
 * Gives the tool handlers stateless helpers for hit tests, strokes, particles and fading. Each
 * works directly on the nodes it is given, and new particle systems are handed to a parent node,
 * which then holds them.
 */
#include "rooms/skincare/SkincareEffects.h"

#include "app/GameSoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "toolkit/GameOther.h"

#include <algorithm>

using namespace engine;

namespace SkincareEffects {

namespace {
constexpr int STAR_BURST_TAG = 1102;
}

bool hit(Node* node, const Vec2& point, int side) {
    return GameOther::getIsClickRectNode(node, point, side, false);
}

void paint(Sprite* sprite, const Vec2& point) {
    if (sprite)
        DrawImageManager::getInstance()->onMovedTouch(sprite->convertToNodeSpace(point), true);
}

ParticleSystem* particle(Node* parent, const char* name) {
    ParticleSystem* system = ParticleSystem::create(GameOther::getPlatformPlist(name));
    if (!system)
        return nullptr;
    system->setScale(GameOther::getWindwoWidthScale());
    parent->addChild(system);
    // Restarts emission once the system is scaled and attached; the position is left for the
    // caller to set.
    system->resetSystem();
    return system;
}

void starBurst(Node* girl, Node* node) {
    if (ParticleSystem* stars = ParticleSystem::create(GameOther::getPlatformPlist("bigstar"))) {
        stars->setAutoRemoveOnFinish(true);
        girl->addChild(stars);
        stars->setScale(stars->getScale() * 0.5f);
        stars->setTag(STAR_BURST_TAG);
        // The position is copied without conversion, so it matches only if node's parent shares
        // girl's coordinate space.
        stars->setPosition(node->getPosition());
    }
    GameSoundManager::getInstance()->playEffect("buttonclothes.mp3");
}

void lowerOpacity(Node* node, int step) {
    // The subtraction is done in int and clamped before narrowing: 10 - 30 becomes 0, where a bare
    // cast would wrap to 236.
    node->setOpacity(static_cast<std::uint8_t>(std::max(0, node->getOpacity() - step)));
}

} // namespace SkincareEffects
