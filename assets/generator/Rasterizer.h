#pragma once

#include "assets/generator/Canvas.h"
#include "assets/generator/Drawing.h"

namespace assetgen {

// Draws a shape over the canvas with anti-aliased edges (4 × 4 samples a pixel on the edges).
void drawShape(Canvas& canvas, const Shape& shape);

} // namespace assetgen
