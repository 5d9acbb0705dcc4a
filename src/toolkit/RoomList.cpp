/*
 * Builds item lists and slides them into a room's list area. openPanelList shows the whole path:
 * it refuses while a list still slides, drops the old icons, makes new icons and a list from them,
 * schedules the slide and puts the list in the area. Lists are found again by their tag in the
 * area rather than by a kept pointer. The icons held in the game data and the room's `waiting`
 * flag are the state that outlives a call.
 */
#include "toolkit/RoomList.h"

#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameDropMediator.h"
#include "toolkit/GameListIconMediator.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace RoomList {

ListMediator* listIn(Node* area, int tag) {
    return area ? nodeCast<ListMediator>(area->getChildByTag(tag)) : nullptr;
}

bool isSliding(Node* area, int tag) {
    // An area without a list, or a list without a table view, counts as not sliding.
    ListMediator* list = listIn(area, tag);
    return list && list->_tableView && list->_tableView->getContainer()->getNumberOfRunningActions() > 0;
}

Node* buttonAt(Node* bar, const Vec2& point, int (*kindOf)(const std::string& name), int& kind) {
    kind = -1;
    if (!bar)
        return nullptr;
    const std::vector<Node*>& children = bar->getChildren();
    // The walk runs backwards, so where buttons overlap the last child is asked first. A child
    // that is hit but whose name gives a negative kind does not end the search; the one before it
    // is tried.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node* child = *it;
        if (child->getName() == "noclick" || !GameOther::getIsClickNode(child, point))
            continue;
        kind = kindOf(child->getName());
        if (kind >= 0)
            return child;
    }
    return nullptr;
}

void forgetShownIcons() {
    GameData* data = GameData::getInstance();
    std::vector<ListIconMediator*> icons;
    // The shared vector is emptied before the first release, so code reached from a release cannot
    // find an icon there that is on its way out.
    icons.swap(data->_listIcons);
    for (ListIconMediator* icon : icons)
        icon->release();
    data->_iconTextSprites.clear();
}

std::vector<ListIconMediator*> makeIcons(const std::vector<Item>& items, const char* plate, bool vertical,
                                         Node* room, bool keepInGameData) {
    std::vector<ListIconMediator*> icons;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Sprite* sprite = Sprite::create(items[i].picture);
        sprite->setName(items[i].picture);
        GameListIconMediator* icon = GameListIconMediator::initSprite(
            static_cast<int>(i), sprite, items[i].locked ? ListIconMediator::kBadgePicture : "", "", "",
            plate);
        icon->setisvertical(vertical);
        icon->setparentNode(room);
        if (keepInGameData) {
            // This retain is paired with the release in forgetShownIcons. It keeps the pointers in
            // the game data valid after the list that showed the icons has been removed.
            icon->retain();
            GameData::getInstance()->_listIcons.push_back(icon);
        }
        icons.push_back(icon);
    }
    return icons;
}

ListMediator* makeList(const std::vector<ListIconMediator*>& icons, bool vertical, const Size& size,
                       bool pullOut, bool holdMoves) {
    ListMediator* list = ListMediator::create();
    list->setListView(icons, vertical, size, pullOut);
    // The second callback in slideFreshList sets this back to true, so a list made with
    // `holdMoves` needs that call to become scrollable by finger.
    if (holdMoves)
        list->_tableView->_isTouchMoveEnabled = false;
    return list;
}

void slideFreshList(Node* room, Node* area, ListMediator* list, bool* waiting, int tag) {
    const bool vertical = list->_isVertical;
    const Size& size = area->getContentSize();
    // For an area of 300 x 500 this passes (0, 500) to a vertical list and (300, 0) to a
    // horizontal one.
    list->runSlideEnd(vertical ? Vec2(0, size.height) : Vec2(size.width, 0));
    room->runAction(Sequence::create(DelayTime::create(kSlideDelay),
                                     CallFunc::create([area, waiting, tag, vertical] {
                                         // Clearing the flag during the first delay cancels the
                                         // slide. The return leaves this callback alone: the
                                         // sequence goes on, and the list in the area still takes
                                         // finger moves about 0.52 s after the start.
                                         if (!*waiting)
                                             return;
                                         *waiting = false;
                                         // The list is looked up afresh because the one built
                                         // earlier may have been replaced or removed during the
                                         // delay; with none there, the step is skipped.
                                         if (ListMediator* shown = listIn(area, tag)) {
                                             if (vertical)
                                                 shown->runEndSlideStart();
                                             else
                                                 shown->runStartSlideEnd();
                                         }
                                     }),
                                     DelayTime::create(kTouchMoveDelay), CallFunc::create([area, tag] {
                                         if (ListMediator* shown = listIn(area, tag))
                                             shown->_tableView->_isTouchMoveEnabled = true;
                                     })));
}

void place(Node* area, ListMediator* list, int tag) {
    // The old list goes first, so that the tag names a single child and listIn cannot come upon
    // the outgoing list.
    if (Node* old = area->getChildByTag(tag))
        old->removeFromParent();
    area->addChild(list, 0, tag);
}

bool openPanelList(Node* room, Node* area, int kind, const std::vector<Item>& items, bool* waiting) {
    // This test must come before anything is changed, since the next step releases the icons of
    // the list in the area.
    if (!area || isSliding(area))
        return false;
    // The old icons must go before makeIcons adds the new ones to the same vector, or the new ones
    // would be released with them.
    forgetShownIcons();
    GameSoundManager::getInstance()->playEffect("jump.mp3");
    GameDropMediator::_verticleCurListType = kind;
    ListMediator* list =
        makeList(makeIcons(items, kPlate, true, room, true), true, area->getContentSize(), true, true);
    *waiting = true;
    // The slide is only scheduled here. Its callbacks search the area by tag after the delay, by
    // which time place has put the new list there.
    slideFreshList(room, area, list, waiting);
    place(area, list);
    return true;
}

} // namespace RoomList
