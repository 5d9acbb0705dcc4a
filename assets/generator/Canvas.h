#pragma once

#include "assets/generator/Drawing.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// A picture being drawn: premultiplied RGBA in doubles, transparent at first, rows top first.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Lays `colour` over pixel (x, y), weighted by coverage 0..1.
    void blend(int x, int y, const Rgba& colour, double coverage);
    // Lays an already premultiplied colour over pixel (x, y).
    void blendPremultiplied(int x, int y, const double premultiplied[4]);
    // 8-bit straight RGBA, as PNG files hold it.
    std::vector<std::uint8_t> toRgba8() const;

  private:
    int _width;
    int _height;
    std::vector<double> _pixels;
};

} // namespace assetgen
