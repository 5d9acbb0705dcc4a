// The drawer's four lists and a tap on one of their items.
#include "rooms/magicwand/MagicStick.h"

#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/scene/Sprite.h"
#include "rooms/magicwand/WandLayout.h"
#include "rooms/magicwand/WandPictures.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/RoomList.h"

using namespace engine;

namespace {

// Lists longer than this are built scrolled to their far end and slide back into view.
constexpr int kItemsThatFit = 4;
constexpr float kShortListX = 50.0f;
constexpr float kSparkleSeconds = 5.0f;
// Starting and stopping the timer must use the same key, or the sparkle would go on under the
// other lists.
const char* const kSparkleKey = "zuanStarSchedule";

// Everything is hidden before the name is looked up, so a name that is not found leaves no child
// showing.
void showOnly(Node* parent, const std::string& name) {
    if (!parent)
        return;
    for (Node* child : parent->getChildren())
        child->setVisible(false);
    if (Node* shown = RoomLayout::child(parent, name.c_str(), WandLayout::WAND))
        shown->setVisible(true);
}

} // namespace

bool MagicStick::isListSliding() const {
    return RoomList::isSliding(_listArea, kListTag);
}

// Fills the drawer with a category's items and then raises it. A call made while the current list
// is still sliding into view is dropped, so that list is not replaced halfway.
void MagicStick::initListContent(int type) {
    if (!_listArea || isListSliding())
        return;
    _closeButton->setVisible(true);
    GameSoundManager::getInstance()->playEffect("jump.mp3");
    const int count = WandPictures::listItemCount(type);
    // A tap reports only an item index; onListClick reads this to know which category the index
    // belongs to.
    GameDropMediator::_horizontalCurListType = type;
    // The rhinestone list sparkles at a slot every five seconds until another category is chosen.
    // Closing the drawer does not stop the timer.
    if (type == LIST_ZUAN)
        schedule([this](float dt) { zuanStarSchedule(dt); }, kSparkleSeconds, kSparkleKey);
    else if (type >= LIST_COLOUR && type < LIST_ZUAN)
        unschedule(kSparkleKey);

    std::vector<RoomList::Item> items;
    for (int i = 1; i <= count; ++i)
        items.push_back({WandPictures::iconPicture(type, i), false});
    // Only rhinestones are pulled out of their list; the other lists take no finger moves while they slide.
    // The short list stands 50 units in; it ends where its area ends, so that it does not lie over the
    // close button beside the area.
    const bool slides = count > kItemsThatFit;
    // An area 690 wide gives the short list 640, which starts at 50 and so ends at 690. Only the
    // four head colours are short enough; the other categories have twelve items.
    Size size = _listArea->getContentSize();
    if (!slides)
        size.width -= kShortListX;
    ListMediator* list = RoomList::makeList(RoomList::makeIcons(items, "", false, this, false), false, size,
                                            type == LIST_ZUAN, type != LIST_ZUAN);
    if (slides) {
        _isListSliding = true;
        RoomList::slideFreshList(this, _listArea, list, &_isListSliding, kListTag);
    } else {
        list->setPositionX(kShortListX);
    }
    RoomList::place(_listArea, list, kListTag);
    // Comes last so that the drawer rises with its list already in place. If the drawer is open,
    // the call does nothing and just the list has changed.
    jiaziMoveIn();
}

void MagicStick::onListClick(Sprite* sprite, int index) {
    if (isListSliding())
        return;
    Node* body = wandBody();
    GameSoundManager* sound = GameSoundManager::getInstance();
    switch (GameDropMediator::_horizontalCurListType) {
    case LIST_COLOUR:
        // A tap on a colour empties the head, even if that colour is already shown. The changed
        // tag is what makes a slot count as free again in zuanStarAnimation.
        if (Node* group = zuanGroup())
            for (Node* slot : group->getChildren())
                if (slot->getTag() == WandPictures::kFilledSlotTag) {
                    if (auto* stone = nodeCast<Sprite>(slot))
                        stone->setTexture("touming.png");
                    slot->setTag(WandPictures::kClearedSlotTag);
                }
        sound->playEffect("liftbutton.mp3");
        // Item indexes count from 0 and part names from 1: on wand 2 the first colour shows
        // "touwei2_1_mofabang".
        showOnly(RoomLayout::child(body, "touwei", WandLayout::WAND),
                 WandPictures::headName(magicStickIndex, index + 1));
        GameOther::changeGRAYNodeToWhite(sprite);
        break;
    // Sticks are separate nodes in the layout, switched by visibility; the pendant below is a
    // single sprite that changes its texture.
    case LIST_STICK: {
        sound->playEffect("liftbutton.mp3");
        Node* sticks = RoomLayout::child(body, "gan", WandLayout::WAND);
        showOnly(sticks, WandPictures::stickName(index + 1));
        Node* stick = RoomLayout::child(sticks, WandPictures::stickName(index + 1).c_str(), WandLayout::WAND);
        GameOther::changeGRAYNodeToWhite(stick);
        GameOther::changeGRAYNodeToWhite(sprite);
        if (stick)
            starBurstAt(stick);
        break;
    }
    case LIST_PENDANT: {
        // The captured picture leaves the pendant out, so this number is what records the choice.
        GameData::getInstance()->setGuashiIndex(index + 1);
        sound->playEffect("liftbutton.mp3");
        Sprite* pendant = RoomLayout::sprite(_wandNode, "guashi", WandLayout::WAND);
        if (pendant)
            pendant->setTexture(WandPictures::pendantPicture(index + 1));
        GameOther::changeGRAYNodeToWhite(sprite);
        GameOther::changeGRAYNodeToWhite(pendant);
        if (pendant)
            starBurstAt(pendant);
        break;
    }
    case LIST_ZUAN:
        // The inner call runs first: it draws a slot, sparkles there and returns its number.
        // Without slots it returns -1, for which slotVariant gives 0, and no stone is set.
        clickAddZuan(index, zuanStarAnimation());
        break;
    default:
        break;
    }
}
