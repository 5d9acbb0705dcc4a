#pragma once

#include "engine/image/Image.h"

#include <cstdint>
#include <string>

// The painting operation of the current stroke.
enum DRAWTYPE : std::int32_t {
    DRAW_COPY = 0,  // the draw image's pixel replaces the painted one, inside the mask
    DRAW_COVER = 1, // soft blend toward the draw image, strongest at the brush centre, inside the mask
    DRAW_CLEAR = 2, // fixed blend: 60 % old, 40 % draw image, everywhere
};

// One queued rectangle of pixels. Bounds are inclusive; rows count upward from the bottom edge.
struct DrawRect {
    std::int32_t minX;
    std::int32_t maxX;
    std::int32_t minY;
    std::int32_t maxY;
    std::int32_t centerX;
    std::int32_t centerY;
    bool isCircle; // only pixels strictly inside the brush circle around the centre
};

// One entry of an image cache. The cache owns the image and releases it when the entry goes.
struct DrawImageIcon {
    std::string name;
    engine::Image* image;
};
