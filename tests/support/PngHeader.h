#pragma once

#include <cstdint>
#include <string>

namespace velvira_test {

// The PNG file `png` with its header claiming width x height pixels, its checksum fixed to match; the
// pixel data stays as it is.
inline std::string withClaimedSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR", width, height, 5 more bytes, checksum.
    auto put = [&png](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

} // namespace velvira_test
