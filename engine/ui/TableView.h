#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

#include <vector>

namespace engine {

class TableView;

// What a table shows: how many entries, how large each cell is and the cell for an entry.
class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, long idx) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    // A tap: the finger went down and up on the cell without the content moving.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

// A scroll view whose content is a row (horizontal) or a column (vertical) of cells given by a data
// source. A vertical table is filled top-down unless told otherwise: entry 0 at the top of the content, so
// its largest offset (0, 0) shows the last entries. Content shorter than the view is made as long as the
// view. Only the cells that overlap the view are in the container; a cell scrolled out is taken out and kept
// for `dequeueCell` (a few of them), so nothing outside the view is drawn or touched. A tap on a cell is
// reported when the finger lifts inside the view without the content having moved.
class TableView : public ScrollView {
  public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* source, const Size& viewSize);
    ~TableView() override;
    const char* getTypeName() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

    // Asks the data source again for the count, the sizes and every cell in view; the offset stays as
    // it is, except that the first load of a top-down table shows its first entries.
    void reloadData();
    // The cell shown for an entry, or null when it is out of view.
    TableViewCell* cellAtIndex(long idx) const;
    // A cell that scrolled out of view, for the data source to fill again; null when there is none.
    TableViewCell* dequeueCell();
    // The cells in the container, by index.
    std::vector<TableViewCell*> getShownCells() const;
    // The cell's lower-left corner in the container.
    Vec2 offsetFromIndex(long idx) const;

    // A table that was never loaded loads when it enters.
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  public:
    TableView() = default;

  protected:
    // The two-phase factory for tables of any kind.
    template <typename T> static T* createWithSource(TableViewDataSource* source, const Size& viewSize) {
        auto* table = new T();
        if (!table->initWithViewSize(viewSize, nullptr)) {
            delete table;
            return nullptr;
        }
        table->setDataSource(source);
        table->autorelease();
        return table;
    }
    void onContentOffsetChanged() override;
    TableViewDelegate* tableDelegate() const;

  private:
    static constexpr std::size_t kMaxFreeCells = 8;

    void updateContentSize();
    void updateCellsInView();
    void recycleCell(TableViewCell* cell);
    // The shown cell under a world point, or null.
    TableViewCell* cellAtWorldPoint(const Vec2& worldPoint) const;
    float extentAlongAxis(const Size& size) const;
    void setTouchedCell(TableViewCell* cell);

    TableViewDataSource* _dataSource = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::TopDown;
    std::vector<float> _cellStarts; // along the axis, from the first entry's edge; one more than cells
    std::vector<TableViewCell*> _shownCells;
    std::vector<TableViewCell*> _freeCells;
    TableViewCell* _touchedCell = nullptr;
    bool _loaded = false;
};

} // namespace engine
