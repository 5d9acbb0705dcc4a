#pragma once

namespace engine {
class Node;
class Sprite;
class Touch;
} // namespace engine

class MenuLayer;

// What the rooms and their tools ask of the play scene around them: its menu, the girl, the way to the
// magic-wand room, and the open room for a list's taps. The play scene installs its own; until then (a
// room or a tool built alone) every request finds nothing and does nothing.
class RoomHost {
  public:
    virtual ~RoomHost() = default;

    static RoomHost& get();
    // Null puts back the host that does nothing.
    static void install(RoomHost* host);

    // The room being played, as the whole game numbers them.
    virtual int houseIndex() const { return -1; }

    // The scene's menu, or null.
    virtual MenuLayer* menuLayer() const { return nullptr; }
    // The menu's turn at a touch: true when one of its buttons used it.
    virtual bool menuButton(MenuLayer*, engine::Touch*, bool /*closeOnly*/, bool /*prev*/, bool /*next*/) {
        return false;
    }
    // The previous-room and next-room buttons the scene asked for, and those the menu shows.
    virtual bool isPrevButton() const { return false; }
    virtual bool isNextButton() const { return false; }
    virtual bool showsPrevButton() const { return false; }
    virtual bool showsNextButton() const { return false; }

    // The girl on stage: her layout (null with none) and her eyes.
    virtual engine::Node* girlNode() const { return nullptr; }
    virtual void openGirlEyes() {}
    virtual void closeGirlEyes() {}

    // From the dress-up room to the magic-wand room with the wand at `stickIndex`.
    virtual void enterStickRoom(int /*stickIndex*/) {}

    // A list entry's tap and pull-out drag, for the open room that takes them.
    virtual void listClick(engine::Sprite* /*picture*/, int /*num*/) {}
    virtual void pullBegin(engine::Sprite* /*picture*/, engine::Touch* /*touch*/, int /*num*/) {}
    virtual void pullMoved(engine::Sprite* /*picture*/, engine::Touch* /*touch*/, int /*num*/) {}
    virtual void pullEnded(engine::Sprite* /*picture*/, engine::Touch* /*touch*/, int /*num*/) {}
};
