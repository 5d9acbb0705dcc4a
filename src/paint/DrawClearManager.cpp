/*
 * Blends spans of the painted picture toward the draw image, for one pixel or for the work
 * rectangles, through one shared span function.
 */
#include "paint/DrawClearManager.h"

#include "paint/PaintRows.h"

bool DrawClearManager::clearSpan(const PaintImages& images, int y, int firstX, int lastX) {
    const std::int32_t start = images.indexOf(firstX, y);
    PaintRows::clear(images.init + start, images.draw + start, lastX - firstX + 1);
    // With no mask to refuse pixels, the span always counts as changed.
    return true;
}

void DrawClearManager::onDrawClearImage(int x, int y) {
    paintPixel(x, y, x, y, [](const PaintImages& images, const DrawRect&, int row, int firstX, int lastX) {
        return clearSpan(images, row, firstX, lastX);
    });
}

void DrawClearManager::drawClearData() {
    walkWorkRects([](const PaintImages& images, const DrawRect&, int y, int firstX, int lastX) {
        return clearSpan(images, y, firstX, lastX);
    });
}
