#pragma once

#include <string>
#include <vector>

// The magic-wand room's picture names and its slot table.
namespace WandPictures {

// A filled rhinestone slot, and one a head-colour change cleared.
constexpr int kFilledSlotTag = 1100;
constexpr int kClearedSlotTag = 1101;

// Rhinestone item k (0 to 11) has shape k mod 4 + 1 and colour k div 4 + 1.
int zuanShape(int index);
int zuanColour(int index);

// The picture variant that slot `slot` of wand `wand` takes, or 0 where the wand places nothing.
int slotVariant(int wand, int slot);
// "zuan<wand>_<variant>_<shape>_<colour>_mofabang.png": item `index` set into a slot.
std::string slotPicture(int wand, int variant, int index);
// "zuan<shape>_<colour>_da.png": item `index` while it is dragged.
std::string dragPicture(int index);

// The number of items of a list type (0 head colour, 1 stick, 2 pendant, 3 rhinestones; others 0), and
// the icon picture of item i (1 to the count).
int listItemCount(int type);
std::string iconPicture(int type, int i);
// The icons of every list type: what the room shows beyond its layouts.
std::vector<std::string> listPictures();

// The wand's parts, by number.
std::string headName(int wand, int colour); // "touwei<wand>_<colour>_mofabang"
std::string stickName(int stick);           // "gan<stick>_mofabang"
std::string pendantPicture(int pendant);    // "guashi<pendant>_mofabang.png"

} // namespace WandPictures
