#pragma once

#include <cstdint>

// The pixel loops of the paint operations over a run of `pixels` pixels (four bytes each) of one
// row. Plain loops over whole runs, so the compiler keeps them in vector registers; every byte gets
// PixelBlend's arithmetic, so the results are those of painting pixel by pixel. The buffers must not
// overlap: the init, draw and range pictures are always separate images.
class PaintRows {
  public:
    static void clear(std::uint8_t* out, const std::uint8_t* src, int pixels);
    // `takes` holds the brush's share for every byte of the run.
    static void cover(std::uint8_t* out, const std::uint8_t* src, const float* takes, int pixels);
    // Copies the pixels whose `mask` alpha is not zero; true when there was any.
    static bool copyAllowed(std::uint8_t* out, const std::uint8_t* src, const std::uint8_t* mask, int pixels);
};
