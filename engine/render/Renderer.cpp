/*
 * Holds what renderers share: a stack of clips split into scopes, one for each open off-screen
 * picture, and default off-screen drawing that yields a blank image. Every change of clip or scope
 * calls clipChanged() after the stacks are updated, so a backend reads the new state there.
 */
#include "engine/render/Renderer.h"

#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

#include <algorithm>

namespace engine {

void Renderer::beginOffscreen(int width, int height) {
    _offscreenSizes.push_back({static_cast<float>(width), static_cast<float>(height)});
    beginClipScope();
}

void Renderer::endOffscreen(Image& pixels) {
    if (_offscreenSizes.empty())
        return;
    Size size = _offscreenSizes.back();
    _offscreenSizes.pop_back();
    pixels.initWithSize(static_cast<int>(size.width), static_cast<int>(size.height));
    endClipScope();
}

void Renderer::passOver(const Texture2D&, const AffineTransform&, const Size&, const Color4B&) {}

void Renderer::uploadAhead(const Texture2D&, const AffineTransform&, const Size&, const Color4B&) {}

void Renderer::uploadAheadSolidRect(const Color4B&) {}

void Renderer::pushClip(const Rect& worldRect) {
    Rect clip = worldRect;
    if (isClipping()) {
        const Rect& outer = _clips.back();
        float minX = std::max(outer.getMinX(), clip.getMinX());
        float minY = std::max(outer.getMinY(), clip.getMinY());
        float maxX = std::min(outer.getMaxX(), clip.getMaxX());
        float maxY = std::min(outer.getMaxY(), clip.getMaxY());
        // Clips that do not meet get a zero size, not a negative one: spans 0 to 10 and 20 to 30
        // give minX 20, maxX 10 and width 0.
        clip = Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
    }
    _clips.push_back(clip);
    clipChanged();
}

void Renderer::popClip() {
    // Clips of an outer scope do not count here, so a surplus popClip inside an off-screen picture
    // leaves them in place.
    if (!isClipping())
        return;
    _clips.pop_back();
    clipChanged();
}

void Renderer::beginClipScope() {
    _clipScopeStarts.push_back(_clips.size());
    clipChanged();
}

void Renderer::endClipScope() {
    // The first start belongs to the screen and must stay, since isClipping() reads the last one
    // unchecked.
    if (_clipScopeStarts.size() < 2)
        return;
    // Also drops clips the picture pushed and never popped.
    _clips.resize(_clipScopeStarts.back());
    _clipScopeStarts.pop_back();
    clipChanged();
}

void NullRenderer::drawTexture(const Texture2D& texture, const AffineTransform&, const Size&,
                               const Color4B& tint, bool, bool, BlendMode) {
    if (tint.a == 0 || texture.getPixels().empty())
        return;
    // A texture not met before enters with version 0. The old version must be read before it is
    // replaced below, or no change would be found.
    std::uint64_t& version = _uploadedVersions[texture.getId()];
    _lastUpload = texture.changedSince(version);
    _uploadedBytes += _lastUpload.area() * 4;
    version = texture.getVersion();
}

void NullRenderer::passOver(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                            const Color4B& tint) {
    drawTexture(texture, nodeToWorld, size, tint, false, false, BlendMode::Alpha);
}

} // namespace engine
