// The category bar and the drawer that slides up with the list of a category.
#include "rooms/magicwand/MagicStick.h"

#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomList.h"

#include <array>
#include <string>

using namespace engine;

namespace {

// Opening and closing slides carry the same tag, so one lookup tells whether the drawer is moving.
constexpr int kDrawerSlideTag = 99;
constexpr float kDrawerOpenY = 175.5f;
constexpr float kDrawerSlideSeconds = 0.2f;

// The category buttons on the bar, by list type.
constexpr std::array<const char*, 4> kCategoryButtons{"dibiananniu1_mofabang", "dibiananniu2_mofabang",
                                                      "dibiananniu3_mofabang", "dibiananniu4_mofabang"};

// The position in the array is the list type, so its order must match ListType: the third name
// gives 2, the pendants.
int categoryOf(const std::string& name) {
    for (std::size_t type = 0; type < kCategoryButtons.size(); ++type)
        if (name == kCategoryButtons[type])
            return static_cast<int>(type);
    return -1;
}

} // namespace

int MagicStick::categoryAt(Touch* touch, Node** button) const {
    int type = -1;
    *button = RoomList::buttonAt(_uiNode, touch->getLocation(), categoryOf, type);
    return type;
}

// The open flag is set as the slide starts, not when it ends, so touches made during the slide
// already count as made on an open drawer.
void MagicStick::jiaziMoveIn() {
    if (!_drawerNode || _drawerNode->getActionByTag(kDrawerSlideTag) || _isDrawerOpen)
        return;
    _drawerNode->setVisible(true);
    _isDrawerOpen = true;
    // Opening goes to a fixed height, while closing moves down by the drawer's own height: one 200
    // high comes to rest at -24.5. The fixed target keeps errors from adding up over many
    // openings.
    Action* slide = MoveTo::create(kDrawerSlideSeconds, Vec2(_drawerNode->getPositionX(), kDrawerOpenY));
    slide->setTag(kDrawerSlideTag);
    _drawerNode->runAction(slide);
}

// Returns true when the touch has been used. A null touch skips the category test and goes
// straight to closing.
bool MagicStick::jiaziMoveOut(Touch* touch) {
    if (!_isDrawerOpen || !_uiNode || !_uiNode->isVisible())
        return false;
    if (touch) {
        Node* button = nullptr;
        int type = categoryAt(touch, &button);
        if (type >= 0) {
            initListContent(type);
            GameOther::changeGRAYNodeToWhite(button);
            return true;
        }
    }
    if (_drawerNode->getActionByTag(kDrawerSlideTag))
        return true;
    _isDrawerOpen = false;
    Action* slide =
        Sequence::create(MoveBy::create(kDrawerSlideSeconds, Vec2(0, -_drawerNode->getContentSize().height)),
                         CallFunc::create([this] {
                             // The list goes only after the slide, so it stays in view while the
                             // drawer sinks.
                             _listArea->removeChildByTag(kListTag);
                             _closeButton->setVisible(false);
                             _drawerNode->setVisible(false);
                         }));
    slide->setTag(kDrawerSlideTag);
    _drawerNode->runAction(slide);
    return true;
}
