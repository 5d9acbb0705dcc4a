/*
 * Lays out a data source's entries as a row or column of cells and keeps only those that overlap
 * the view in the container. A load asks for the sizes and turns them into running starts. After
 * each offset change the starts are compared with the visible stretch, cells that left it are
 * recycled, and the source is asked for those that came in. The table holds one reference to a
 * cell while it is shown or kept for reuse. Touches also pass through ScrollView, while the cell
 * under the finger is remembered as a possible tap.
 */
#include "engine/ui/TableView.h"

#include "engine/events/Touch.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(TableViewDataSource* source, const Size& viewSize) {
    return createWithSource<TableView>(source, viewSize);
}

TableView::~TableView() {
    setTouchedCell(nullptr);
    for (TableViewCell* cell : _shownCells)
        cell->release();
    for (TableViewCell* cell : _freeCells)
        cell->release();
}

// Cells already shown are not moved by updateCellsInView, so a new order needs a full reload. A
// change made before the table enters counts as the first load, and onEnter then does not load
// again.
void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_fillOrder == order)
        return;
    _fillOrder = order;
    reloadData();
}

TableViewDelegate* TableView::tableDelegate() const {
    // Null when there is no delegate or it is a plain ScrollViewDelegate; taps are then not
    // reported.
    return dynamic_cast<TableViewDelegate*>(getDelegate());
}

float TableView::extentAlongAxis(const Size& size) const {
    return getDirection() == Direction::Horizontal ? size.width : size.height;
}

void TableView::updateContentSize() {
    // Sizes 40, 60 and 50 give starts 0, 40, 100, 150: entry i spans starts i to i + 1, and the
    // last start is the total length. No source or a negative count leaves the lone 0, which means
    // no entries.
    _cellStarts.assign(1, 0.0f);
    long count = _dataSource ? std::max(0L, _dataSource->numberOfCellsInTableView(this)) : 0;
    for (long i = 0; i < count; ++i)
        _cellStarts.push_back(_cellStarts.back() +
                              extentAlongAxis(_dataSource->tableCellSizeForIndex(this, i)));
    const Size& view = getViewSize();
    if (getDirection() == Direction::Horizontal)
        setContainerSize({std::max(_cellStarts.back(), view.width), view.height});
    else
        setContainerSize({view.width, std::max(_cellStarts.back(), view.height)});
}

Vec2 TableView::offsetFromIndex(long idx) const {
    if (idx < 0 || idx + 1 >= static_cast<long>(_cellStarts.size()))
        return {};
    float start = _cellStarts[idx];
    if (getDirection() == Direction::Horizontal)
        return {start, 0};
    if (_fillOrder == VerticalFillOrder::BottomUp)
        return {0, start};
    // Positions are lower-left corners with y upwards, so a top-down entry sits at the height
    // minus its end. With sizes 40, 60 and 50 in a container 150 high, entry 0 is at 110, entry 1
    // at 50 and entry 2 at 0.
    return {0, getContainerSize().height - _cellStarts[idx + 1]};
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!_loaded)
        reloadData();
}

void TableView::reloadData() {
    const bool firstLoad = !_loaded;
    _loaded = true;
    for (TableViewCell* cell : std::vector<TableViewCell*>(_shownCells))
        recycleCell(cell);
    setTouchedCell(nullptr);
    updateContentSize();
    // A list filled top-down first shows its first entries.
    if (firstLoad && getDirection() == Direction::Vertical && _fillOrder == VerticalFillOrder::TopDown)
        setContentOffset(minContainerOffset());
    // A reload that leaves the offset as it was brings no offset change, so the cells are filled
    // in here.
    updateCellsInView();
}

void TableView::recycleCell(TableViewCell* cell) {
    // Only the pointer leaves the list. The table's reference keeps the cell alive while its
    // parent lets go, then passes to the free list or is released when that is full.
    std::erase(_shownCells, cell);
    cell->reset();
    // Paused, not cleaned up: what the cell holds keeps its actions for when it is shown again.
    cell->removeFromParentAndCleanup(false);
    if (_freeCells.size() < kMaxFreeCells)
        _freeCells.push_back(cell);
    else
        cell->release();
}

TableViewCell* TableView::dequeueCell() {
    if (_freeCells.empty())
        return nullptr;
    TableViewCell* cell = _freeCells.front();
    _freeCells.erase(_freeCells.begin());
    // The table's reference goes to the autorelease pool, so the cell lives long enough for the
    // source to return it and updateCellsInView to retain it again.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    for (TableViewCell* cell : _shownCells)
        if (cell->getIdx() == idx)
            return cell;
    return nullptr;
}

std::vector<TableViewCell*> TableView::getShownCells() const {
    std::vector<TableViewCell*> cells = _shownCells;
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->getIdx() < b->getIdx(); });
    return cells;
}

void TableView::updateCellsInView() {
    const long count = static_cast<long>(_cellStarts.size()) - 1;
    // The stretch of the container that the view shows, along the axis.
    const Vec2 offset = getContentOffset();
    const bool horizontal = getDirection() == Direction::Horizontal;
    // The offset is the container's position in the view, so its negative is the view's near edge
    // in the container. A view 100 high at offset -50 shows 50 to 150; an entry spanning 0 to 50
    // only touches that stretch and is left out.
    const float low = horizontal ? -offset.x : -offset.y;
    const float high = low + extentAlongAxis(getViewSize());
    auto inView = [&](long idx) {
        Vec2 corner = offsetFromIndex(idx);
        float start = horizontal ? corner.x : corner.y;
        float end = start + (_cellStarts[idx + 1] - _cellStarts[idx]);
        return start < high && end > low;
    };
    // Recycling comes first so that the source can dequeue these cells for the entries coming in.
    // The loop runs over a copy because recycleCell erases from the list, and the count is checked
    // first because inView reads the start after the index.
    for (TableViewCell* cell : std::vector<TableViewCell*>(_shownCells))
        if (cell->getIdx() >= count || !inView(cell->getIdx()))
            recycleCell(cell);
    for (long idx = 0; idx < count && _dataSource; ++idx) {
        if (!inView(idx) || cellAtIndex(idx))
            continue;
        TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
        if (!cell)
            continue;
        cell->setIdx(idx);
        cell->setAnchorPoint({0, 0});
        cell->setPosition(offsetFromIndex(idx));
        // A cell already listed is not retained twice, as it will be released once. The reference
        // is taken before the cell leaves any old parent, which might hold the last one.
        if (std::find(_shownCells.begin(), _shownCells.end(), cell) == _shownCells.end()) {
            cell->retain();
            _shownCells.push_back(cell);
        }
        if (cell->getParent() != getContainer()) {
            cell->removeFromParentAndCleanup(false);
            getContainer()->addChild(cell);
        }
    }
}

void TableView::onContentOffsetChanged() {
    updateCellsInView();
    ScrollView::onContentOffsetChanged();
}

// Testing in each cell's own space takes the transforms of the cell and its ancestors into
// account. Where boxes share the point, the lowest index wins.
TableViewCell* TableView::cellAtWorldPoint(const Vec2& worldPoint) const {
    for (TableViewCell* cell : getShownCells()) {
        Vec2 p = cell->convertToNodeSpace(worldPoint);
        const Size& size = cell->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(p))
            return cell;
    }
    return nullptr;
}

void TableView::setTouchedCell(TableViewCell* cell) {
    // Retained before the old one is released, so passing the cell already held cannot free it.
    if (cell)
        cell->retain();
    if (_touchedCell)
        _touchedCell->release();
    _touchedCell = cell;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event))
        return false;
    // The entry under a finger that lands on sliding content is not the one the player aimed at.
    setTouchedCell(isSliding() ? nullptr : cellAtWorldPoint(touch->getLocation()));
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the content has moved, the touch can no longer become a tap, even if the finger returns
    // to the cell.
    if (isTouchMoved())
        setTouchedCell(nullptr);
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // The delegate may take the table away.
    retain();
    // This reference keeps the cell alive through the delegate call, which may reload the table.
    TableViewCell* tapped = _touchedCell;
    if (tapped)
        tapped->retain();
    setTouchedCell(nullptr);
    // An index of -1 means the cell was recycled while the finger was down and shows no entry.
    if (tapped && tapped->getIdx() >= 0 && isVisibleInTree() && isInsideView(touch->getLocation()))
        if (TableViewDelegate* delegate = tableDelegate())
            delegate->tableCellTouched(this, tapped);
    if (tapped)
        tapped->release();
    ScrollView::onTouchEnded(touch, event);
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    setTouchedCell(nullptr);
    ScrollView::onTouchCancelled(touch, event);
}

} // namespace engine
