#pragma once

#include "paint/PixelBlend.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The cover blend of every pixel around a brush centre, looked up instead of taking a square root
// per pixel. Offsets beyond the tables are computed the same way on the spot.
class CoverWeights {
  public:
    explicit CoverWeights(int radius);

    // Without a positive radius the cover brush has no strength anywhere.
    bool paints() const { return _radius > 0; }

    // Valid until the next call.
    const PixelBlend::CoverBlend& at(int dx, int dy) {
        const int across = std::abs(dx);
        const int along = std::abs(dy);
        if (across < TABLE_SIDE && along < TABLE_SIDE)
            return _blends[(*_distances)[along][across]];
        _farBlend = PixelBlend::coverBlend(_radius, PixelBlend::coverDistance(dx, dy));
        return _farBlend;
    }

  private:
    static constexpr int TABLE_SIDE = 64;
    using DistanceTable = std::array<std::array<std::uint8_t, TABLE_SIDE>, TABLE_SIDE>;
    static const DistanceTable& distanceTable();

    int _radius;
    const DistanceTable* _distances;
    std::vector<PixelBlend::CoverBlend> _blends; // by distance, for every distance in the table
    PixelBlend::CoverBlend _farBlend{};
};
