#pragma once

#include "engine/render/QuadVertex.h"

namespace engine {

// A box of pixels, edges in the target's pixel space (x to the right, y as the quads' positions run).
struct PixelBounds {
    double left;
    double top;
    double right;
    double bottom;
};

// The area in pixels of the convex quad with these four corners (in order) that lies inside `bounds`:
// what a rasteriser shades of it.
double clippedQuadArea(const QuadVertex* corners, const PixelBounds& bounds);

} // namespace engine
