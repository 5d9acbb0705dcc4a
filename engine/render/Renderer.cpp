#include "engine/render/Renderer.h"

#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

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

void NullRenderer::drawTexture(const Texture2D& texture, const AffineTransform&, const Size&,
                               const Color4B& tint, bool, bool, BlendMode) {
    if (tint.a == 0 || texture.getPixels().empty())
        return;
    std::uint64_t& version = _uploadedVersions[texture.getId()];
    _lastUpload = texture.changedSince(version);
    _uploadedBytes += _lastUpload.area() * 4;
    version = texture.getVersion();
}

} // namespace engine
