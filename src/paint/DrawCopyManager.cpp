#include "paint/DrawCopyManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

void copyPixels(const PaintImages& images, int y, int firstX, int lastX) {
    if (firstX > lastX)
        return;
    const std::int32_t start = images.indexOf(firstX, y);
    std::memmove(images.init + start, images.draw + start, 4 * static_cast<std::size_t>(lastX - firstX + 1));
}

} // namespace

bool DrawCopyManager::copySpan(const PaintImages& images, int y, int firstX, int lastX) {
    const RangeMask::Row mask = images.range.row(y);
    const int maskedFirst = mask.covers(firstX) ? firstX : std::max(firstX, mask.firstCovered());
    const int maskedLast = mask.covers(lastX) ? lastX : std::min(lastX, mask.lastCovered());
    if (!images.range.hasMask() || maskedFirst > maskedLast) {
        copyPixels(images, y, firstX, lastX);
        return true;
    }
    // Beside the mask picture everything is copied; over it, pixel by pixel without branching on the
    // alpha, which may be ragged.
    copyPixels(images, y, firstX, maskedFirst - 1);
    copyPixels(images, y, maskedLast + 1, lastX);
    std::uint32_t anyAllowed = maskedFirst > firstX || maskedLast < lastX ? 1u : 0u;
    for (int x = maskedFirst; x <= maskedLast; ++x) {
        const std::int32_t i = images.indexOf(x, y);
        std::uint32_t old = 0;
        std::uint32_t src = 0;
        std::memcpy(&old, images.init + i, 4);
        std::memcpy(&src, images.draw + i, 4);
        const std::uint32_t take = 0u - static_cast<std::uint32_t>(mask.alphaAt(x) != 0);
        const std::uint32_t result = (src & take) | (old & ~take);
        std::memcpy(images.init + i, &result, 4);
        anyAllowed |= take;
    }
    return anyAllowed != 0;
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
