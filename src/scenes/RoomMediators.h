#pragma once

namespace engine {
class Node;
}

class GameScene;

// The menu buttons a room shows: previous room and next room.
struct RoomFlags {
    bool prev;
    bool next;
};

// Adds the room's mediator to the scene layer (tag 100) and gives the menu buttons the room has.
RoomFlags addRoomMediator(GameScene* scene, int houseIndex, bool isrefresh);
// The dress-up room's panels step aside for the show state, and come back after it.
void showRoomWillStart(GameScene* scene);
void showRoomDidEnd(GameScene* scene);
// The wand chosen in the dress-up room, read by the magic-wand room when it runs.
void storeStickIndex(int stickIndex);
// The magic-wand room stores its finished wand before it is left.
void stickRoomWillLeave();

// The makeup room stores the made-up face before it is left for the dress-up room.
void makeupRoomWillLeave();
// What the current room adds to a photo besides the background and the girl (the wand in the
// magic-wand room), or null.
engine::Node* capturedRoomPart();
