/*
 * Feeds a table view from a vector of icons that are themselves nodes. setListView stores the
 * vector and builds the table, the table asks back for the count, sizes and cells, and a newly
 * built cell takes its icon as a child. Touches arrive as cells and are turned back into icons by
 * index. An icon is a single node, so it moves between cells instead of being copied, and the
 * list's own reference keeps it alive in between. The slides do nothing until setListView has made
 * a table.
 */
#include "toolkit/ListMediator.h"

#include "toolkit/ListIconMediator.h"

#include <algorithm>

using namespace engine;

ListMediator* ListMediator::create() {
    return createAutoreleased<ListMediator>();
}

// The icons go with the list, not when it leaves the stage: a list taken off and put back still shows
// them, and a list that never entered does not keep them alive.
ListMediator::~ListMediator() {
    // A tap may take the list away while its table is still handling the touch.
    if (_tableView) {
        _tableView->setDelegate(nullptr);
        _tableView->setDataSource(nullptr);
    }
    for (ListIconMediator* icon : _icons)
        icon->release();
}

void ListMediator::setListView(const std::vector<ListIconMediator*>& icons, bool isVertical, const Size& size,
                               bool isPullOutEnabled) {
    for (ListIconMediator* icon : _icons)
        icon->release();
    // The icons, the direction and the content size are set before the table is created because
    // its callbacks read them: the count comes from `_icons`, the cell sizes from all three.
    _icons = icons;
    _isVertical = isVertical;
    setContentSize(size);
    if (_tableView)
        _tableView->removeFromParent();
    _tableView = GameTableView::create(this, size);
    _tableView->setDirection(isVertical ? ScrollView::Direction::Vertical
                                        : ScrollView::Direction::Horizontal);
    _tableView->setPosition(0, 0);
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    addChild(_tableView);
    _tableView->_isPullOutEnabled = isPullOutEnabled;
    _tableView->_isTouchMoveEnabled = true;
}

// Across the list a cell fills the list's whole width or height; along it, it is as long as the
// icon but at least 100. In a vertical list 300 wide, an 80 by 60 icon gets a 300 by 100 cell and
// an 80 by 140 icon a 300 by 140 one. An index outside the icons gives a default Size.
Size ListMediator::getIconSize(long index) const {
    if (index < 0 || index >= static_cast<long>(_icons.size()))
        return {};
    const Size& icon = _icons[index]->getContentSize();
    const Size& list = getContentSize();
    if (_isVertical)
        return {list.width, std::max(kMinCellLength, icon.height)};
    return {std::max(kMinCellLength, icon.width), list.height};
}

long ListMediator::numberOfCellsInTableView(TableView*) {
    return static_cast<long>(_icons.size());
}

Size ListMediator::tableCellSizeForIndex(TableView*, long idx) {
    return getIconSize(idx);
}

TableViewCell* ListMediator::tableCellAtIndex(TableView* table, long idx) {
    // A cell already on show is handed back as it is: building a second one for the same index
    // would pull the icon out of the first.
    if (TableViewCell* shown = table->cellAtIndex(idx))
        return shown;
    if (idx < 0 || idx >= static_cast<long>(_icons.size()))
        return nullptr;
    TableViewCell* cell = TableViewCell::create();
    Size size = getIconSize(idx);
    cell->setContentSize(size);
    ListIconMediator* icon = _icons[idx];
    // Paused, not cleaned up, on its way from an older cell.
    if (icon->getParent())
        icon->removeFromParentAndCleanup(false);
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    cell->addChild(icon);
    return cell;
}

// Null for no cell or for an index outside the current icons; the touch handlers then do nothing.
ListIconMediator* ListMediator::iconOf(TableViewCell* cell) const {
    if (!cell || cell->getIdx() < 0 || cell->getIdx() >= static_cast<long>(_icons.size()))
        return nullptr;
    return _icons[cell->getIdx()];
}

void ListMediator::tableCellTouched(TableView*, TableViewCell* cell) {
    if (ListIconMediator* icon = iconOf(cell))
        icon->onClick();
}

void ListMediator::scrollOnTouchBegin(GameTableView*, TableViewCell* cell, Touch* touch) {
    if (ListIconMediator* icon = iconOf(cell))
        icon->onBeginTouch(touch);
}

void ListMediator::scrollOnTouchMoved(GameTableView*, TableViewCell* cell, Touch* touch) {
    if (ListIconMediator* icon = iconOf(cell))
        icon->onMoveTouch(touch);
}

void ListMediator::scrollOnTouchEnd(GameTableView*, TableViewCell* cell, Touch* touch) {
    if (ListIconMediator* icon = iconOf(cell))
        icon->onEndTouch(touch);
}

void ListMediator::scrollViewDidScroll(ScrollView*) {}
void ListMediator::scrollViewDidZoom(ScrollView*) {}

void ListMediator::runEndSlideStart() {
    if (!_tableView)
        return;
    // The table is reloaded first so that both offsets are read from its current contents. The
    // jump to the starting end is immediate; only the way to the other end is animated.
    _tableView->reloadData();
    _tableView->setContentOffset(_tableView->maxContainerOffset());
    _tableView->setContentOffsetInDuration(_tableView->minContainerOffset(), kSlideDuration);
}

void ListMediator::runStartSlideEnd() {
    if (!_tableView)
        return;
    _tableView->reloadData();
    _tableView->setContentOffset(_tableView->minContainerOffset());
    _tableView->setContentOffsetInDuration(_tableView->maxContainerOffset(), kSlideDuration);
}

void ListMediator::runSlideEnd(const Vec2& offset) {
    if (!_tableView)
        return;
    _tableView->reloadData();
    if (!_isVertical) {
        _tableView->setContentOffset(_tableView->minContainerOffset());
        return;
    }
    _tableView->setContentOffset(offset);
    _tableView->setContentOffsetInDuration(_tableView->maxContainerOffset(), 0);
}
