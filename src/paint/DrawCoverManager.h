#pragma once

#include "paint/CoverWeights.h"
#include "paint/DrawClearManager.h"

#include <optional>

// Adds the cover operation: a soft blend toward the draw image, strongest at the brush centre,
// inside the mask.
class DrawCoverManager : public DrawClearManager {
  public:
    void onDrawCoverImage(DrawRect rect, int x, int y);
    void drawCoverData();

  protected:
    DrawCoverManager() = default;

  private:
    static bool coverSpan(const PaintImages& images, const CoverWeights& weights, const DrawRect& rect, int y,
                          int firstX, int lastX);
    // The weights of the current radius, kept from stroke to stroke while the radius stays.
    const CoverWeights& coverWeights();

    std::optional<CoverWeights> _coverWeights;
};
