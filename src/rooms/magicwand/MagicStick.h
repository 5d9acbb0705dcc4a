#pragma once

#include "toolkit/GameDropMediator.h"

#include <vector>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The magic-wand room: the chosen wand floats above a bar of four categories. Each opens a drawer with a
// horizontal list (head colour, stick, pendant, rhinestones); a tap applies the item, and a rhinestone can
// also be pulled out of its list and dropped onto a slot of the wand's head. When the room is left the
// wand is captured for the game data.
class MagicStick : public GameDropMediator {
  public:
    // The lists of the drawer, by category.
    enum ListType { LIST_COLOUR = 0, LIST_STICK = 1, LIST_PENDANT = 2, LIST_ZUAN = 3 };

    static MagicStick* create();
    MagicStick() = default;
    ~MagicStick() override;
    const char* getClassName() const override { return "MagicStick"; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    // Set-up and the drawer.
    void onRun();
    void initListContent(int type);
    void jiaziMoveIn();
    bool jiaziMoveOut(engine::Touch* touch);

    // A tapped list item, by the current list's type.
    void onListClick(engine::Sprite* sprite, int index);
    // Renders the wand, without its pendant, into the game data's stick texture.
    void decodePrintScreenFace();

    // Rhinestones: a tap fills a random free slot, a drag the nearest slot under the stone.
    engine::Sprite* zuanFunc(int index, int slot, engine::Node* group, int variant);
    void clickAddZuan(int index, int slot);
    int zuanStarAnimation();
    void zuanStarSchedule(float dt);

    // A rhinestone pulled out of the list and dragged (`sprite` is the list icon's picture).
    void onBeginTouch(engine::Sprite* sprite, engine::Touch* touch, int index);
    void onMoveTouch(engine::Touch* touch, engine::Sprite* sprite, int index);
    void onEndTouch(engine::Touch* touch, engine::Sprite* sprite, int index);
    void addDropIconList(engine::Sprite* sprite, const engine::Vec2& point, int index);
    void addZuanEx(engine::Touch* touch, int index);
    engine::Sprite* calcZuanDistance(engine::Touch* touch, int index, std::vector<int>& candidates,
                                     std::vector<float>& distances);

    // The chosen wand, 1 to 4, stored by the game scene before the room runs.
    static int magicStickIndex;
    // The room on stage, or null.
    static MagicStick* magicStickMediatorInstance;

  private:
    // The tag of the list in the drawer's list area.
    static constexpr int kListTag = 1000;

    // The wand body "mofabang_touming", the slot group of the chosen wand (null for another wand number).
    engine::Node* wandBody() const;
    engine::Node* zuanGroup() const;
    // The list in the drawer is still sliding into view.
    bool isListSliding() const;
    // Puts item `index` into `slot` when the slot table allows it: the slot, or null.
    engine::Sprite* placeZuan(int index, int slot);
    // The category whose button a touch hits, walking the bar from the top; -1 for none.
    int categoryAt(engine::Touch* touch, engine::Node** button) const;
    void sparkleAt(engine::Node* slot);
    void starBurstAt(engine::Node* node);
    // A node's position in the window (its position converted by its parent).
    static engine::Vec2 worldPositionOf(engine::Node* node);

    engine::Node* _closeButton = nullptr;
    engine::Node* _listArea = nullptr;
    bool _isListSliding = false;
    bool _isDrawerOpen = false;
    engine::Node* _wandNode = nullptr;
    engine::Node* _uiNode = nullptr;
    engine::Node* _drawerNode = nullptr;
};
