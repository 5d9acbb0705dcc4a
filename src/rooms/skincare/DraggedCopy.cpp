/*
 * Captures a dragged sprite's size, anchor and scale, and shifts a touch point by given distances;
 * a null sprite yields the zero-size, unit-scale defaults.
 */
#include "rooms/skincare/DraggedCopy.h"

#include "engine/scene/Sprite.h"
#include "toolkit/GameOther.h"

DraggedCopy DraggedCopy::of(engine::Sprite* copy) {
    DraggedCopy c;
    if (!copy)
        return c;
    c.w = copy->getContentSize().width;
    c.h = copy->getContentSize().height;
    c.ax = copy->getAnchorPoint().x;
    c.ay = copy->getAnchorPoint().y;
    engine::Vec2 scale = GameOther::getNodeToParentScale(copy);
    c.sx = scale.x;
    c.sy = scale.y;
    return c;
}

engine::Vec2 workingEnd(const engine::Vec2& touch, float dx, float dy) {
    // Signs differ by axis: touch (100, 200) with dx 10 and dy 20 gives (90, 220).
    return {touch.x - dx, touch.y + dy};
}
