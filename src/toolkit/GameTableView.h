#pragma once

#include "engine/ui/TableView.h"

class GameTableView;

// The game's list delegate: besides taps and scrolling it hears an entry being pulled out of the list.
class GameTableViewDelegate : public engine::TableViewDelegate {
  public:
    virtual void scrollOnTouchBegin(GameTableView* table, engine::TableViewCell* cell, engine::Touch* touch);
    virtual void scrollOnTouchMoved(GameTableView* table, engine::TableViewCell* cell, engine::Touch* touch);
    virtual void scrollOnTouchEnd(GameTableView* table, engine::TableViewCell* cell, engine::Touch* touch);
};

// The engine's table view with the pull-out gesture: a finger that goes down on an entry and leaves the
// list across its scrolling direction pulls the entry out instead of scrolling. Horizontal list: less than
// 50 sideways and more than 10 up. Vertical list: more than 50 sideways and less than 50 up or down. While
// pulling, moves go to the delegate's scrollOnTouchMoved and the list stays still; the end or a cancel
// goes to scrollOnTouchEnd. With `_isTouchMoveEnabled` false moves neither scroll nor pull.
class GameTableView : public engine::TableView {
  public:
    static constexpr int kPullSideways = 50;
    static constexpr float kPullUp = 10.0f;

    static GameTableView* create(engine::TableViewDataSource* source, const engine::Size& viewSize);
    ~GameTableView() override;
    const char* getClassName() const override { return "GameTableView"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool _isPullOutEnabled = false;
    bool _isTouchMoveEnabled = true;
    engine::Vec2 _pullBeginPoint;
    engine::TableViewCell* _pullCell = nullptr; // retained while set
    bool _isPulling = false;

  public:
    GameTableView() = default;

  private:
    bool startsPull(const engine::Vec2& location) const;
    void setPullCell(engine::TableViewCell* cell);
    // Ends a pull in progress with the delegate's scrollOnTouchEnd.
    void endPull(engine::Touch* touch);
    GameTableViewDelegate* gameDelegate() const;
};
