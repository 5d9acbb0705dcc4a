/*
 * Fills, hands over and saves a block of RGBA bytes whose length is width * height * 4. A picture
 * file goes from asset name to full path to bytes to decodePng, whose pixels are moved in rather
 * than copied.
 */
#include "engine/image/Image.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/PngCodec.h"

#include <cstring>
#include <utility>

namespace engine {

bool Image::initWithImageFile(const std::string& file, std::uint64_t byteBudget, bool* overBudget) {
    // Emptied before anything can fail, so no failure leaves the former picture behind. The two
    // other ways of filling keep it when they refuse their arguments.
    _pixels.clear();
    _width = _height = 0;
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        Log::warning("image", "missing picture \"" + file + "\"");
        return false;
    }
    DecodedPicture picture = decodePng(files.getDataFromFile(path), byteBudget);
    if (overBudget)
        *overBudget = picture.overBudget;
    if (!picture.error.empty()) {
        if (picture.overBudget && overBudget)
            return false;
        Log::warning("image", "cannot decode picture \"" + path + "\": " + picture.error);
        return false;
    }
    _width = picture.width;
    _height = picture.height;
    _pixels = std::move(picture.rgba);
    return true;
}

bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0)
        return false;
    _width = width;
    _height = height;
    // Widened before multiplying: 40000 * 20000 * 4 is 3.2 billion, beyond a 32-bit int. The bytes
    // are copied, so the caller keeps its own.
    _pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool Image::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return true;
}

std::vector<std::uint8_t> Image::takeData() {
    _width = _height = 0;
    // The exchange leaves a vector that is surely empty, in step with the zero size.
    return std::exchange(_pixels, {});
}

bool Image::saveToFile(const std::string& fullPath) const {
    std::string error = encodePngFile(fullPath, _width, _height, _pixels.data());
    if (!error.empty()) {
        Log::error("image", "cannot write \"" + fullPath + "\": " + error);
        return false;
    }
    return true;
}

} // namespace engine
