#include "scenes/RoomPictures.h"

#include "engine/layout/LayoutLoader.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/skincare/SkincareLayout.h"
#include "scenes/HouseIndex.h"

#include <string>
#include <vector>

void prefetchRoomPictures(int house) {
    std::vector<std::string> layouts;
    switch (house) {
    case kTitleScreen:
        layouts = {"BG_start.csb", "player.csb", "start.csb", "biaoti.csb"};
        break;
    case HOUSE_MASK:
        layouts = {"BG_mask.csb", "mask.csb", SkincareLayout::PANEL};
        break;
    case HOUSE_MAKEUP:
        layouts = {"BG_mask.csb", "makeup.csb", MakeupLayout::PANEL, MakeupLayout::SIDE_PANEL};
        break;
    case HOUSE_DRESSUP:
        layouts = {"BG_dressup.csb",    "BG_show.csb",     "dressup.csb",  DressUpKinds::BUTTONS,
                   DressUpKinds::PANEL, "BG_mofabang.csb", "mofabang.csb", "mofabang_UI1.csb"};
        break;
    default:
        return;
    }
    engine::LayoutLoader::getInstance().prefetchPictures(layouts);
}
