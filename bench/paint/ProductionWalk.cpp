/*
 * Loads a batch and its pictures into one paint manager kept for the object's life, then calls the
 * pass that belongs to the type.
 */
#include "ProductionWalk.h"

#include "paint/DrawImageManager.h"

// Reaches the rectangles of a pass and its outcome.
class WalkProbe : public DrawImageManager {
  public:
    using DrawManager::_isDirty;
    using DrawManager::_workRects;
};

ProductionWalk::ProductionWalk() : _probe(new WalkProbe()) {}

ProductionWalk::~ProductionWalk() {
    _probe->release();
}

bool ProductionWalk::run(DRAWTYPE type, const std::vector<DrawRect>& rects, engine::Image& init,
                         engine::Image& draw, engine::Image* range, int radius) {
    _probe->setInitImage(&init);
    _probe->setDrawImage(&draw);
    _probe->setRangeImage(range);
    _probe->setRadius(radius);
    // Assigned from a const reference, so the caller's batch stays whole and can be walked again
    // in the next iteration.
    _probe->_workRects = rects;
    if (type == DRAW_COPY)
        _probe->drawCopyData();
    else if (type == DRAW_COVER)
        _probe->drawCoverData();
    else if (type == DRAW_CLEAR)
        _probe->drawClearData();
    _probe->_workRects.clear();
    return _probe->_isDirty;
}
