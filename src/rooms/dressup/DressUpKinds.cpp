/*
 * Answers what each category button opens and which pictures its list shows, nearly all of it from
 * one constant table. A button name leads to a kind, and the kind leads back to its table row for
 * the item count and icon names. The picture list for the whole room is built through the same
 * functions, so it follows changes to the table. Unlock flags are the exception: they live in the
 * game data and are picked by a separate switch, so a new lockable kind needs a row and a case
 * there.
 */
#include "rooms/dressup/DressUpKinds.h"

#include "app/GameData.h"
#include "engine/base/Log.h"
#include "toolkit/RoomLayout.h"

#include <array>

namespace DressUpKinds {
namespace {

struct Category {
    const char* button;
    int kind;
    // Counts the "none" entry too: the 12 of the shoes are x.png and 11 pairs.
    int items;
    // The icon of item i, numbered i + `shift`; item 0 of a list that starts with "none" is "x.png".
    const char* icon;
    // With shift 1, position 0 of the hair list is _hair1.png; with shift 0, position 1 of the
    // jewel list is _necklace1_makeup.png.
    int shift;
    bool startsWithNone;
};

// In the order of the buttons down the column.
constexpr std::array<Category, 6> CATEGORIES = {{
    {"button1_dress", HAIR, 10, "_hair%d.png", 1, false},
    {"button2_dress", JEWEL, 12, "_necklace%d_makeup.png", 0, true},
    {"button3_dress", DRESS, 12, "_dress%d_dressup.png", 1, false},
    {"button4_dress", SHOES, 12, "_shose%d_dressup.png", 0, true},
    {"button5_dress", WAND, 4, "mofabang%d_dressup.png", 1, false},
    {"button6_dress", WINGS, 12, "_chibang%d_dressup.png", 1, false},
}};

// Searches because a kind is no index into the table: WAND is 6 but sits in the fifth row, and
// WINGS is 5 in the sixth.
const Category* categoryOf(int kind) {
    for (const Category& category : CATEGORIES)
        if (category.kind == kind)
            return &category;
    return nullptr;
}

} // namespace

int kindOfButton(const std::string& name) {
    for (const Category& category : CATEGORIES)
        if (name == category.button)
            return category.kind;
    return -1;
}

// The node found is dropped; the lookup is made for the warning it gives.
void warnMissingButtons(engine::Node* column) {
    for (const Category& category : CATEGORIES)
        RoomLayout::child(column, category.button, BUTTONS);
}

int itemCount(int kind) {
    const Category* category = categoryOf(kind);
    return category ? category->items : 0;
}

std::string iconPicture(int kind, int position) {
    const Category* category = categoryOf(kind);
    if (!category)
        return {};
    if (category->startsWithNone && position == 0)
        return "x.png";
    // The position is not checked against the item count, so callers must stay below
    // itemCount(kind).
    return engine::formatString(category->icon, position + category->shift);
}

std::string pressedButtonPicture(int number) {
    return engine::formatString("_button%d_dress.png", number);
}

std::vector<std::string> listPictures() {
    std::vector<std::string> pictures;
    for (std::size_t button = 0; button < CATEGORIES.size(); ++button) {
        const Category& category = CATEGORIES[button];
        // The button number is the row index plus one, which holds only while the rows keep the
        // column's order.
        pictures.push_back(pressedButtonPicture(static_cast<int>(button) + 1));
        for (int position = 0; position < category.items; ++position)
            pictures.push_back(iconPicture(category.kind, position));
    }
    return pictures;
}

// Points at the game data's own vectors, not copies, so callers see the flags as they stand at
// that moment.
std::vector<bool>* unlockFlags(int kind) {
    GameData* data = GameData::getInstance();
    switch (kind) {
    case HAIR:
        return &data->_hairADVector;
    case JEWEL:
        return &data->_necklaceADVector;
    case DRESS:
        return &data->_dressADVector;
    case SHOES:
        return &data->_shoseADVector;
    case WINGS:
        return &data->_chibangADVector;
    default:
        return nullptr;
    }
}

} // namespace DressUpKinds
