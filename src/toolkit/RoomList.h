#pragma once

#include "engine/base/Geometry.h"
#include "toolkit/ListMediator.h"

#include <string>
#include <vector>

class ListIconMediator;

// What the rooms with item lists share: building the icons of a list, the list itself, its opening
// slide and its place in the room's list area. The rooms' initListContent bodies are made of these.
namespace RoomList {

constexpr int kListTag = 100;
// The plate under the items of the makeup and dress-up lists.
constexpr const char* kPlate = "2ban_dressup.png";
// A fresh list starts its slide this long after it is built, and takes finger moves this long after that.
constexpr float kSlideDelay = 0.02f;
constexpr float kTouchMoveDelay = 0.5f;

struct Item {
    std::string picture; // also the name of the item's sprite
    bool locked;         // carries the reward badge
};

// The list in the area (its child with `tag`), or null.
ListMediator* listIn(engine::Node* area, int tag = kListTag);
// The list in the area is still sliding: its scrolling content runs an action.
bool isSliding(engine::Node* area, int tag = kListTag);

// The category button of a bar under the point: the last child of `bar` hit there (children named
// "noclick" passed over) whose name `kindOf` gives a list kind (not -1). Sets `kind` to that kind and
// returns the button; null with `kind` -1 when there is none (also without a bar).
engine::Node* buttonAt(engine::Node* bar, const engine::Vec2& point, int (*kindOf)(const std::string& name),
                       int& kind);

// Empties the game data's icons and overlays of the list shown before, releasing them.
void forgetShownIcons();
// One icon an item, in order (index = position): the item's picture over `plate` (may be empty) with the
// badge when locked; told its direction and its room. With `keepInGameData` each is also listed (and
// retained) in the game data's icons of the list now shown.
std::vector<ListIconMediator*> makeIcons(const std::vector<Item>& items, const char* plate, bool vertical,
                                         engine::Node* room, bool keepInGameData);
// A list of the icons, as large as `size`. With `holdMoves` it takes no finger moves until the opening
// slide lets it.
ListMediator* makeList(const std::vector<ListIconMediator*>& icons, bool vertical, const engine::Size& size,
                       bool pullOut, bool holdMoves);
// The opening slide of a fresh list, run on `room`. A vertical list first shows (0, area height) and slides
// from its last entries to its first; a horizontal one starts at its far end and slides back to the first.
// The slide starts kSlideDelay later, only if `*waiting` is still true (it is cleared then), on the list
// then in the area; kTouchMoveDelay after that the list then in the area takes finger moves again. The
// room sets `*waiting` before, and the flag must live as long as the room.
void slideFreshList(engine::Node* room, engine::Node* area, ListMediator* list, bool* waiting,
                    int tag = kListTag);
// Puts the list in the area (z-order 0, `tag`) in place of the one there.
void place(engine::Node* area, ListMediator* list, int tag = kListTag);

// The list of a side panel (the makeup and dress-up rooms): a fresh vertical list of the items over
// kPlate, its icons kept in the game data, sliding in in place of the list in the area; "jump.mp3" is
// played and `kind` becomes the vertical list kind shown. A list still sliding in the area stays as it
// is, together with the icons and badges the game data keeps of it: nothing is done and false returned
// (also without an area). `*waiting` is the room's, as for slideFreshList.
bool openPanelList(engine::Node* room, engine::Node* area, int kind, const std::vector<Item>& items,
                   bool* waiting);

} // namespace RoomList
