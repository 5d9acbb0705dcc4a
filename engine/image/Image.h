#pragma once

#include "engine/base/Ref.h"
#include "engine/image/PngCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture: 4 bytes a pixel in R, G, B, A order, first row = top row.
// A picture that is missing or cannot be decoded gives an empty image (length 0).
class Image : public Ref {
  public:
    Image() = default;

    // Looks the file up among the assets; false (and an empty image) when missing or undecodable, or
    // when its pixels would take more than `byteBudget` bytes. With `overBudget`, a refusal for the
    // budget alone is told there instead of logged.
    bool initWithImageFile(const std::string& file, std::uint64_t byteBudget = kNoPictureBudget,
                           bool* overBudget = nullptr);
    bool initWithRawData(const std::uint8_t* rgba, int width, int height);
    // A fully transparent picture.
    bool initWithSize(int width, int height);

    std::uint8_t* getData() { return _pixels.data(); }
    const std::uint8_t* getData() const { return _pixels.data(); }
    std::size_t getDataLen() const { return _pixels.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    // Hands the pixels over without copying them; the image is empty afterwards.
    std::vector<std::uint8_t> takeData();

    // Writes a PNG with alpha to a full path; false with a logged reason on failure.
    bool saveToFile(const std::string& fullPath) const;

  private:
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
