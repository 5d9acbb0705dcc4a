#pragma once

#include <string>
#include <vector>

// The room's two layouts, the girl's, and the six list kinds with the buttons that open them.
namespace engine {
class Node;
}

namespace DressUpKinds {

constexpr const char* GIRL = "dressup.csb";
constexpr const char* BUTTONS = "dressup_UI2.csb";
constexpr const char* PANEL = "dressup_UI1.csb";

enum Kind {
    HAIR = 0,
    JEWEL = 1, // earrings with necklace
    DRESS = 2,
    SHOES = 3,
    WINGS = 5,
    WAND = 6,
};

// The list kind that the button of that name opens; -1 for any other name.
int kindOfButton(const std::string& name);
// Warns, naming the layout, about each list button the button column lacks.
void warnMissingButtons(engine::Node* column);
// How many items the list of a kind shows.
int itemCount(int kind);
// The icon picture of the item at `position` of a kind's list.
std::string iconPicture(int kind, int position);
// The pressed look of the category button numbered `number` ("_button<number>_dress.png").
std::string pressedButtonPicture(int number);
// Every picture the lists and the pressed buttons can show: what the room shows beyond its layouts.
std::vector<std::string> listPictures();
// The game data's unlock flags of a kind, indexed by list position; null for the wands.
std::vector<bool>* unlockFlags(int kind);

} // namespace DressUpKinds
