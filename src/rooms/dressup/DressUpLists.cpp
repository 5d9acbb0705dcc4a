// The lists of the side panel: building one for a category, a tap on an item (worn, or asked for with
// a reward video while it carries a lock badge), and the badges put back when a video is cached.
#include "engine/scene/Sprite.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "toolkit/ListIconMediator.h"
#include "toolkit/ListRewards.h"
#include "toolkit/RoomList.h"

using namespace engine;

bool DressUpMediator::initListContent(int kind) {
    const std::vector<int>& lockable = lockablePositions(kind);
    const std::vector<bool>* unlocked = DressUpKinds::unlockFlags(kind);
    std::vector<RoomList::Item> items;
    for (int i = 0; i < DressUpKinds::itemCount(kind); ++i)
        items.push_back({DressUpKinds::iconPicture(kind, i), ListRewards::isLocked(lockable, unlocked, i)});
    return RoomList::openPanelList(this, _sidePanel.listArea(), kind, items, &_isSlideWaiting) &&
           jiaziMoveIn();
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
    if (!room || !room->_sidePanel.isShown() || _verticleCurListType >= DressUpKinds::WAND)
        return;
    ListRewards::putBadgesBack(room->lockablePositions(_verticleCurListType),
                               DressUpKinds::unlockFlags(_verticleCurListType), "DressUpMediator");
}
