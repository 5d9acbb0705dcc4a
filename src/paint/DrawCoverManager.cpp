/*
 * Blends the draw image into the picture with a strength that depends on the distance from the
 * brush centre. Both entry points first fetch the weights for the current radius, then pass them
 * to `coverSpan`, which cuts each run into chunks the weights can serve. Masked chunks are blended
 * in a buffer and copied back selectively.
 */
#include "paint/DrawCoverManager.h"

#include "paint/PaintRows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool DrawCoverManager::coverSpan(const PaintImages& images, const CoverWeights& weights, const DrawRect& rect,
                                 int y, int firstX, int lastX) {
    if (!weights.paints())
        return false;
    const int dy = y - rect.centerY;
    return images.range.row(y).paintRuns(firstX, lastX, [&](int first, int last, const std::uint8_t* mask) {
        constexpr int RUN = CoverWeights::RUN_PIXELS;
        alignas(32) float takeScratch[4 * RUN];
        alignas(32) std::uint8_t blended[4 * RUN];
        // An unmasked run writes all its pixels, so its answer is known before the loop.
        bool painted = !mask;
        // A run of 300 pixels goes through as 128, 128 and 44, which keeps within both buffers.
        for (int x = first; x <= last; x += RUN) {
            const int pixels = std::min(last - x + 1, RUN);
            const float* takes = weights.takes(x - rect.centerX, dy, pixels, takeScratch);
            const std::int32_t i = images.indexOf(x, y);
            if (!mask) {
                PaintRows::cover(images.init + i, images.draw + i, takes, pixels);
                continue;
            }
            // Blending every pixel and keeping the allowed ones stays in vector registers however
            // ragged the mask is.
            std::memcpy(blended, images.init + i, 4 * static_cast<std::size_t>(pixels));
            PaintRows::cover(blended, images.draw + i, takes, pixels);
            // The copy must stay left of `||`: once `painted` is true, the other order would skip
            // the call and leave later chunks unpainted.
            painted =
                PaintRows::copyAllowed(images.init + i, blended, mask + 4 * (x - first), pixels) || painted;
        }
        return painted;
    });
}

void DrawCoverManager::onDrawCoverImage(DrawRect rect, int x, int y) {
    const CoverWeights& weights = coverWeights();
    paintPixel(x, y, rect.centerX, rect.centerY,
               [&weights](const PaintImages& images, const DrawRect& brush, int row, int firstX, int lastX) {
                   return coverSpan(images, weights, brush, row, firstX, lastX);
               });
}

void DrawCoverManager::drawCoverData() {
    const CoverWeights& weights = coverWeights();
    walkWorkRects([&weights](const PaintImages& images, const DrawRect& rect, int y, int firstX, int lastX) {
        return coverSpan(images, weights, rect, y, firstX, lastX);
    });
}

const CoverWeights& DrawCoverManager::coverWeights() {
    // Replacing the weights invalidates references handed out earlier, so callers use one only
    // within a single call.
    if (!_coverWeights || _coverWeights->radius() != getRadius())
        _coverWeights.emplace(getRadius());
    return *_coverWeights;
}
