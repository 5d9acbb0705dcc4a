/*
 * Sorts the room's tools by name for the touch handling, which asks whether a tool can be lifted,
 * opens a list or keeps its shadow, and reads the number that ties a box to its applicator or
 * picture.
 */
#include "rooms/makeup/MakeupTools.h"

#include "toolkit/NameMatch.h"
#include "toolkit/ToolTable.h"

#include <initializer_list>

namespace MakeupTools {
namespace {

using NameMatch::containsAny;

} // namespace

bool isBoxOrBottle(const std::string& name) {
    return containsAny(name, {"eye_shadow_box", "browbrushred", "blush_box", "eyeliner_bottle"});
}

bool isListOpener(const std::string& name) {
    // Whole names, unlike the substring tests around it, since these three tools carry no number.
    return name == "comb_makeup" || name == "earring_box_makeup" || name == "necklace_box_makeup";
}

bool isLiftable(const std::string& name) {
    return name != "biankuang1" &&
           !containsAny(name, {"eye_shadow_box", "browbrushred", "blush_box", "eye_box", "eyeliner_bottle",
                               "comb_makeup", "earring_box_makeup", "necklace_box_makeup"});
}

bool keepsShadow(const std::string& name) {
    return containsAny(name, {"eye_box", "eyeliner_bottle", "comb_makeup", "earring_box_makeup",
                              "necklace_box_makeup", "eye_shadow_box", "browbrushred"});
}

int numberOf(const std::string& name, const std::string& prefix) {
    return ToolTable::endNumber(name, prefix);
}

int numberAfterFirst(const std::string& name, std::size_t count) {
    // A name with nothing after the prefix gives 0. Otherwise browbrushred4 with a count of 12 is
    // split after "browbrushred" and gives 4.
    if (name.size() <= count)
        return 0;
    return ToolTable::numberAfter(name, name.substr(0, count));
}

} // namespace MakeupTools
