#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

// The arithmetic of the paint operations, byte by byte: single precision in a fixed order of
// operations, truncated toward zero to the low byte. The row loops (PaintRows) apply exactly these.
class PixelBlend {
  public:
    static std::uint8_t toByte(float value) {
        return static_cast<std::uint8_t>(static_cast<std::int32_t>(value));
    }

    static std::uint8_t clearByte(std::uint8_t old, std::uint8_t src) {
        return toByte(0.6f * static_cast<float>(old) + 0.4f * static_cast<float>(src));
    }

    // `take` is the brush's share at the pixel; the old byte keeps the rest.
    static std::uint8_t coverByte(std::uint8_t old, std::uint8_t src, float take) {
        const float keep = 1.0f - take;
        return toByte(static_cast<float>(old) * keep + static_cast<float>(src) * take);
    }

    // Whole-pixel distance from the brush centre; exact along the axes.
    static int coverDistance(int dx, int dy) {
        if (dx == 0)
            return std::abs(dy);
        if (dy == 0)
            return std::abs(dx);
        const std::int64_t squared = static_cast<std::int64_t>(dx) * dx + static_cast<std::int64_t>(dy) * dy;
        return static_cast<int>(std::pow(static_cast<double>(squared), 0.5));
    }

    // 20 % of the way toward the draw image at the centre, nothing at the rim.
    static float coverTake(int radius, int distance) {
        return (static_cast<float>(radius - distance) / static_cast<float>(radius)) * 0.2f;
    }
};
