// The girl dressed on entry with the jewellery chosen before, and the ten reward-locked tools.
#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomLayout.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace engine;

namespace {

// The reward-locked tools, in the order of the makeup unlock flags: page, tool.
constexpr std::array<std::pair<const char*, const char*>, 10> REWARD_TOOLS = {{
    {"page1", "eye_box3"},
    {"page1", "eye_box6"},
    {"page2", "eye_box9"},
    {"page2", "eye_box12"},
    {"page6", "eye_shadow_brush9"},
    {"page6", "eye_shadow_brush10"},
    {"page8", "blush_brush9"},
    {"page8", "blush_brush10"},
    {"page10", "lipstick9"},
    {"page10", "lipstick12"},
}};

void log(const char* line) {
    Log::debug("MakeUpMediator", line);
}

} // namespace

// The number goes into the format unchanged, so callers must pass one that has a picture. An item
// missing from the girl is skipped.
void MakeUpMediator::dressUp(const char* name, const char* format, int number, bool withSound) {
    if (withSound)
        GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
    if (Sprite* item = RoomLayout::sprite(getReaderUINode(), name, MakeupLayout::GIRL))
        item->setTexture(formatString(format, number));
}

void MakeUpMediator::addJewel() {
    GameData* data = GameData::getInstance();
    // Hair has no "none" choice and onListClick stores it from 1 upwards, so it is put on without
    // a check. For the jewellery 0 means none, and formatting it would ask for
    // earring0_makeup.png.
    dressUp("hair", "hair%d_makeup.png", data->getHairIndex(), false);
    if (data->getearringIndex() != 0)
        dressUp("earring", "earring%d_makeup.png", data->getearringIndex(), false);
    if (data->getNecklaceIndex() != 0)
        dressUp("necklace", "necklace%d_makeup.png", data->getNecklaceIndex(), false);
}

void MakeUpMediator::initRewardNode() {
    GameData* data = GameData::getInstance();
    // The game data outlives the room, so node pointers left by an earlier visit have to go before
    // the new ones are collected.
    data->_rewardLockSprites.clear();
    data->_huazhuangRewardNodes.clear();
    // The place of a node in this list is later used as the index of its unlock flag, so
    // REWARD_TOOLS must keep the order of the flags.
    for (const auto& [page, tool] : REWARD_TOOLS) {
        Node* pageNode = RoomLayout::child(_node, page, MakeupLayout::PANEL);
        if (Node* node = RoomLayout::child(pageNode, tool, MakeupLayout::PANEL))
            data->_huazhuangRewardNodes.push_back(node);
    }
}

void MakeUpMediator::addRewardIcon() {
    if (!makeupMediatorInstance)
        return;
    GameData* data = GameData::getInstance();
    std::vector<bool> unlocked = data->gethuazhuangADVector();
    // Stops at the shorter of the two lists, so a flag list with fewer entries than there are
    // tools is not read past its end.
    for (std::size_t k = 0; k < data->_huazhuangRewardNodes.size() && k < unlocked.size(); ++k)
        if (!unlocked[k])
            GameOther::setRewardLockSprite(data->_huazhuangRewardNodes[k]);
}

bool MakeUpMediator::unlockRewardTool(Node* tool) {
    log("321");
    if (!makeupMediatorInstance)
        return false;
    log("326");
    bool badged = false;
    // The badge is recognised by its name among the tool's children. A tool without one returns
    // false below, and touchEnd then treats the release as an ordinary one.
    for (Node* child : tool->getChildren())
        badged = badged || child->getName().find("RewardLock") != std::string::npos;
    log("336");
    if (!badged)
        return false;

    GameData* data = GameData::getInstance();
    std::vector<Node*>& badges = data->_rewardLockSprites;
    // Finds the tool's own badge by its parent, so this has to happen before any badge is removed
    // from its parent.
    auto badge = badges.begin();
    for (; badge != badges.end(); ++badge) {
        log("361");
        if ((*badge)->getParent() == tool)
            break;
    }
    log("365");
    auto& tools = data->_huazhuangRewardNodes;
    // The position in the list is the flag's index: with all ten tools found, eye_box12 is the
    // fourth node and sets flag 3.
    auto index = std::find(tools.begin(), tools.end(), tool);
    log("371");
    log("378");
    if (index != tools.end()) {
        // This is a copy, so the change takes effect only through the setter below.
        std::vector<bool> unlocked = data->gethuazhuangADVector();
        unlocked[static_cast<std::size_t>(index - tools.begin())] = true;
        data->sethuazhuangADVector(std::move(unlocked));
    }
    // Below a count of 2 every badge disappears, though only the released tool's flag was set; the
    // others stay locked in the flags, and addRewardIcon would badge them again. From 2 on, only
    // this tool's badge goes.
    if (ADManager::rewardCount < 2) {
        log("384");
        for (Node* each : badges)
            each->removeFromParent();
        log("389");
        badges.clear();
    } else if (badge != badges.end()) {
        // The pointer is taken out first because erase makes the iterator invalid.
        Node* found = *badge;
        badges.erase(badge);
        log("398");
        found->removeFromParent();
    }
    log("407");
    ADManager::showRewardInterstial();
    // Ends the touch's claim on the tool; touchEnd returns as soon as it gets true, so no hop or
    // page snap follows.
    setClickTargetNode(nullptr);
    log("410");
    return true;
}
