/*
 * Collects, for a room number, the layout files and the loose pictures shown first, and passes
 * both lists to the engine's LayoutLoader to be decoded ahead. The layouts come from a switch on
 * the number, while the loose pictures are put together from lists that the menu, the photo screen
 * and the room classes supply. A number without layouts yields two empty lists and starts no
 * request.
 */
#include "scenes/RoomPictures.h"

#include "engine/layout/LayoutLoader.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "rooms/magicwand/WandPictures.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/skincare/SkincareLayout.h"
#include "scenes/HouseIndex.h"
#include "scenes/MenuLayer.h"
#include "scenes/PrintScreen.h"
#include "scenes/RoomTable.h"
#include "toolkit/PageStrip.h"
#include "toolkit/RoomList.h"

namespace {

// The dress-up and show numbers share one list that also holds the magic-wand layouts, so
// HOUSE_MOFABANG itself falls to the default and gives nothing.
std::vector<std::string> layoutsOf(int house) {
    switch (house) {
    case kTitleScreen:
        return {"BG_start.csb", "player.csb", "start.csb", "biaoti.csb"};
    case HOUSE_MASK:
        return {"BG_mask.csb", "mask.csb", SkincareLayout::PANEL};
    case HOUSE_MAKEUP:
        return {"BG_mask.csb", "makeup.csb", MakeupLayout::PANEL, MakeupLayout::SIDE_PANEL};
    case HOUSE_DRESSUP:
    case HOUSE_SHOW:
        return {"BG_dressup.csb",    "BG_show.csb",     "dressup.csb",  DressUpKinds::BUTTONS,
                DressUpKinds::PANEL, "BG_mofabang.csb", "mofabang.csb", "mofabang_UI1.csb"};
    default:
        return {};
    }
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

std::vector<std::string> picturesBeyondLayouts(int house) {
    std::vector<std::string> pictures;
    // The title screen has four layouts but takes none of the menu's pictures, so it stops here
    // while its layouts are still decoded.
    if (house == kTitleScreen || layoutsOf(house).empty())
        return pictures;
    append(pictures, MenuLayer::pictures());
    switch (house) {
    case HOUSE_MASK:
        pictures.push_back(PageStrip::DOT_PICTURE);
        break;
    case HOUSE_MAKEUP:
        pictures.push_back(PageStrip::DOT_PICTURE);
        pictures.push_back(RoomList::kPlate);
        for (int kind : {MakeupLayout::HAIR_LIST, MakeupLayout::EARRING_LIST, MakeupLayout::NECKLACE_LIST})
            append(pictures, MakeUpMediator::listPictures(kind));
        break;
    // The show state puts the photo screen's pictures after the menu's, then falls through to take
    // the whole dress-up list as well.
    case HOUSE_SHOW:
        append(pictures, PrintScreen::pictures());
        [[fallthrough]];
    case HOUSE_DRESSUP:
        pictures.push_back(RoomList::kPlate);
        append(pictures, DressUpMediator::outfitPictures());
        append(pictures, DressUpKinds::listPictures());
        // The magic-wand room's, whose scene is built as its slide starts.
        if (const char* previous = roomRow(HOUSE_MOFABANG).prevPicture)
            pictures.push_back(previous);
        append(pictures, WandPictures::listPictures());
        break;
    default:
        break;
    }
    return pictures;
}

void prefetchRoomPictures(int house) {
    const std::vector<std::string> layouts = layoutsOf(house);
    if (!layouts.empty())
        engine::LayoutLoader::getInstance().prefetchPictures(layouts, picturesBeyondLayouts(house));
}
