#pragma once

#include "paint/CoverWeights.h"
#include "paint/DrawClearManager.h"

// Adds the cover operation: a soft blend toward the draw image, strongest at the brush centre,
// inside the mask.
class DrawCoverManager : public DrawClearManager {
  public:
    void onDrawCoverImage(DrawRect rect, int x, int y);
    void drawCoverData();

  protected:
    DrawCoverManager() = default;

  private:
    static bool coverSpan(const PaintImages& images, CoverWeights& weights, const DrawRect& rect, int y,
                          int firstX, int lastX);
};
