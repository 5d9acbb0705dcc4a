// The hair, earring and necklace lists of the side panel, the items they put on the girl, and the
// reward badges of their locked items.
#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "toolkit/GameOther.h"
#include "toolkit/ListIconMediator.h"
#include "toolkit/RoomList.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int HAIR_LIST = 2;
constexpr int EARRING_LIST = 3;
constexpr int NECKLACE_LIST = 4;
constexpr int ITEM_COUNT = 10;

bool isLocked(const std::vector<int>& lockable, const std::vector<bool>& unlocked, int position) {
    if (std::find(lockable.begin(), lockable.end(), position) == lockable.end())
        return false;
    auto at = static_cast<std::size_t>(position);
    return ADManager::_isRewardCacheDone && !(at < unlocked.size() && unlocked[at]);
}

// The items of a list kind: hair styles 1 to 10, or "none" then earrings or necklaces 1 to 10.
std::vector<RoomList::Item> itemsOf(int kind, const std::vector<int>& hairLocks,
                                    const std::vector<int>& necklaceLocks) {
    GameData* data = GameData::getInstance();
    std::vector<RoomList::Item> items;
    if (kind == HAIR_LIST) {
        for (int i = 0; i < ITEM_COUNT; ++i)
            items.push_back(
                {formatString("_hair%d.png", i + 1), isLocked(hairLocks, data->_hairADVector, i)});
        return items;
    }
    items.push_back({"x.png", false});
    for (int i = 1; i <= ITEM_COUNT; ++i) {
        if (kind == EARRING_LIST)
            items.push_back({formatString("_earring%d.png", i), false});
        else
            items.push_back({formatString("_necklace%d_makeup.png", i),
                             isLocked(necklaceLocks, data->_necklaceADVector, i)});
    }
    return items;
}

void log(const char* line) {
    Log::debug("MakeUpMediator", line);
}

} // namespace

void MakeUpMediator::initListContent(int kind) {
    RoomList::forgetShownIcons();
    if (!_listArea || RoomList::isSliding(_listArea))
        return;
    GameSoundManager::getInstance()->playEffect("jump.mp3");
    _verticleCurListType = kind;

    std::vector<ListIconMediator*> icons = RoomList::makeIcons(
        itemsOf(kind, _hairRewardIndex, _necklaceRewardIndex), RoomList::kPlate, true, this, true);
    ListMediator* list = RoomList::makeList(icons, true, _listArea->getContentSize(), true, true);
    _isSlideWaiting = true;
    RoomList::slideFreshList(this, _listArea, list, &_isSlideWaiting);
    RoomList::place(_listArea, list);
    jiaziMoveIn();
}

void MakeUpMediator::onListClick(Sprite* sprite, int position) {
    Node* icon = sprite ? sprite->getParent() : nullptr;
    if (!icon)
        return;
    if (icon->getChildByTag(ListIconMediator::kBadgeTag)) {
        unlockListItem(icon, position);
        return;
    }
    Node* girl = getReaderUINode();
    auto wear = [girl](const char* item, const std::string& picture) {
        Sprite* worn = MakeupLayout::sprite(girl, item, MakeupLayout::GIRL);
        if (worn) {
            worn->setTexture(picture);
            GameOther::changeGRAYNodeToWhite(worn);
        }
    };
    auto jewel = [position](const char* format) {
        return position == 0 ? std::string("touming.png") : formatString(format, position);
    };
    GameData* data = GameData::getInstance();
    switch (_verticleCurListType) {
    case HAIR_LIST:
        GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
        wear("hair", formatString("hair%d_makeup.png", position + 1));
        data->setHairIndex(position + 1);
        break;
    case EARRING_LIST:
        GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
        wear("earring", jewel("earring%d_makeup.png"));
        data->setearringIndex(position);
        break;
    case NECKLACE_LIST:
        GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
        wear("necklace", jewel("necklace%d_makeup.png"));
        data->setNecklaceIndex(position);
        wear("earring", jewel("earring%d_makeup.png"));
        data->setearringIndex(position);
        break;
    default:
        return;
    }
    GameOther::changeGRAYNodeToWhite(sprite);
}

void MakeUpMediator::unlockListItem(Node* icon, int position) {
    GameData* data = GameData::getInstance();
    auto* badge = nodeCast<Sprite>(icon->getChildByTag(ListIconMediator::kBadgeTag));
    auto& badges = data->_iconTextSprites;
    if (ADManager::rewardCount > 1 && badge && badges.contains(badge)) {
        badge->removeFromParent();
        badges.eraseObject(badge);
    } else {
        for (Sprite* each : badges)
            each->removeFromParent();
        badges.clear();
    }
    // Flags are kept by list position.
    auto unlock = [position](const std::vector<int>& lockable, std::vector<bool>& flags) {
        auto at = static_cast<std::size_t>(position);
        if (std::find(lockable.begin(), lockable.end(), position) != lockable.end() && at < flags.size())
            flags[at] = true;
    };
    if (_verticleCurListType == HAIR_LIST)
        unlock(_hairRewardIndex, data->_hairADVector);
    else if (_verticleCurListType == NECKLACE_LIST)
        unlock(_necklaceRewardIndex, data->_necklaceADVector);
    ADManager::showRewardInterstial();
}

void MakeUpMediator::listRewardIconRefresh() {
    MakeUpMediator* room = makeupMediatorInstance;
    if (!room || !room->_rightPanel || !room->_rightPanel->isVisible())
        return;
    int kind = _verticleCurListType;
    if (kind != HAIR_LIST && kind != NECKLACE_LIST)
        return;
    log("_isRewardCacheDone :137");
    GameData* data = GameData::getInstance();
    const std::vector<int>& lockable =
        kind == HAIR_LIST ? room->_hairRewardIndex : room->_necklaceRewardIndex;
    const std::vector<bool>& all = kind == HAIR_LIST ? data->_hairADVector : data->_necklaceADVector;
    std::vector<bool> flags;
    for (int position : lockable)
        flags.push_back(static_cast<std::size_t>(position) < all.size() &&
                        all[static_cast<std::size_t>(position)]);
    log("_isRewardCacheDone :1383");
    for (std::size_t k = 0; k < lockable.size(); ++k) {
        auto position = static_cast<std::size_t>(lockable[k]);
        if (position >= data->_listIcons.size())
            continue;
        ListIconMediator* icon = data->_listIcons[position];
        if (icon->getChildByTag(ListIconMediator::kBadgeTag))
            return;
        log("_isRewardCacheDone :1394");
        if (flags[k])
            continue;
        Sprite* badge = Sprite::create(ListIconMediator::kBadgePicture);
        icon->addChild(badge, 3);
        badge->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (Node* picture = icon->getChildByTag(ListIconMediator::kPictureTag))
            badge->setPosition(picture->getPosition());
        badge->setTag(ListIconMediator::kBadgeTag);
        badge->setLocalZOrder(4);
        data->_iconTextSprites.pushBack(badge);
    }
    log("_isRewardCacheDone :1412");
}
