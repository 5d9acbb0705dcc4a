/*
 * Turns wand, slot and item numbers into picture and node names, and decides which slots of a wand
 * take a stone. It keeps no changing state, so its functions can be called in any order.
 * Rhinestone items and slots count from 0, while wands, parts and icons count from 1. To set a
 * stone, the variant is looked up first and passed on to slotPicture, unless it is 0.
 */
#include "rooms/magicwand/WandPictures.h"

#include "engine/base/Log.h"

#include <array>

namespace {

// Slot by slot, the variant of each wand's slots; the last entry of wand 1 serves its slots 6 and more,
// the other wands place nothing past their row.
constexpr std::array<std::array<int, 7>, 4> kSlotVariants{{
    {1, 1, 1, 4, 1, 1, 1},
    {1, 2, 2, 2, 2, 6, 0},
    {1, 2, 3, 5, 5, 0, 0},
    {1, 2, 2, 2, 2, 6, 0},
}};

} // namespace

namespace WandPictures {

// Shape changes fastest: items 0 to 3 are the four shapes in colour 1, item 4 is shape 1 in colour
// 2, and item 11 is shape 4 in colour 3.
int zuanShape(int index) {
    return index % 4 + 1;
}

int zuanColour(int index) {
    return index / 4 + 1;
}

// Wand and slot are checked before the casts, as a negative number would become a huge index. Slot
// 9 gives 1 on wand 1 and 0 on wand 3.
int slotVariant(int wand, int slot) {
    if (wand < 1 || wand > 4 || slot < 0)
        return 0;
    const auto& row = kSlotVariants[static_cast<std::size_t>(wand - 1)];
    if (slot >= static_cast<int>(row.size()))
        return wand == 1 ? row.back() : 0;
    return row[static_cast<std::size_t>(slot)];
}

std::string slotPicture(int wand, int variant, int index) {
    return engine::formatString("zuan%d_%d_%d_%d_mofabang.png", wand, variant, zuanShape(index),
                                zuanColour(index));
}

std::string dragPicture(int index) {
    return engine::formatString("zuan%d_%d_da.png", zuanShape(index), zuanColour(index));
}

int listItemCount(int type) {
    switch (type) {
    case 0:
        return 4;
    case 1:
    case 2:
    case 3:
        return 12;
    default:
        return 0;
    }
}

std::string iconPicture(int type, int i) {
    switch (type) {
    case 0:
        return engine::formatString("yanse%d_gongju.png", i);
    case 1:
        return engine::formatString("gan%d_gongju.png", i);
    case 2:
        return engine::formatString("guashi%d_gongju.png", i);
    default:
        // Icons count from 1 and items from 0: icon 6 is item 5, "zuan2_2_gongju.png".
        return engine::formatString("zuan%d_%d_gongju.png", zuanShape(i - 1), zuanColour(i - 1));
    }
}

std::vector<std::string> listPictures() {
    std::vector<std::string> pictures;
    // The first type with no items ends the walk, so list types must be numbered without gaps. The
    // counts give 4 + 3 * 12 = 40 names.
    for (int type = 0; listItemCount(type) > 0; ++type)
        for (int i = 1; i <= listItemCount(type); ++i)
            pictures.push_back(iconPicture(type, i));
    return pictures;
}

std::string headName(int wand, int colour) {
    return engine::formatString("touwei%d_%d_mofabang", wand, colour);
}

std::string stickName(int stick) {
    return engine::formatString("gan%d_mofabang", stick);
}

std::string pendantPicture(int pendant) {
    return engine::formatString("guashi%d_mofabang.png", pendant);
}

} // namespace WandPictures
