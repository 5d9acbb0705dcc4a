#pragma once

#include "engine/image/Image.h"
#include "paint/DrawTypes.h"

#include <vector>

// The painting walk done the plain way, pixel by pixel over every rectangle, as the painting rules
// read: the yardstick that the production walk must match byte for byte and beat in speed.
class ReferenceWalk {
  public:
    // Paints `rects` onto `init`; true when any pixel was written.
    static bool run(DRAWTYPE type, const std::vector<DrawRect>& rects, engine::Image& init,
                    const engine::Image& draw, const engine::Image* range, int radius);

  private:
    struct Surface {
        engine::Image& init;
        const engine::Image& draw;
        const engine::Image* range;
        int radius;
    };
    static bool isRange(const Surface& surface, int x, int y);
    static bool clearPixel(const Surface& surface, int x, int y);
    static bool coverPixel(const Surface& surface, const DrawRect& rect, int x, int y);
    static bool copyPixel(const Surface& surface, int x, int y);
};
