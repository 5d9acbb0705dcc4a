/*
 * Adds a pull-out gesture on top of the engine's table view. Touch-down remembers the entry under
 * the finger, moves decide whether it is being pulled, and the end or a cancel closes the pull and
 * drops the entry. Until a pull starts, moves go on to the base class and scroll as usual. State
 * is reset at every touch-down, so one touch can't affect the next.
 */
#include "toolkit/GameTableView.h"

#include "engine/events/Touch.h"

#include <cmath>

using namespace engine;

void GameTableViewDelegate::scrollOnTouchBegin(GameTableView*, TableViewCell*, Touch*) {}
void GameTableViewDelegate::scrollOnTouchMoved(GameTableView*, TableViewCell*, Touch*) {}
void GameTableViewDelegate::scrollOnTouchEnd(GameTableView*, TableViewCell*, Touch*) {}

GameTableView* GameTableView::create(TableViewDataSource* source, const Size& viewSize) {
    return createWithSource<GameTableView>(source, viewSize);
}

GameTableView::~GameTableView() {
    setPullCell(nullptr);
}

// Null when the delegate is a plain TableViewDelegate; a pull then still stops scrolling but
// notifies nobody.
GameTableViewDelegate* GameTableView::gameDelegate() const {
    return dynamic_cast<GameTableViewDelegate*>(getDelegate());
}

void GameTableView::setPullCell(TableViewCell* cell) {
    // Retain comes before release, so setting the same cell again can't destroy it in between.
    if (cell)
        cell->retain();
    if (_pullCell)
        _pullCell->release();
    _pullCell = cell;
}

bool GameTableView::onTouchBegan(Touch* touch, Event* event) {
    // Every touch starts clean, whatever the last one left behind.
    _isPulling = false;
    setPullCell(nullptr);
    syncContentOffset(); // the cells where a slide has put them
    Vec2 location = touch->getLocation();
    for (TableViewCell* cell : getShownCells()) {
        const Size& size = cell->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(cell->convertToNodeSpace(location))) {
            setPullCell(cell);
            _pullBeginPoint = location;
            break;
        }
    }
    if (TableView::onTouchBegan(touch, event))
        return true;
    // The base class refused the touch, so the cell is not kept waiting for an end.
    setPullCell(nullptr);
    return false;
}

// Horizontal list, finger down at (100, 100): (130, 111) starts a pull, while (160, 111) is too
// far sideways. Distances cast to int lose their fraction, so in a vertical list 50.9 sideways
// counts as 50 and does not pull yet; 51 does.
bool GameTableView::startsPull(const Vec2& location) const {
    int dx = static_cast<int>(std::fabs(_pullBeginPoint.x - location.x));
    if (getDirection() == Direction::Horizontal)
        return dx < kPullSideways && location.y - _pullBeginPoint.y > kPullUp;
    int dy = static_cast<int>(std::fabs(_pullBeginPoint.y - location.y));
    return dx > kPullSideways && dy < kPullSideways;
}

void GameTableView::onTouchMoved(Touch* touch, Event* event) {
    if (!_isTouchMoveEnabled)
        return;
    if (_isPullOutEnabled && _pullCell) {
        if (!_isPulling && startsPull(touch->getLocation())) {
            _isPulling = true;
            if (GameTableViewDelegate* delegate = gameDelegate())
                delegate->scrollOnTouchBegin(this, _pullCell, touch);
        }
        if (_isPulling) {
            if (GameTableViewDelegate* delegate = gameDelegate())
                delegate->scrollOnTouchMoved(this, _pullCell, touch);
            // Skipping the base class is what holds the list still during a pull.
            return;
        }
    }
    TableView::onTouchMoved(touch, event);
}

void GameTableView::endPull(Touch* touch) {
    bool wasPulling = _isPulling && _pullCell;
    // Cleared before the delegate is called, so a nested call can't report the end twice.
    _isPulling = false;
    if (!wasPulling)
        return;
    TableViewCell* cell = _pullCell;
    // The delegate may cause _pullCell to be dropped; this reference keeps the cell valid until
    // the callback returns.
    cell->retain();
    if (GameTableViewDelegate* delegate = gameDelegate())
        delegate->scrollOnTouchEnd(this, cell, touch);
    cell->release();
}

void GameTableView::onTouchEnded(Touch* touch, Event* event) {
    // The delegate may take the list away.
    retain();
    endPull(touch);
    // A pull that ends over the list is also a tap on its entry.
    TableView::onTouchEnded(touch, event);
    setPullCell(nullptr);
    // May destroy the list, so no member may be touched after this.
    release();
}

void GameTableView::onTouchCancelled(Touch* touch, Event* event) {
    retain();
    TableView::onTouchCancelled(touch, event);
    endPull(touch);
    setPullCell(nullptr);
    release();
}
