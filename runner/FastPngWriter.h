#pragma once

#include "engine/image/PngEncoder.h"

#include <cstdint>
#include <string>

// Writes 8-bit RGBA pictures as PNG files several times faster than the photos' settings, for what
// tools and tests read back (screenshots, test pictures): rows unfiltered, deflated at libdeflate's
// fastest level, which compresses the game's frames about as well as zlib's fast setting. The
// buffers are kept from one picture to the next.
class FastPngWriter {
  public:
    static constexpr int kLevel = 1;
    static constexpr engine::PngRowFilter kFilter = engine::PngRowFilter::None;

    // `rgba`: width × height × 4 bytes, first row = top. Returns why it failed, empty on success.
    std::string write(const std::string& path, int width, int height, const std::uint8_t* rgba) {
        return _encoder.writeFile(path, width, height, rgba);
    }

  private:
    engine::PngEncoder _encoder{kLevel, kFilter};
};
