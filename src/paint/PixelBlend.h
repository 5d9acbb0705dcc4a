#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The arithmetic of the paint operations. Each byte is blended in single precision in a fixed order
// of operations and truncated toward zero to its low byte. The four-pixel forms repeat the same
// per-byte steps over a fixed block, which the compiler runs side by side in vector registers with
// exactly the per-byte results.
class PixelBlend {
  public:
    // The shares of the old byte and of the draw image's byte, repeated for the four bytes of a pixel
    // so that a block loads them whole.
    struct alignas(16) CoverBlend {
        float keep[4];
        float take[4];
    };
    // Leaves a pixel of a four-pixel block exactly as it is.
    static constexpr CoverBlend UNCHANGED{{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    static constexpr int BLOCK_PIXELS = 4;

    static std::uint8_t toByte(float value) {
        return static_cast<std::uint8_t>(static_cast<std::int32_t>(value));
    }

    static std::uint8_t clearByte(std::uint8_t old, std::uint8_t src) {
        return toByte(0.6f * static_cast<float>(old) + 0.4f * static_cast<float>(src));
    }

    static std::uint8_t coverByte(std::uint8_t old, std::uint8_t src, float keep, float take) {
        return toByte(static_cast<float>(old) * keep + static_cast<float>(src) * take);
    }

    // `count` pixels in a row.
    static void clearPixels(std::uint8_t* out, const std::uint8_t* src, int count) {
        int done = 0;
        for (; done + BLOCK_PIXELS <= count; done += BLOCK_PIXELS)
            clearBlock(out + 4 * done, src + 4 * done);
        for (int k = 4 * done; k < 4 * count; ++k)
            out[k] = clearByte(out[k], src[k]);
    }

    static void coverPixel(std::uint8_t* out, const std::uint8_t* src, const CoverBlend& blend) {
        for (int k = 0; k < 4; ++k)
            out[k] = coverByte(out[k], src[k], blend.keep[k], blend.take[k]);
    }

    // Four pixels in a row, each with its own blend.
    static void coverBlock(std::uint8_t* out, const std::uint8_t* src,
                           const CoverBlend (&blends)[BLOCK_PIXELS]) {
        alignas(16) float keep[4 * BLOCK_PIXELS];
        alignas(16) float take[4 * BLOCK_PIXELS];
        for (int p = 0; p < BLOCK_PIXELS; ++p) {
            std::memcpy(keep + 4 * p, blends[p].keep, sizeof blends[p].keep);
            std::memcpy(take + 4 * p, blends[p].take, sizeof blends[p].take);
        }
        std::uint8_t result[4 * BLOCK_PIXELS];
        for (int k = 0; k < 4 * BLOCK_PIXELS; ++k)
            result[k] = coverByte(out[k], src[k], keep[k], take[k]);
        std::memcpy(out, result, sizeof result);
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
    static CoverBlend coverBlend(int radius, int distance) {
        const float take = (static_cast<float>(radius - distance) / static_cast<float>(radius)) * 0.2f;
        const float keep = 1.0f - take;
        return {{keep, keep, keep, keep}, {take, take, take, take}};
    }

  private:
    static void clearBlock(std::uint8_t* out, const std::uint8_t* src) {
        std::uint8_t result[4 * BLOCK_PIXELS];
        for (int k = 0; k < 4 * BLOCK_PIXELS; ++k)
            result[k] = clearByte(out[k], src[k]);
        std::memcpy(out, result, sizeof result);
    }
};
