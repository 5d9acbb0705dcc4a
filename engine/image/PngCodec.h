#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error; // empty on success
};

// The largest picture decoded: no side past what the renderer takes, and at most 64 M pixels
// (256 MiB of RGBA). Larger ones are refused from their header, before anything is allocated.
constexpr int kMaxPictureSide = 16384;
constexpr std::uint64_t kMaxPicturePixels = 8192ull * 8192ull;

// Any PNG colour type becomes 8-bit RGBA.
DecodedPicture decodePng(const std::vector<std::uint8_t>& bytes);
// Writes 8-bit RGBA; returns the reason on failure, empty on success.
std::string encodePngFile(const std::string& path, int width, int height, const std::uint8_t* rgba);

} // namespace engine
