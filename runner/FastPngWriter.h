#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct libdeflate_compressor;

// Writes 8-bit RGBA pictures as PNG files several times faster than the engine's encoder, for what tools
// and tests read back (screenshots, test pictures): rows unfiltered, deflated at libdeflate's fastest
// level, which compresses the game's frames about as well as zlib's fast setting. The buffers are kept
// from one picture to the next.
class FastPngWriter {
  public:
    FastPngWriter();
    ~FastPngWriter();
    FastPngWriter(const FastPngWriter&) = delete;
    FastPngWriter& operator=(const FastPngWriter&) = delete;

    // `rgba`: width × height × 4 bytes, first row = top. Returns why it failed, empty on success.
    std::string write(const std::string& path, int width, int height, const std::uint8_t* rgba);

  private:
    libdeflate_compressor* _compressor;
    std::vector<std::uint8_t> _rows; // each row after its filter byte
    std::vector<std::uint8_t> _file;
};
