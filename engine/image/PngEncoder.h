#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct libdeflate_compressor;

namespace engine {

// How rows are filtered before deflate: none (the fastest, for screenshots), or each row as its
// difference from the row above, which makes the game's smooth pictures a third smaller.
enum class PngRowFilter { None, Up };

// What photos are written with: a file about as small as libpng's default gives, in less than half
// its time.
constexpr int kPhotoLevel = 6;
constexpr PngRowFilter kPhotoFilter = PngRowFilter::Up;

// Encodes 8-bit RGBA pictures as PNG files with libdeflate, keeping its buffers from one picture to
// the next. One encoder serves one thread.
class PngEncoder {
  public:
    PngEncoder(int level, PngRowFilter filter);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    int level() const { return _level; }
    PngRowFilter filter() const { return _filter; }
    // `rgba`: width × height × 4 bytes, first row = top. The file is in file() afterwards; returns
    // why it failed, empty on success.
    std::string encode(int width, int height, const std::uint8_t* rgba);
    const std::vector<std::uint8_t>& file() const { return _file; }
    // encode() and the file written to `path`, whole or not at all (WholeFile).
    std::string writeFile(const std::string& path, int width, int height, const std::uint8_t* rgba);

  private:
    int _level;
    PngRowFilter _filter;
    libdeflate_compressor* _compressor;
    std::vector<std::uint8_t> _rows; // each row after its filter byte
    std::vector<std::uint8_t> _file;
};

} // namespace engine
