#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/GameTableView.h"

#include <vector>

class ListIconMediator;

// A scrolling list of icons: a layer holding one table view, acting as its data source and delegate.
// Cell i shows `_icons`[i]; a tap reaches the icon's onClick, a pull-out its onBeginTouch, onMoveTouch and
// onEndTouch. The list takes over one reference to each icon (the one `initSprite` adds) and gives it up
// when the list goes.
class ListMediator : public engine::Layer, public GameTableViewDelegate, public engine::TableViewDataSource {
  public:
    // The shortest cell along the list.
    static constexpr float kMinCellLength = 100.0f;
    // How long the opening slides take.
    static constexpr float kSlideDuration = 0.5f;

    static ListMediator* create();
    ~ListMediator() override;
    const char* getClassName() const override { return "ListMediator"; }

    // Builds the table view: `icons` in order, a vertical (top-down) or horizontal list of `size`.
    void setListView(const std::vector<ListIconMediator*>& icons, bool isVertical, const engine::Size& size,
                     bool isPullOutEnabled);
    engine::Size getIconSize(long index) const;

    // The opening slides. Vertical lists: the largest offset shows the last entries, the smallest the first.
    void runEndSlideStart(); // from the largest offset to the smallest in 0.5 s
    void runStartSlideEnd(); // from the smallest offset to the largest in 0.5 s
    // Horizontal: shows the smallest offset. Vertical: shows `offset`, then a move of no duration to the
    // largest offset.
    void runSlideEnd(const engine::Vec2& offset);

    void scrollOnTouchBegin(GameTableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchMoved(GameTableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchEnd(GameTableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, long idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, long idx) override;
    long numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    virtual engine::Node* getCallBackNode() const { return _callBackNode; }
    virtual void setCallBackNode(engine::Node* node) { _callBackNode = node; }

    bool _isVertical = false;
    GameTableView* _tableView = nullptr;
    std::vector<ListIconMediator*> _icons;

  public:
    ListMediator() = default;

  private:
    ListIconMediator* iconOf(engine::TableViewCell* cell) const;

    engine::Node* _callBackNode = nullptr;
};
