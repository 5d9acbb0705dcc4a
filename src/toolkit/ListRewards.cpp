/*
 * Decides which list items wait behind a reward video and keeps their badges in step with that.
 * One position number serves as a value in `lockable`, an index into the unlock flags and an index
 * into the game data's `_listIcons`. askForVideo takes badges off and sets the flag before it
 * requests the video; putBadgesBack later reads the flags to choose which icons get a badge again.
 * Both work on `_iconTextSprites`, the record of badges that askForVideo needs to find and remove
 * them.
 */
#include "toolkit/ListRewards.h"

#include "app/ADManager.h"
#include "app/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "toolkit/ListIconMediator.h"

#include <algorithm>

using namespace engine;

namespace ListRewards {
namespace {

bool isLockable(const std::vector<int>& lockable, int position) {
    return std::find(lockable.begin(), lockable.end(), position) != lockable.end();
}

// No flag table, or a position outside it, counts as not unlocked, so the table may be shorter
// than the list.
bool isUnlocked(const std::vector<bool>* unlocked, int position) {
    return unlocked && position >= 0 && static_cast<std::size_t>(position) < unlocked->size() &&
           (*unlocked)[static_cast<std::size_t>(position)];
}

} // namespace

// With lockable {2, 5} and only flag 2 set, position 5 is locked once a video is cached, while 2
// and 3 are not. Without a flag table nothing is locked.
bool isLocked(const std::vector<int>& lockable, const std::vector<bool>* unlocked, int position) {
    return unlocked && ADManager::_isRewardCacheDone && isLockable(lockable, position) &&
           !isUnlocked(unlocked, position);
}

void askForVideo(Node* icon, int position, const std::vector<int>& lockable, std::vector<bool>* unlocked) {
    RefVector<Sprite>& badges = GameData::getInstance()->_iconTextSprites;
    Sprite* badge = icon ? nodeCast<Sprite>(icon->getChildByTag(ListIconMediator::kBadgeTag)) : nullptr;
    if (ADManager::rewardCount > 1 && badge && badges.contains(badge)) {
        badges.eraseObject(badge);
        badge->removeFromParent();
    } else {
        for (Sprite* each : badges)
            each->removeFromParent();
        badges.clear();
    }
    // A negative position becomes a huge unsigned value and fails the size test, so it needs no
    // check of its own.
    if (unlocked && isLockable(lockable, position) && static_cast<std::size_t>(position) < unlocked->size())
        (*unlocked)[static_cast<std::size_t>(position)] = true;
    ADManager::showRewardInterstial();
}

void putBadgesBack(const std::vector<int>& lockable, const std::vector<bool>* unlocked, const char* logTag) {
    Log::debug(logTag, "_isRewardCacheDone :137");
    std::vector<bool> flags;
    for (int position : lockable)
        flags.push_back(isUnlocked(unlocked, position));
    Log::debug(logTag, "_isRewardCacheDone :1383");
    GameData* data = GameData::getInstance();
    for (std::size_t k = 0; k < lockable.size(); ++k) {
        if (lockable[k] < 0 || static_cast<std::size_t>(lockable[k]) >= data->_listIcons.size())
            continue;
        ListIconMediator* icon = data->_listIcons[static_cast<std::size_t>(lockable[k])];
        // Tested before the flag, so an icon that still has its badge ends the walk even when its
        // item is unlocked.
        if (icon->getChildByTag(ListIconMediator::kBadgeTag))
            return;
        Log::debug(logTag, "_isRewardCacheDone :1394");
        if (flags[k])
            continue;
        Sprite* badge = Sprite::create(ListIconMediator::kBadgePicture);
        icon->addChild(badge, 3);
        badge->setAnchorPoint({0.5f, 0.5f});
        if (Node* picture = icon->getChildByTag(ListIconMediator::kPictureTag))
            badge->setPosition(picture->getPosition());
        badge->setTag(ListIconMediator::kBadgeTag);
        badge->setLocalZOrder(4);
        data->_iconTextSprites.pushBack(badge);
    }
    Log::debug(logTag, "_isRewardCacheDone :1412");
}

} // namespace ListRewards
