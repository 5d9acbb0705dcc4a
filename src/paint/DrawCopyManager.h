#pragma once

#include "paint/DrawCoverManager.h"

// Adds the copy operation: the draw image's pixels replace the painted ones, inside the mask.
class DrawCopyManager : public DrawCoverManager {
  public:
    void onDrawCopyImage(int x, int y);
    void drawCopyData();

  protected:
    DrawCopyManager() = default;

  private:
    static bool copySpan(const PaintImages& images, int y, int firstX, int lastX);
};
