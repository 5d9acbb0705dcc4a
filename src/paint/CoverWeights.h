#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The cover brush's share at every pixel around its centre for one radius, four times per pixel (once
// per byte) so that a row of them feeds the blend loop directly: looked up instead of taking a
// square root per pixel. Offsets beyond the table are worked out on the spot the same way.
class CoverWeights {
  public:
    // The longest run of pixels `takes` serves at once.
    static constexpr int RUN_PIXELS = 128;

    explicit CoverWeights(int radius);

    int radius() const { return _radius; }
    // Without a positive radius the cover brush has no strength anywhere.
    bool paints() const { return _radius > 0; }

    // The shares of `pixels` (at most RUN_PIXELS) pixels from offset (dx, dy) rightward, four per
    // pixel: inside the table or, where the run leaves it, written to `scratch`.
    const float* takes(int dx, int dy, int pixels, float (&scratch)[4 * RUN_PIXELS]) const;

  private:
    static constexpr int DISTANCE_SIDE = 64;
    using DistanceTable = std::array<std::array<std::uint8_t, DISTANCE_SIDE>, DISTANCE_SIDE>;
    static const DistanceTable& distanceTable();

    float takeAt(int dx, int dy) const;
    // The first of the four shares of offset (dx, dy), which must lie within _reach on both axes.
    const float* tableAt(int dx, int dy) const {
        return &_takes[4 * (static_cast<std::size_t>(dy < 0 ? -dy : dy) * (2 * _reach + 1) + (dx + _reach))];
    }

    int _radius;
    int _reach;                // the table holds offsets up to this far on both axes
    std::vector<float> _takes; // rows by |dy|, columns by dx from -_reach, four per pixel
};
