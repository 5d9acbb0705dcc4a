/*
 * Fills pictures with random bytes and places brush circles at random, taking every number from
 * the caller's generator, so that the order of calls decides which numbers each one gets.
 */
#include "PaintSamples.h"

#include <cstdint>

void PaintSamples::fillNoise(engine::Image& image, int width, int height, std::mt19937& random, bool holes) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
    std::uniform_int_distribution<int> value(0, 255);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(value(random));
    // Alpha is the fourth byte of a pixel: 127 becomes 0 and 128 stays as it is.
    if (holes)
        for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
            if (bytes[alpha] < 128)
                bytes[alpha] = 0;
    image.initWithRawData(bytes.data(), width, height);
}

std::vector<DrawRect> PaintSamples::brushCircles(std::mt19937& random, int count, int radius, int low,
                                                 int high) {
    std::uniform_int_distribution<int> centre(low, high);
    std::vector<DrawRect> rects;
    for (int n = 0; n < count; ++n) {
        const int x = centre(random);
        const int y = centre(random);
        rects.push_back({x - radius, x + radius, y - radius, y + radius, x, y, true});
    }
    return rects;
}
