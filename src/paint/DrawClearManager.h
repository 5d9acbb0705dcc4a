#pragma once

#include "paint/DrawManager.h"

// Adds the clear operation: a fixed 60 % / 40 % blend toward the draw image, with no mask.
class DrawClearManager : public DrawManager {
  public:
    void onDrawClearImage(int x, int y);
    void drawClearData();

  protected:
    DrawClearManager() = default;

  private:
    static bool clearSpan(const PaintImages& images, int y, int firstX, int lastX);
};
