#pragma once

#include "engine/image/PngCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The two PNG decoders behind decodePng. Both give the stored sample values as 8-bit RGBA, with no
// gamma or colour-space conversion, so a picture decodes the same whichever of them reads it.
namespace engine::png {

enum class Outcome {
    Decoded,
    Refused,   // `error` says why; the general decoder would refuse it too
    NotHandled // interlaced, damaged or unusual: for the general decoder
};

// Non-interlaced files of every colour type and bit depth: inflated with libdeflate, unfiltered here.
Outcome decodeCommon(const std::uint8_t* data, std::size_t size, std::uint64_t byteBudget,
                     DecodedPicture& out);
// Any file libpng reads, within the same limits.
DecodedPicture decodeWithLibpng(const std::uint8_t* data, std::size_t size, std::uint64_t byteBudget);

// Why a picture of this size is not decoded, or empty when it may be.
std::string sizeRefusal(std::uint64_t width, std::uint64_t height, std::uint64_t byteBudget);
// Sets `out`'s error (and whether only the budget refuses it); false when the picture may be decoded.
bool refuseForSize(std::uint64_t width, std::uint64_t height, std::uint64_t byteBudget, DecodedPicture& out);
// The message for a std::bad_alloc while decoding.
std::string outOfMemory(std::uint64_t width, std::uint64_t height);

} // namespace engine::png
