#pragma once

#include "engine/image/Image.h"
#include "engine/render/Renderer.h"

#include <cstdint>

class StrokeProbe;
namespace engine {
class Sprite;
}

// One stroke-manager tick the way the game runs it: a short copy stroke of brush points queued, walked
// onto the picture, the picture's texture refreshed and drawn by a backend that counts what it uploads.
class StrokeTick {
  public:
    explicit StrokeTick(int side);
    ~StrokeTick();
    StrokeTick(const StrokeTick&) = delete;
    StrokeTick& operator=(const StrokeTick&) = delete;

    // Paints `points` brush points two pixels apart along a row that moves down the picture from tick
    // to tick; gives the bytes uploaded to the backend for this tick.
    std::uint64_t run(int points);

    static constexpr int kRadius = 50;

  private:
    engine::Image _init;
    engine::Image _draw;
    StrokeProbe* _surface;
    engine::Sprite* _sprite;
    engine::NullRenderer _backend;
    int _row = 0;
};
