#include "engine/render/Renderer.h"

#include "engine/image/Image.h"

namespace engine {

void Renderer::beginOffscreen(int width, int height) {
    _offscreenSizes.push_back({static_cast<float>(width), static_cast<float>(height)});
}

void Renderer::endOffscreen(Image& pixels) {
    if (_offscreenSizes.empty())
        return;
    Size size = _offscreenSizes.back();
    _offscreenSizes.pop_back();
    pixels.initWithSize(static_cast<int>(size.width), static_cast<int>(size.height));
}

} // namespace engine
