/*
 * Accumulates colours by source-over blending in premultiplied form and divides the alpha back out
 * when bytes are needed. Pixel indexes are computed straight from x and y, so both must lie inside
 * the picture.
 */
#include "assets/generator/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height * 4, 0.0) {}

void Canvas::blend(int x, int y, const Rgba& colour, double coverage) {
    double a = colour.a * coverage;
    const double premultiplied[4] = {colour.r * a, colour.g * a, colour.b * a, a};
    blendPremultiplied(x, y, premultiplied);
}

void Canvas::blendPremultiplied(int x, int y, const double premultiplied[4]) {
    double* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    // An opaque source gives keep = 0 and replaces the pixel.
    double keep = 1.0 - premultiplied[3];
    for (int c = 0; c < 4; ++c)
        p[c] = premultiplied[c] + p[c] * keep;
}

std::vector<std::uint8_t> Canvas::toRgba8() const {
    std::vector<std::uint8_t> out(_pixels.size());
    auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        double a = _pixels[i + 3];
        // 0.25 stored at alpha 0.5 gives 0.5, hence byte 128; alpha 0 cannot be divided by.
        for (int c = 0; c < 3; ++c)
            out[i + c] = a > 0 ? byte(_pixels[i + c] / a) : 0;
        out[i + 3] = byte(a);
    }
    return out;
}

} // namespace assetgen
