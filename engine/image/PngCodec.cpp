/*
 * Chooses between two PNG decoders and words the refusals for size. decodePng() asks
 * decodeCommon() first and turns to libpng only on NotHandled; a picture decoded or refused there
 * is final. refuseForSize() builds on sizeRefusal(), which checks the fixed limits before the
 * budget.
 */
#include "engine/image/PngCodec.h"

#include "engine/image/PngDecoders.h"
#include "engine/image/PngEncoder.h"

#include <string>

namespace engine {

namespace png {

bool refuseForSize(std::uint64_t width, std::uint64_t height, std::uint64_t byteBudget, DecodedPicture& out) {
    out.error = sizeRefusal(width, height, byteBudget);
    // Asking again without a budget tells the two refusals apart. 1000 x 1000 with 3,000,000 bytes
    // left needs 4,000,000 and is over budget; 20000 x 10 breaks the side limit, so the flag stays
    // false whatever the budget.
    out.overBudget = !out.error.empty() && width * height * 4 > byteBudget &&
                     sizeRefusal(width, height, kNoPictureBudget).empty();
    return !out.error.empty();
}

std::string sizeRefusal(std::uint64_t width, std::uint64_t height, std::uint64_t byteBudget) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    // The sides are tested first, so the products here and below cannot overflow.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
        return "the picture is " + size + ", past the limit of " + std::to_string(kMaxPictureSide) +
               " a side and " + std::to_string(kMaxPicturePixels) + " pixels";
    const std::uint64_t bytes = width * height * 4;
    if (bytes > byteBudget)
        return "the picture is " + size + ": its " + std::to_string(bytes >> 20) +
               " MiB would go past the budget for decoded pictures (" + std::to_string(byteBudget >> 20) +
               " MiB left)";
    return {};
}

std::string outOfMemory(std::uint64_t width, std::uint64_t height) {
    return "not enough memory to decode " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels";
}

} // namespace png

DecodedPicture decodePng(const std::vector<std::uint8_t>& bytes, std::uint64_t byteBudget) {
    DecodedPicture out;
    if (png::decodeCommon(bytes.data(), bytes.size(), byteBudget, out) != png::Outcome::NotHandled)
        return out;
    return png::decodeWithLibpng(bytes.data(), bytes.size(), byteBudget);
}

DecodedPicture decodePngWithLibpng(const std::vector<std::uint8_t>& bytes, std::uint64_t byteBudget) {
    return png::decodeWithLibpng(bytes.data(), bytes.size(), byteBudget);
}

std::string encodePngFile(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    thread_local PngEncoder encoder(kPhotoLevel, kPhotoFilter);
    return encoder.writeFile(path, width, height, rgba);
}

} // namespace engine
