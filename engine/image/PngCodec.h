#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;       // empty on success
    bool overBudget = false; // refused only for the byte budget it was decoded with
};

// The largest picture decoded: no side past what the renderer takes, and at most 64 M pixels
// (256 MiB of RGBA). Larger ones are refused from their header, before anything is allocated.
constexpr int kMaxPictureSide = 16384;
constexpr std::uint64_t kMaxPicturePixels = 8192ull * 8192ull;
constexpr std::uint64_t kNoPictureBudget = std::numeric_limits<std::uint64_t>::max();

// Any PNG colour type and bit depth becomes 8-bit RGBA holding the stored values (16-bit samples
// rounded to 8 bits; no gamma conversion). A picture whose RGBA would take more than `byteBudget`
// bytes is refused from its header. Running out of memory is an error, not an exception.
DecodedPicture decodePng(const std::vector<std::uint8_t>& bytes, std::uint64_t byteBudget = kNoPictureBudget);
// The same through libpng alone, the decoder decodePng leaves interlaced and unusual files to.
DecodedPicture decodePngWithLibpng(const std::vector<std::uint8_t>& bytes,
                                   std::uint64_t byteBudget = kNoPictureBudget);
// Writes 8-bit RGBA with the photos' settings (PngEncoder: deflate level 6, rows filtered "up"),
// following no link at `path`; returns the reason on failure, empty on success.
std::string encodePngFile(const std::string& path, int width, int height, const std::uint8_t* rgba);

} // namespace engine
