// The hints-and-effects half of GameOther: the hint arrow, reward badges, star fields and the
// list icons' sprite copier.
#include "app/ADManager.h"
#include "app/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameOther.h"

#include "app/GameStatics.h"

#include <cmath>

using namespace engine;

engine::Sprite* GameOther::arrowSprite = nullptr;
std::vector<engine::Sprite*> GameOther::starVector;
static const GameStatics::Join joinEffects([] {
    // The stars hold references that must be given back; the arrow pointer holds none, so clearing
    // it is enough.
    GameOther::clearEffect();
    GameOther::arrowSprite = nullptr;
});

namespace {

// The hint arrow forgets itself when it leaves the scene, so a later arrow can be shown.
class HintArrow : public Sprite {
  public:
    static HintArrow* create(const std::string& file) {
        auto* arrow = new HintArrow();
        arrow->initWithFile(file);
        arrow->autorelease();
        return arrow;
    }
    // Covers an arrow destroyed without ever having entered a scene, where onExit does not run.
    ~HintArrow() override { forget(); }
    void onExit() override {
        Sprite::onExit();
        forget();
    }

  private:
    void forget() {
        // The comparison keeps an old arrow that leaves late from wiping the pointer to a newer
        // one.
        if (GameOther::arrowSprite == this)
            GameOther::arrowSprite = nullptr;
    }
};

// Two turns of 0.5 s, each turning by `turn` degrees while scaling to `scale`.
RepeatForever* twinkle(float firstTurn, float firstScale, float secondTurn, float secondScale) {
    return RepeatForever::create(Sequence::create(
        Spawn::create(RotateBy::create(0.5f, firstTurn), ScaleTo::create(0.5f, firstScale)),
        Spawn::create(RotateBy::create(0.5f, secondTurn), ScaleTo::create(0.5f, secondScale))));
}

} // namespace

// Shows one arrow at a time: while arrowSprite is set, further calls do nothing. The pointer holds
// no reference, so the parent's child list is what keeps the arrow alive.
void GameOther::arrowFunc(Node* parent, const Vec2& point, int up) {
    if (arrowSprite || !parent)
        return;
    HintArrow* arrow = HintArrow::create("arrow.png");
    // LiftGesture::findTool skips nodes of this name, so the arrow can't be picked up as a tool.
    arrow->setName("noclick");
    arrowSprite = arrow;
    Size size = arrow->getContentSize();
    float y;
    float rotation;
    if (up != 0) {
        // With the point at (100, 200) and a 60 × 80 picture, this branch gives y 280 and the
        // other gives 160; x is 145 in both.
        y = point.y + size.height;
        rotation = 135.0f;
    } else {
        y = point.y - size.height * 0.5f;
        rotation = 225.0f;
    }
    y = std::trunc(y);
    float x = point.x + size.width - 15.0f;
    arrow->setPosition(x, y);
    arrow->setRotation(rotation);
    parent->addChild(arrow, 10);
    float s = arrow->getScale();
    // One pulse lasts 0.6 s, so five take 3 s before the arrow removes itself. The targets are
    // absolute, which keeps the scale from drifting over the repeats.
    auto* pulse = Sequence::create(ScaleTo::create(0.3f, s + 0.1f), ScaleTo::create(0.3f, s - 0.1f));
    arrow->runAction(Sequence::create(Repeat::create(pulse, 5), CallFunc::create([] { arrowRemoveFunc(); })));
}

void GameOther::arrowRemoveFunc() {
    if (!arrowSprite)
        return;
    Sprite* arrow = arrowSprite;
    // Cleared before the removal, which runs the arrow's onExit and may destroy it; the static
    // must not point at it by then.
    arrowSprite = nullptr;
    arrow->removeFromParent();
}

// Copies the texture, rotation, flips, anchor and name, but not the sprite's own position, scale
// or tag, which are left to the caller. Children are copied one level deep, and only visible
// sprites; theirs include tag, position and scale. The copy is not attached to anything yet. Null
// gives null.
Sprite* GameOther::cloneSprite(Sprite* sprite) {
    if (!sprite)
        return nullptr;
    Sprite* copy = Sprite::createWithTexture(sprite->getTexture());
    copy->setRotation(sprite->getRotation());
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
    copy->setAnchorPoint(sprite->getAnchorPoint());
    copy->setName(sprite->getName());
    for (Node* node : sprite->getChildren()) {
        auto* child = nodeCast<Sprite>(node);
        if (!child || !child->isVisible())
            continue;
        Sprite* childCopy = Sprite::createWithTexture(child->getTexture());
        childCopy->setTag(child->getTag());
        childCopy->setName(child->getName());
        childCopy->setPosition(child->getPosition());
        childCopy->setScale(child->getScale());
        copy->addChild(childCopy);
    }
    return copy;
}

bool GameOther::isRewardLock(Node* node) {
    return node && node->getChildByName("RewardLock");
}

// Adds the badge at most once per node, and only while ADManager reports a cached reward.
void GameOther::setRewardLockSprite(Node* node) {
    if (!node || !ADManager::getCacheRewardState())
        return;
    if (node->getChildByName("RewardLock"))
        return;
    Sprite* badge = Sprite::create("getfree.png");
    node->addChild(badge);
    // Cancels the node's own rotation so the badge stands upright: a node at 30 gets a badge at
    // -30.
    badge->setRotation(-node->getRotation());
    const Size& size = node->getContentSize();
    badge->setPosition(size.width * 0.5f, size.height * 0.5f);
    // This name is what isRewardLock and the duplicate check above search for.
    badge->setName("RewardLock");
    badge->setLocalZOrder(node->getLocalZOrder());
    GameData::getInstance()->_rewardLockSprites.push_back(badge);
}

void GameOther::starEffect(Node* node) {
    if (!node)
        return;
    float s = getWindowSmallScale();
    // The two patterns run in opposite phase. Each turns 30 degrees one way and then back, so a
    // star swings around its random starting angle instead of drifting.
    RepeatForever* growing = twinkle(-30.0f, s * 0.3f, 30.0f, s * 0.05f);
    RepeatForever* shrinking = twinkle(30.0f, s * 0.05f, -30.0f, s * 0.3f);
    const Size& size = node->getContentSize();
    for (int i = 0; i < 30; ++i) {
        Sprite* star = Sprite::create("starEffect.png");
        node->addChild(star);
        star->setScale(s);
        float u = Random::random01();
        float v = Random::random01();
        star->setPosition(u * size.width, v * size.height);
        star->setRotation(static_cast<float>(Random::randomInt(0, 359)));
        // A running action belongs to one target, so each star needs its own clone. The first 16
        // stars get one pattern and the other 14 the opposite one.
        star->runAction((i < 16 ? growing : shrinking)->clone());
        // Balanced by the release in clearEffect; it keeps the pointer in starVector valid even if
        // the node is destroyed first.
        star->retain();
        starVector.push_back(star);
    }
}

void GameOther::clearEffect() {
    while (!starVector.empty()) {
        Sprite* star = starVector.back();
        starVector.pop_back();
        // Stop and detach before giving up the list's reference: when the star's scene is already
        // gone, that reference is the last one.
        star->stopAllActions();
        star->removeFromParent();
        star->release();
    }
}
