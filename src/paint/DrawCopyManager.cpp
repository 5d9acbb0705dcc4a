/*
 * Overwrites painted pixels with the draw image's, for one pixel or for the work rectangles. Both
 * paths reach `copySpan`, which lets the row's mask split the span into runs and reports whether a
 * pixel was written.
 */
#include "paint/DrawCopyManager.h"

#include "paint/PaintRows.h"

#include <cstdint>
#include <cstring>

bool DrawCopyManager::copySpan(const PaintImages& images, int y, int firstX, int lastX) {
    return images.range.row(y).paintRuns(firstX, lastX, [&](int first, int last, const std::uint8_t* mask) {
        const std::int32_t i = images.indexOf(first, y);
        const int pixels = last - first + 1;
        // A null mask means the whole run is paintable, so a plain copy will do.
        if (mask)
            return PaintRows::copyAllowed(images.init + i, images.draw + i, mask, pixels);
        std::memcpy(images.init + i, images.draw + i, 4 * static_cast<std::size_t>(pixels));
        return true;
    });
}

void DrawCopyManager::onDrawCopyImage(int x, int y) {
    paintPixel(x, y, x, y, [](const PaintImages& images, const DrawRect&, int row, int firstX, int lastX) {
        return copySpan(images, row, firstX, lastX);
    });
}

void DrawCopyManager::drawCopyData() {
    walkWorkRects([](const PaintImages& images, const DrawRect&, int y, int firstX, int lastX) {
        return copySpan(images, y, firstX, lastX);
    });
}
