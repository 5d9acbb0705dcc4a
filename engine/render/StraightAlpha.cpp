/*
 * Divides colours by their alpha in place, leaving pixels of alpha 0 or 255 alone.
 */
#include "engine/render/StraightAlpha.h"

namespace engine {

void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        if (a == 0 || a == 255)
            continue;
        for (std::size_t c = 0; c < 3; ++c) {
            // Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            unsigned value = (rgba[i + c] * 255u + a / 2) / a;
            rgba[i + c] = static_cast<std::uint8_t>(value > 255 ? 255 : value);
        }
    }
}

} // namespace engine
