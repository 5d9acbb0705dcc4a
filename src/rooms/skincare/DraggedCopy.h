#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The measures of a dragged copy that place a tool's working end: its content size, its grip point and
// its scale accumulated up to the scene.
struct DraggedCopy {
    float w = 0, h = 0;
    float ax = 0, ay = 0;
    float sx = 1, sy = 1;

    static DraggedCopy of(engine::Sprite* copy);
};

// Tilt constants of the tools' working ends.
namespace Tilt {
constexpr float SIN10 = 0.1736482f;
constexpr float COS10 = 0.9848077f;
constexpr float SIN20 = 0.3420201f;
constexpr float COS20 = 0.9396926f;
constexpr float SIN30 = 0.5f;
constexpr float COS30 = 0.8660254f;
constexpr float SIN45 = 0.7071068f;
} // namespace Tilt

// The point (touch.x − dx, touch.y + dy).
engine::Vec2 workingEnd(const engine::Vec2& touch, float dx, float dy);
