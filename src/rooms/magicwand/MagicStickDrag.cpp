// A rhinestone pulled out of its list, dragged, and dropped onto the nearest slot under it.
#include "rooms/magicwand/MagicStick.h"

#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "rooms/magicwand/WandPictures.h"
#include "toolkit/GameOther.h"

#include <cmath>
#include <memory>
#include <utility>

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kFlyBackSeconds = 0.3f;

} // namespace

// Puts the dragged picture under the finger and sparkles at a random slot. The slot number that
// comes back is not used, since a drag chooses its slot by where it ends.
void MagicStick::onBeginTouch(Sprite* sprite, Touch* touch, int index) {
    addDropIconList(sprite, touch->getLocation(), index);
    zuanStarAnimation();
}

void MagicStick::onMoveTouch(Touch* touch, Sprite*, int) {
    // Touches come in window coordinates, while the dragged stone is a child of the room.
    if (_dropIcon)
        _dropIcon->setPosition(convertToNodeSpace(touch->getLocation()));
}

void MagicStick::addDropIconList(Sprite*, const Vec2& point, int index) {
    // A stone from an earlier drag may still be on its way back; overwriting the pointer without
    // removing it would leave its picture in the room.
    if (_dropIcon) {
        _dropIcon->removeFromParent();
        _dropIcon = nullptr;
    }
    _dropIcon = Sprite::create(WandPictures::dragPicture(index));
    addChild(_dropIcon, 1);
    _dropIcon->setPosition(convertToNodeSpace(point));
    // The stone grows from 80 per cent to the full window scale: at a scale of 1.5, from 1.2 to
    // 1.5.
    const float scale = GameOther::getWindowBigScale();
    _dropIcon->setScale(0.8f * scale);
    _dropIcon->runAction(ScaleTo::create(kGrowSeconds, scale));
}

// The flight back starts before a slot is tried, so a drop that finds none needs no further step.
// When a slot does take the stone, zuanFunc calls onEndCallBack at once, without waiting for the
// flight to end.
void MagicStick::onEndTouch(Touch* touch, Sprite* sprite, int index) {
    if (!_dropIcon)
        return;
    if (sprite) {
        // The icon may leave with its list while the stone is still on its way back: keep it until then.
        sprite->retain();
        // The release is tied to the callback's lifetime: it happens when the last copy of the
        // lambda is destroyed, so it also balances the retain if the action is stopped early.
        std::shared_ptr<Sprite> icon(sprite, [](Sprite* held) { held->release(); });
        _dropIcon->runAction(
            Sequence::create(MoveTo::create(kFlyBackSeconds, convertToNodeSpace(worldPositionOf(sprite))),
                             CallFunc::create([this] { GameDropMediator::onEndCallBack(); }),
                             CallFunc::create([icon] { icon->setVisible(true); })));
    }
    GameOther::arrowRemoveFunc();
    addZuanEx(touch, index);
    if (!sprite) // no icon to fly back to
        GameDropMediator::onEndCallBack();
}

void MagicStick::addZuanEx(Touch* touch, int index) {
    if (magicStickIndex < 1 || magicStickIndex > 4 || !_dropIcon)
        return;
    Node* group = zuanGroup();
    if (!group)
        return;
    // A stone 80 wide at a window scale of 0.5 probes with 40, halved to 20 on wands 3 and 4. The
    // cast to int drops any fraction.
    float side = _dropIcon->getContentSize().width * GameOther::getWindowSmallScale();
    if (magicStickIndex >= 3)
        side *= 0.5f;
    const int probe = static_cast<int>(side);

    // No tag is tested here, so a slot that is already filled can be hit too and have its picture
    // replaced.
    std::vector<int> candidates;
    const auto& slots = group->getChildren();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (GameOther::getIsClickRectNode(slots[i], touch->getLocation(), probe, false))
            candidates.push_back(static_cast<int>(i));
    if (candidates.empty())
        return; // the stone flies back

    Sprite* stone = nullptr;
    if (candidates.size() == 1) {
        stone = placeZuan(index, candidates.front());
    } else {
        std::vector<float> distances;
        stone = calcZuanDistance(touch, index, candidates, distances);
    }
    if (stone)
        starBurstAt(stone);
}

// Needs at least one candidate, as the front one is read at the end. Both vectors are left sorted
// by distance, and only the nearest slot is tried.
Sprite* MagicStick::calcZuanDistance(Touch* touch, int index, std::vector<int>& candidates,
                                     std::vector<float>& distances) {
    Node* group = zuanGroup();
    const Vec2 location = touch->getLocation();
    for (int slot : candidates) {
        Vec2 at = worldPositionOf(group->getChildren()[static_cast<std::size_t>(slot)]);
        float dx = at.x - location.x;
        float dy = at.y - location.y;
        distances.push_back(std::sqrt(dx * dx + dy * dy));
    }
    // Exchange sort: equal distances keep their order, so the lower slot wins a tie.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        for (std::size_t j = i + 1; j < candidates.size(); ++j)
            if (distances[i] > distances[j]) {
                // The two vectors run in parallel, so both must swap: slots 2 and 5 at distances
                // 30 and 12 become 5 and 2 at 12 and 30, and slot 5 is tried.
                std::swap(distances[i], distances[j]);
                std::swap(candidates[i], candidates[j]);
            }
    return placeZuan(index, candidates.front());
}
