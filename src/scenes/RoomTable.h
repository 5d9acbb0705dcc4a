#pragma once

namespace engine {
class Node;
class Sprite;
class Touch;
} // namespace engine

class GameScene;
class MenuLayer;

// What a room is to the play scene, one row per room number. The show state is a row of its own: the
// dress-up room's scene with its show background up.
struct RoomRow {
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
// What the open room adds to a photo besides the background and the girl (the wand in the
// magic-wand room), or null.
engine::Node* capturedRoomPart();
