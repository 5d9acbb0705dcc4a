#pragma once

#include "toolkit/GameDropMediator.h"
#include "toolkit/SidePanel.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The dress-up room: six category buttons at the left edge open their lists in a side panel that
// slides in at the right; a tapped item goes on the girl at once. The same scene is the show state,
// where the buttons are hidden and the girl can be dragged about and mirrored with a tap.
class DressUpMediator : public GameDropMediator {
  public:
    static DressUpMediator* create();
    DressUpMediator() = default;
    ~DressUpMediator() override;
    const char* getClassName() const override { return "DressUpMediator"; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    // Set-up and the category buttons.
    void onRun();
    void refreshButton();
    void touchDownButton(engine::Node* button);

    // The side panel and its lists.
    bool jiaziMoveIn();
    bool jiaziMoveOut(engine::Touch* touch);
    // The show state begins: the panel goes out with its list, even one caught sliding in.
    void panelOutForShow();
    bool initListContent(int kind);
    void onVerticalListClick(engine::Sprite* sprite, int position);
    // A reward video has just been cached: lock badges go back on the open list's locked items.
    static void listRewardIconRefresh();

    void touchEnd(engine::Touch* touch);

    // Dressing the girl.
    void dressUp(engine::Node* sprite, const char* name, const char* format, int number, bool withSound);
    void addJewel();
    void addFace();
    // The pictures addJewel puts on the girl, as the game data stands now.
    static std::vector<std::string> outfitPictures();

    // The column of category buttons; the show state hides it.
    engine::Node* getLeftPanel() const { return _leftPanel; }

    // The dress-up room on stage, or null.
    static DressUpMediator* dressupMediatorInstance;

  private:
    // The category button under the point and the list kind it opens, or null.
    engine::Node* buttonAt(const engine::Vec2& point, int& kind) const;
    // Puts the item at `position` of the open list on the girl (or leaves for the magic-wand room).
    void wearListChoice(engine::Sprite* sprite, int position);
    // The list positions of a kind that may carry a lock badge (none for the wands).
    const std::vector<int>& lockablePositions(int kind) const;
    engine::Node* body() const;

    std::vector<int> _shoesRewardIndex;
    std::vector<int> _necklaceRewardIndex;
    std::vector<int> _dressRewardIndex;
    std::vector<int> _hairRewardIndex;
    engine::Vec2 _girlOffset;
    engine::Vec2 _beginPoint;
    bool _isSlideWaiting = false;
    engine::Node* _leftPanel = nullptr;
    // The side panel at the right with its list area.
    SidePanel _sidePanel;
};
