// The lists of the side panel: building one for a category, a tap on an item (worn, or asked for with
// a reward video while it carries a lock badge), and the badges put back when a video is cached.
#include "app/GameSoundManager.h"
#include "engine/scene/Sprite.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "toolkit/ListIconMediator.h"
#include "toolkit/ListRewards.h"
#include "toolkit/RoomList.h"

using namespace engine;

bool DressUpMediator::initListContent(int kind) {
    // A list still sliding stays as it is, together with the icons and badges the room keeps of it.
    if (!_listArea || RoomList::isSliding(_listArea))
        return false;
    RoomList::forgetShownIcons();

    GameSoundManager::getInstance()->playEffect("jump.mp3");
    _verticleCurListType = kind;

    const std::vector<int>& lockable = lockablePositions(kind);
    const std::vector<bool>* unlocked = DressUpKinds::unlockFlags(kind);
    std::vector<RoomList::Item> items;
    for (int i = 0; i < DressUpKinds::itemCount(kind); ++i)
        items.push_back({DressUpKinds::iconPicture(kind, i), ListRewards::isLocked(lockable, unlocked, i)});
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
    ListRewards::askForVideo(icon, position, lockablePositions(_verticleCurListType),
                             DressUpKinds::unlockFlags(_verticleCurListType));
}

void DressUpMediator::listRewardIconRefresh() {
    DressUpMediator* room = dressupMediatorInstance;
    if (!room || !room->_rightPanel || !room->_rightPanel->isVisible() ||
        _verticleCurListType >= DressUpKinds::WAND)
        return;
    ListRewards::putBadgesBack(room->lockablePositions(_verticleCurListType),
                               DressUpKinds::unlockFlags(_verticleCurListType), "DressUpMediator");
}
