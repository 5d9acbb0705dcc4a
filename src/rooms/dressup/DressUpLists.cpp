// The lists of the side panel: building one for a category, a tap on an item (worn, or asked for with
// a reward video while it carries a lock badge), and the badges put back when a video is cached.
#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "toolkit/ListIconMediator.h"
#include "toolkit/RoomList.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* LOG_TAG = "DressUpMediator";

bool contains(const std::vector<int>& positions, int position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

} // namespace

bool DressUpMediator::initListContent(int kind) {
    // A list still sliding stays as it is, together with the icons and badges the room keeps of it.
    if (RoomList::isSliding(_listArea))
        return false;
    RoomList::forgetShownIcons();
    const bool rewardCached = ADManager::_isRewardCacheDone;

    GameSoundManager::getInstance()->playEffect("jump.mp3");
    _verticleCurListType = kind;

    const std::vector<int>& lockable = lockablePositions(kind);
    const std::vector<bool>* unlocked = DressUpKinds::unlockFlags(kind);
    std::vector<RoomList::Item> items;
    for (int i = 0; i < DressUpKinds::itemCount(kind); ++i) {
        bool locked = rewardCached && unlocked && contains(lockable, i) && !(*unlocked)[i];
        items.push_back({DressUpKinds::iconPicture(kind, i), locked});
    }
    std::vector<ListIconMediator*> icons = RoomList::makeIcons(items, RoomList::kPlate, true, this, true);
    ListMediator* list = RoomList::makeList(icons, true, _listArea->getContentSize(), true, true);

    _isSlideWaiting = true;
    RoomList::slideFreshList(this, _listArea, list, &_isSlideWaiting);
    RoomList::place(_listArea, list);
    return jiaziMoveIn();
}

void DressUpMediator::onVerticalListClick(Sprite* sprite, int position) {
    Node* icon = sprite ? sprite->getParent() : nullptr;
    Node* badge = icon ? icon->getChildByTag(ListIconMediator::kBadgeTag) : nullptr;
    if (!badge) {
        wearListChoice(sprite, position);
        return;
    }

    GameData* data = GameData::getInstance();
    Sprite* badgeSprite = nodeCast<Sprite>(badge);
    if (ADManager::rewardCount > 1 && badgeSprite && data->_iconTextSprites.contains(badgeSprite)) {
        data->_iconTextSprites.eraseObject(badgeSprite);
        badge->removeFromParent();
    } else {
        for (Sprite* shown : data->_iconTextSprites)
            shown->removeFromParent();
        data->_iconTextSprites.clear();
    }
    if (std::vector<bool>* unlocked = DressUpKinds::unlockFlags(_verticleCurListType))
        for (int k : lockablePositions(_verticleCurListType))
            if (k == position && k < static_cast<int>(unlocked->size()))
                (*unlocked)[k] = true;
    ADManager::showRewardInterstial();
}

void DressUpMediator::listRewardIconRefresh() {
    DressUpMediator* room = dressupMediatorInstance;
    if (!room || !room->_rightPanel || !room->_rightPanel->isVisible() ||
        _verticleCurListType >= DressUpKinds::WAND)
        return;
    Log::debug(LOG_TAG, "_isRewardCacheDone :137");
    const std::vector<int>& lockable = room->lockablePositions(_verticleCurListType);
    const std::vector<bool>* unlocked = DressUpKinds::unlockFlags(_verticleCurListType);
    Log::debug(LOG_TAG, "_isRewardCacheDone :1383");

    GameData* data = GameData::getInstance();
    for (int p : lockable) {
        if (p >= static_cast<int>(data->_listIcons.size()))
            continue;
        ListIconMediator* icon = data->_listIcons[p];
        if (icon->getChildByTag(ListIconMediator::kBadgeTag))
            return;
        Log::debug(LOG_TAG, "_isRewardCacheDone :1394");
        if (unlocked && !(*unlocked)[p]) {
            Sprite* badge = Sprite::create(ListIconMediator::kBadgePicture);
            icon->addChild(badge, 3);
            badge->setAnchorPoint({0.5f, 0.5f});
            if (Node* picture = icon->getChildByTag(ListIconMediator::kPictureTag))
                badge->setPosition(picture->getPosition());
            badge->setTag(ListIconMediator::kBadgeTag);
            badge->setLocalZOrder(4);
            data->_iconTextSprites.pushBack(badge);
        }
    }
    Log::debug(LOG_TAG, "_isRewardCacheDone :1412");
}
