#include "paint/CoverWeights.h"

CoverWeights::CoverWeights(int radius) : _radius(radius), _distances(&distanceTable()) {
    if (radius <= 0)
        return;
    const int farthest = PixelBlend::coverDistance(TABLE_SIDE - 1, TABLE_SIDE - 1);
    _blends.reserve(static_cast<std::size_t>(farthest) + 1);
    for (int distance = 0; distance <= farthest; ++distance)
        _blends.push_back(PixelBlend::coverBlend(radius, distance));
}

const CoverWeights::DistanceTable& CoverWeights::distanceTable() {
    static const DistanceTable table = [] {
        DistanceTable built{};
        for (int dy = 0; dy < TABLE_SIDE; ++dy)
            for (int dx = 0; dx < TABLE_SIDE; ++dx)
                built[dy][dx] = static_cast<std::uint8_t>(PixelBlend::coverDistance(dx, dy));
        return built;
    }();
    return table;
}
