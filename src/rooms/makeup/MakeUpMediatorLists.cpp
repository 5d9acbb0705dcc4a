// The hair, earring and necklace lists of the side panel, the items they put on the girl, and the
// reward badges of their locked items.
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "toolkit/GameOther.h"
#include "toolkit/ListIconMediator.h"
#include "toolkit/ListRewards.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/RoomList.h"

using namespace engine;

namespace {

using MakeupLayout::EARRING_LIST;
using MakeupLayout::HAIR_LIST;
using MakeupLayout::NECKLACE_LIST;
// The two jewellery lists run one row longer than this, because listPictures puts the "none" row
// in front of their numbered pictures.
constexpr int ITEM_COUNT = 10;

// The list positions of a kind that may carry a lock badge, and the game data's unlock flags of the
// kind by list position (null for the earrings, which none locks).
const std::vector<int>& lockablePositions(const MakeUpMediator& room, int kind) {
    // Static, so the reference returned for any kind but hair and necklaces stays valid after the
    // call.
    static const std::vector<int> none;
    return kind == HAIR_LIST       ? room._hairRewardIndex
           : kind == NECKLACE_LIST ? room._necklaceRewardIndex
                                   : none;
}

std::vector<bool>* unlockFlags(int kind) {
    // The pointers lead into the game data itself and not to a copy, so whatever a callee writes
    // through them changes the stored flags.
    GameData* data = GameData::getInstance();
    return kind == HAIR_LIST       ? &data->_hairADVector
           : kind == NECKLACE_LIST ? &data->_necklaceADVector
                                   : nullptr;
}

std::vector<RoomList::Item> itemsOf(const MakeUpMediator& room, int kind) {
    const std::vector<std::string> pictures = MakeUpMediator::listPictures(kind);
    std::vector<RoomList::Item> items;
    // The row index is also the position checked against the lock data, so the order of
    // listPictures must agree with the order of the unlock flags.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        items.push_back({pictures[i], ListRewards::isLocked(lockablePositions(room, kind), unlockFlags(kind),
                                                            static_cast<int>(i))});
    return items;
}

} // namespace

// Hair styles 1 to 10, or "none" then earrings or necklaces 1 to 10.
std::vector<std::string> MakeUpMediator::listPictures(int kind) {
    std::vector<std::string> pictures;
    if (kind == HAIR_LIST) {
        for (int i = 1; i <= ITEM_COUNT; ++i)
            pictures.push_back(formatString("_hair%d.png", i));
    } else {
        // This row takes position 0, so a jewellery position equals its picture number while a
        // hair position is one lower: position 3 is _earring3.png but _hair4.png.
        pictures.push_back("x.png");
        for (int i = 1; i <= ITEM_COUNT; ++i)
            pictures.push_back(
                formatString(kind == EARRING_LIST ? "_earring%d.png" : "_necklace%d_makeup.png", i));
    }
    return pictures;
}

void MakeUpMediator::initListContent(int kind) {
    // The panel slides in only when openPanelList returns true; the call also gets the address of
    // _isSlideWaiting, so that flag has to live as long as the room.
    if (RoomList::openPanelList(this, _sidePanel.listArea(), kind, itemsOf(*this, kind), &_isSlideWaiting))
        jiaziMoveIn();
}

void MakeUpMediator::onListClick(Sprite* sprite, int position) {
    // The badge hangs on the sprite's parent and not on the sprite itself, so a click without a
    // sprite or without a parent is ignored.
    Node* icon = sprite ? sprite->getParent() : nullptr;
    if (!icon)
        return;
    // A badge means the item is still locked: the click only asks for the video, and neither the
    // girl nor the stored indices change.
    if (icon->getChildByTag(ListIconMediator::kBadgeTag)) {
        ListRewards::askForVideo(icon, position, lockablePositions(*this, _verticleCurListType),
                                 unlockFlags(_verticleCurListType));
        return;
    }
    Node* girl = getReaderUINode();
    // A layer missing from the girl is skipped quietly, yet the cases below still store the chosen
    // index.
    auto wear = [girl](const char* item, const std::string& picture) {
        Sprite* worn = RoomLayout::sprite(girl, item, MakeupLayout::GIRL);
        if (worn) {
            worn->setTexture(picture);
            GameOther::changeGRAYNodeToWhite(worn);
        }
    };
    // Row 0 gives the "none" picture without a number; row 4 with the earring format gives
    // earring4_makeup.png.
    auto jewel = [position](const char* format) {
        return position == 0 ? std::string("touming.png") : formatString(format, position);
    };
    GameData* data = GameData::getInstance();
    switch (_verticleCurListType) {
    case HAIR_LIST:
        GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
        wear("hair", formatString("hair%d_makeup.png", position + 1));
        // Stored counting from 1, because addJewel puts the index straight into the picture name:
        // position 0 wears hair1_makeup.png and stores 1.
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
        // A necklace brings the earring of the same number with it, and row 0 sets both to the
        // "none" picture. Both indices are stored so that addJewel dresses the same pair on the
        // next entry.
        wear("earring", jewel("earring%d_makeup.png"));
        data->setearringIndex(position);
        break;
    default:
        return;
    }
    GameOther::changeGRAYNodeToWhite(sprite);
}

void MakeUpMediator::listRewardIconRefresh() {
    MakeUpMediator* room = makeupMediatorInstance;
    if (!room || !room->_sidePanel.isShown())
        return;
    int kind = _verticleCurListType;
    // Earrings have neither lockable positions nor flags, so there is no badge to put back for
    // them.
    if (kind != HAIR_LIST && kind != NECKLACE_LIST)
        return;
    ListRewards::putBadgesBack(lockablePositions(*room, kind), unlockFlags(kind), "MakeUpMediator");
}
