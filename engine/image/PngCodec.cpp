#include "engine/image/PngCodec.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace engine {

DecodedPicture decodePng(const std::vector<std::uint8_t>& bytes) {
    DecodedPicture out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        out.error = image.message;
        return out;
    }
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(image.width) * image.height;
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide || pixelCount > kMaxPicturePixels) {
        out.error = "the picture is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    " pixels, past the limit of " + std::to_string(kMaxPictureSide) + " a side and " +
                    std::to_string(kMaxPicturePixels) + " pixels";
        png_image_free(&image);
        return out;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        out.error = image.message;
        png_image_free(&image);
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return out;
}

std::string encodePngFile(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba)
        return "empty picture";
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr))
        return image.message[0] ? image.message : "cannot write " + path;
    return {};
}

} // namespace engine
