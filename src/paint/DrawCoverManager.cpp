#include "paint/DrawCoverManager.h"

bool DrawCoverManager::coverSpan(const PaintImages& images, CoverWeights& weights, const DrawRect& rect,
                                 int y, int firstX, int lastX) {
    if (!weights.paints())
        return false;
    const RangeMask::Row mask = images.range.row(y);
    const int dy = y - rect.centerY;
    bool painted = false;
    // Masked-out pixels ride along in a block unchanged; choosing without a branch keeps a ragged
    // mask cheap.
    auto blendAt = [&](int x) -> const PixelBlend::CoverBlend& {
        const bool allowed = mask.allows(x);
        painted = painted || allowed;
        const PixelBlend::CoverBlend& blend = weights.at(x - rect.centerX, dy);
        return *(allowed ? &blend : &PixelBlend::UNCHANGED);
    };
    int x = firstX;
    for (; x + PixelBlend::BLOCK_PIXELS - 1 <= lastX; x += PixelBlend::BLOCK_PIXELS) {
        PixelBlend::CoverBlend blends[PixelBlend::BLOCK_PIXELS];
        for (int p = 0; p < PixelBlend::BLOCK_PIXELS; ++p)
            blends[p] = blendAt(x + p);
        const std::int32_t i = images.indexOf(x, y);
        PixelBlend::coverBlock(images.init + i, images.draw + i, blends);
    }
    for (; x <= lastX; ++x) {
        const std::int32_t i = images.indexOf(x, y);
        PixelBlend::coverPixel(images.init + i, images.draw + i, blendAt(x));
    }
    return painted;
}

void DrawCoverManager::onDrawCoverImage(DrawRect rect, int x, int y) {
    CoverWeights weights(getRadius());
    paintPixel(x, y, rect.centerX, rect.centerY,
               [&weights](const PaintImages& images, const DrawRect& brush, int row, int firstX, int lastX) {
                   return coverSpan(images, weights, brush, row, firstX, lastX);
               });
}

void DrawCoverManager::drawCoverData() {
    CoverWeights weights(getRadius());
    walkWorkRects([&weights](const PaintImages& images, const DrawRect& rect, int y, int firstX, int lastX) {
        return coverSpan(images, weights, rect, y, firstX, lastX);
    });
}
