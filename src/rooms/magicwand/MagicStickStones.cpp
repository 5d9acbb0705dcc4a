// Rhinestones set into the slots of the wand's head, and the sparkle that marks the next free slot.
#include "rooms/magicwand/MagicStick.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "rooms/magicwand/WandPictures.h"

using namespace engine;

namespace {

constexpr float kStarSeconds = 0.5f;
constexpr float kStarStagger = 0.2f;

} // namespace

// The group must not be null. The slot is checked against the real children because the slot table
// is no limit for wand 1, which accepts any slot from 6 upwards.
Sprite* MagicStick::zuanFunc(int index, int slot, Node* group, int variant) {
    const auto& slots = group->getChildren();
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        return nullptr;
    auto* stone = nodeCast<Sprite>(slots[static_cast<std::size_t>(slot)]);
    if (!stone)
        return nullptr;
    // Item 5 has shape 2 and colour 2, so on wand 2 with variant 6 the picture is
    // "zuan2_6_2_2_mofabang.png".
    stone->setTexture(WandPictures::slotPicture(magicStickIndex, variant, index));
    GameDropMediator::onEndCallBack(); // the dragged stone, if any, is set now
    // This tag alone marks the slot as taken: the random draw avoids it, and a colour change looks
    // for it.
    stone->setTag(WandPictures::kFilledSlotTag);
    return stone;
}

// Taps and drags both pass through here, so the slot table holds for either way of setting a
// stone. Slot 5 of wand 3 has variant 0 and is refused.
Sprite* MagicStick::placeZuan(int index, int slot) {
    Node* group = zuanGroup();
    int variant = WandPictures::slotVariant(magicStickIndex, slot);
    if (!group || variant == 0)
        return nullptr;
    return zuanFunc(index, slot, group, variant);
}

// The node must have a parent: its position is given in the parent's space, so the parent does the
// conversion.
Vec2 MagicStick::worldPositionOf(Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The position goes through window space because the node sits inside the moving wand, while the
// burst is placed in the room's own space.
void MagicStick::starBurstAt(Node* node) {
    GameDropMediator::yanhuaParticleEffect(this, convertToNodeSpace(worldPositionOf(node)), 2);
}

void MagicStick::clickAddZuan(int index, int slot) {
    if (Sprite* stone = placeZuan(index, slot))
        starBurstAt(stone);
}

int MagicStick::zuanStarAnimation() {
    Node* group = zuanGroup();
    if (!group || group->getChildren().empty())
        return -1;
    const auto& slots = group->getChildren();
    const int count = static_cast<int>(slots.size());
    // The count keeps the loop below from running for ever once the head is full. In that case the
    // first draw stands, and a tap replaces the stone in that slot.
    int filled = 0;
    for (Node* slot : slots)
        filled += slot->getTag() == WandPictures::kFilledSlotTag;
    int chosen = Random::randomInt(0, count - 1);
    // Draws again over all slots until one is free, as long as one is.
    while (filled < count &&
           slots[static_cast<std::size_t>(chosen)]->getTag() == WandPictures::kFilledSlotTag)
        chosen = Random::randomInt(0, count - 1);
    sparkleAt(slots[static_cast<std::size_t>(chosen)]);
    return chosen;
}

void MagicStick::sparkleAt(Node* slot) {
    // The slot's place in the wand's own space, where the stars go.
    const Vec2 centre = _wandNode->convertToNodeSpace(worldPositionOf(slot));
    // One star starts in each quarter around the slot: with a = 12 and b = 17, the second one
    // stands at +12, -17 from the centre.
    const int signs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        int a = Random::randomInt(10, 20);
        int b = Random::randomInt(10, 20);
        Sprite* star = Sprite::create("starEffect.png");
        star->setScale(star->getScale() * 0.5f);
        star->setPosition(centre +
                          Vec2(static_cast<float>(signs[i][0] * a), static_cast<float>(signs[i][1] * b)));
        _wandNode->addChild(star);
        FiniteTimeAction* twinkle =
            Spawn::create(RotateBy::create(kStarSeconds, 180.0f), MoveTo::create(kStarSeconds, centre),
                          ScaleTo::create(kStarSeconds, 0.0f));
        // The first star moves at once; the others wait hidden for 0.2, 0.4 and 0.6 seconds, so
        // the whole sparkle takes 1.1 seconds. RemoveSelf keeps used stars from piling up under
        // the wand.
        if (i == 0) {
            star->runAction(Sequence::create(twinkle, RemoveSelf::create()));
        } else {
            star->setVisible(false);
            star->runAction(Sequence::create(DelayTime::create(kStarStagger * static_cast<float>(i)),
                                             Show::create(), twinkle, RemoveSelf::create()));
        }
    }
}

void MagicStick::zuanStarSchedule(float) {
    zuanStarAnimation();
}
