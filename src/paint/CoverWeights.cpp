/*
 * Works out blend shares once per radius and serves them by offset from the brush centre. The
 * constructor fills the table from distances shared by all instances, `takes` points into it when
 * a whole run fits, and other offsets go through `takeAt`.
 */
#include "paint/CoverWeights.h"

#include "paint/PixelBlend.h"

#include <algorithm>
#include <cstdlib>

CoverWeights::CoverWeights(int radius) : _radius(radius), _reach(std::clamp(radius, 0, DISTANCE_SIDE - 1)) {
    // Without a positive radius the table stays empty, so callers must test `paints()` before
    // asking for shares.
    if (!paints())
        return;
    // Rows of the same |dy| are alike, so only those at or above the centre are kept.
    _takes.reserve(4 * static_cast<std::size_t>(_reach + 1) * (2 * _reach + 1));
    for (int dy = 0; dy <= _reach; ++dy)
        for (int dx = -_reach; dx <= _reach; ++dx) {
            const float take = PixelBlend::coverTake(_radius, distanceTable()[dy][std::abs(dx)]);
            _takes.insert(_takes.end(), 4, take);
        }
}

const float* CoverWeights::takes(int dx, int dy, int pixels, float (&scratch)[4 * RUN_PIXELS]) const {
    const int lastDx = dx + pixels - 1;
    // Checking both ends covers the run: with _reach 10, 8 pixels from dx 5 end at 12 and go to
    // scratch.
    if (std::abs(dy) <= _reach && dx >= -_reach && lastDx <= _reach)
        return tableAt(dx, dy);
    for (int p = 0; p < pixels; ++p)
        std::fill_n(scratch + 4 * p, 4, takeAt(dx + p, dy));
    return scratch;
}

float CoverWeights::takeAt(int dx, int dy) const {
    if (std::abs(dx) <= _reach && std::abs(dy) <= _reach)
        return *tableAt(dx, dy);
    return PixelBlend::coverTake(_radius, PixelBlend::coverDistance(dx, dy));
}

const CoverWeights::DistanceTable& CoverWeights::distanceTable() {
    static const DistanceTable table = [] {
        DistanceTable built{};
        for (int dy = 0; dy < DISTANCE_SIDE; ++dy)
            for (int dx = 0; dx < DISTANCE_SIDE; ++dx)
                built[dy][dx] = static_cast<std::uint8_t>(PixelBlend::coverDistance(dx, dy));
        return built;
    }();
    return table;
}
