#pragma once

#include "assets/generator/Drawing.h"

#include <vector>

namespace assetgen {

// The signed distance from a point to a shape's outline (negative inside), the nearest of its parts.
class ShapeDistance {
  public:
    explicit ShapeDistance(const Shape& shape);
    double at(Point p) const;
    // The distance changes by no more than the point moves: true unless the shape has an ellipse that
    // is not a circle, whose distance is an estimate.
    bool isSteady() const { return _steady; }

  private:
    const Shape& _shape;
    bool _steady = true;
};

} // namespace assetgen
