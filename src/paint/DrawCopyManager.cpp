#include "paint/DrawCopyManager.h"

#include <cstdint>
#include <cstring>

bool DrawCopyManager::copySpan(const PaintImages& images, int y, int firstX, int lastX) {
    const std::int32_t start = images.indexOf(firstX, y);
    if (!images.range.hasMask()) {
        std::memmove(images.init + start, images.draw + start,
                     4 * static_cast<std::size_t>(lastX - firstX + 1));
        return true;
    }
    // Pixel by pixel without branching on the mask, which may be ragged.
    const RangeMask::Row mask = images.range.row(y);
    bool painted = false;
    for (int x = firstX; x <= lastX; ++x) {
        const std::int32_t i = images.indexOf(x, y);
        std::uint32_t old = 0;
        std::uint32_t src = 0;
        std::memcpy(&old, images.init + i, 4);
        std::memcpy(&src, images.draw + i, 4);
        const bool allowed = mask.allows(x);
        const std::uint32_t take = 0u - static_cast<std::uint32_t>(allowed);
        const std::uint32_t result = (src & take) | (old & ~take);
        std::memcpy(images.init + i, &result, 4);
        painted = painted || allowed;
    }
    return painted;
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
