#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Touch;
} // namespace engine

class GameScene;
class MenuLayer;

// The show state's background, which waits hidden behind the dress-up room's.
inline constexpr const char* kShowBackground = "BG_show.csb";

// What a room is to the play scene, one row per room number. The show state is a row of its own: the
// dress-up room's scene with its show background up.
struct RoomRow {
    // The room's number (HouseIndex), which is also its place in the table.
    int house = -1;
    // Adds the room's mediator to the scene layer (tag 100) on the girl's layout; null for a state of
    // another room's scene.
    void (*addMediator)(GameScene* scene, bool isrefresh) = nullptr;
    // The menu buttons the room shows: previous room and next room.
    bool prev = false;
    bool next = false;
    // The menu's "previous room" picture, when it is not the usual one.
    const char* prevPicture = nullptr;

    // The girl's layout and how it is placed (null: no girl); the dress-up girl flaps the wings named
    // `wings` and sways up and down.
    const char* girlFile = nullptr;
    int girlPlacing = 0;
    const char* wings = nullptr;
    bool girlSways = false;

    // The background layout, and whether the show background waits hidden behind it.
    const char* background = nullptr;
    bool showBackground = false;
    // The layouts the room's mediator loads, whose pictures are decoded ahead with the background's and
    // the girl's as the move into the room starts.
    std::initializer_list<const char*> layouts = {};
    // A room whose move starts with its scene already built has its pictures decoded ahead with those
    // of the room it is entered from (this number); -1: with its own move.
    int decodedWith = -1;
    // The pictures the room shows beyond its layouts (its page dots, its lists' icons, the outfit it
    // puts on), decoded ahead with them; null: none.
    std::vector<std::string> (*morePictures)() = nullptr;

    // The room a restart builds afresh; -1: this one.
    int restartHouse = -1;
    // The menu's next-room and previous-room buttons.
    void (*nextStep)(GameScene* scene, MenuLayer* menu) = nullptr;
    void (*previousStep)(GameScene* scene, MenuLayer* menu) = nullptr;
    // Runs before the room is left for the next one.
    void (*leave)() = nullptr;

    // A list entry's tap, for the open room: true when this row's room was open and took it.
    bool (*listClick)(engine::Sprite* picture, int num) = nullptr;
    // A list entry pulled out, moved and let go, for the open room.
    bool (*pullBegin)(engine::Sprite* picture, engine::Touch* touch, int num) = nullptr;
    bool (*pullMoved)(engine::Sprite* picture, engine::Touch* touch, int num) = nullptr;
    bool (*pullEnded)(engine::Sprite* picture, engine::Touch* touch, int num) = nullptr;
    // Reward videos have become ready: the open room puts badges back on what is still locked.
    void (*rewardsReady)() = nullptr;
    // What the room adds to a photo besides the background and the girl, or null.
    engine::Node* (*photoPart)() = nullptr;
    // The room is entered carrying a number (the wand chosen in the dress-up room).
    void (*enterWith)(int value) = nullptr;
    // The dress-up room's panels step aside for the show state, and come back after it.
    void (*showStarts)() = nullptr;
    void (*showEnds)() = nullptr;
};

// The rows in room-number order (the order the game asks the rooms in), and the row of one room (a
// row with nothing in it for an unknown number).
int roomCount();
const RoomRow& roomRow(int houseIndex);
// The layouts `house` is built from, for the pictures decoded ahead of it: its background (and the show
// background behind it), its girl, its mediator's layouts, then those of the rooms decoded with it.
std::vector<std::string> roomPictureLayouts(int house);
// What `house` and the rooms decoded with it show beyond those layouts: the menu's buttons and the photo
// screen it opens, each room's previous-room picture and its own more pictures; empty with no layouts.
std::vector<std::string> roomMorePictures(int house);
// Starts decoding, on the engine's threads, the pictures of those layouts and those beyond them, and
// returns at once: called as the move into the room starts, so that building it when the move ends, and
// opening its menu and lists, only takes the pictures over.
void prefetchRoomPictures(int house);
// What the open room adds to a photo besides the background and the girl (the wand in the
// magic-wand room), or null.
engine::Node* capturedRoomPart();
