#pragma once

#include "engine/image/Image.h"
#include "paint/DrawTypes.h"

#include <vector>

class WalkProbe;

// Runs the game's own walk on given rectangles and pictures, the way a stroke-manager tick does.
class ProductionWalk {
  public:
    ProductionWalk();
    ~ProductionWalk();
    ProductionWalk(const ProductionWalk&) = delete;
    ProductionWalk& operator=(const ProductionWalk&) = delete;

    // Paints `rects` onto `init`; true when any pixel was written.
    bool run(DRAWTYPE type, const std::vector<DrawRect>& rects, engine::Image& init, engine::Image& draw,
             engine::Image* range, int radius);

  private:
    WalkProbe* _probe;
};
