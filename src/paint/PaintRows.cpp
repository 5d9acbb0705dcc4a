#include "paint/PaintRows.h"

#include "paint/PixelBlend.h"

#include <cstring>

// On x86-64 each loop is also built for AVX2 (twice the vector width) and the loader picks the
// build the CPU runs; the plain one serves every other machine. AVX2 brings no fused multiply-add,
// so both builds round every product and sum alike.
#if defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define PAINT_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef PAINT_ROW_LOOP
#define PAINT_ROW_LOOP
#endif

PAINT_ROW_LOOP void PaintRows::clear(std::uint8_t* __restrict out, const std::uint8_t* __restrict src,
                                     int pixels) {
    for (int k = 0; k < 4 * pixels; ++k)
        out[k] = PixelBlend::clearByte(out[k], src[k]);
}

PAINT_ROW_LOOP void PaintRows::cover(std::uint8_t* __restrict out, const std::uint8_t* __restrict src,
                                     const float* __restrict takes, int pixels) {
    for (int k = 0; k < 4 * pixels; ++k)
        out[k] = PixelBlend::coverByte(out[k], src[k], takes[k]);
}

// Whole pixels as words, chosen without a branch: a ragged mask costs no mispredictions.
PAINT_ROW_LOOP bool PaintRows::copyAllowed(std::uint8_t* __restrict out, const std::uint8_t* __restrict src,
                                           const std::uint8_t* __restrict mask, int pixels) {
    std::uint32_t anyAlpha = 0;
    for (int p = 0; p < pixels; ++p) {
        std::uint32_t old = 0;
        std::uint32_t colour = 0;
        std::uint8_t alpha = mask[4 * p + 3];
        std::memcpy(&old, out + 4 * p, 4);
        std::memcpy(&colour, src + 4 * p, 4);
        anyAlpha |= alpha;
        const std::uint32_t result = alpha != 0 ? colour : old;
        std::memcpy(out + 4 * p, &result, 4);
    }
    return anyAlpha != 0;
}
