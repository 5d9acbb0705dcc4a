/*
 * Draws textured and plain quads through SDL's geometry calls, turning bottom-up world coordinates
 * into SDL's top-down rows. Drawing goes to the last entry of _targets, a stack that pushTarget
 * and popTarget keep in step with SDL's render target; with the stack empty, draws do nothing.
 * drawTexture draws a cached copy of a steady picture when it can get one and the picture itself
 * otherwise. Off-screen drawing pushes a texture of its own, which endOffscreen reads back into an
 * image.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/image/Texture2D.h"

#include <cmath>

namespace engine {
namespace {

constexpr SDL_Color kTransparent{0, 0, 0, 0};

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _steadyPictures(renderer) {}

SdlRenderer::~SdlRenderer() {
    // These textures belong to the SDL renderer, so this object has to be destroyed before it.
    for (auto& [size, texture] : _offscreen)
        SDL_DestroyTexture(texture);
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const AffineTransform& nodeToWorld, const Size& size,
                           const Color4B& color, const SDL_FPoint (&uv)[4]) {
    if (_targets.empty())
        return;
    // World y grows upwards, SDL's downwards: on a target 1024 high, y 1000 lands at 24 and y 0 at
    // 1024.
    const float height = static_cast<float>(_targets.back().height);
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 world = nodeToWorld.apply(corners[i]);
        vertices[i].position = {world.x, height - world.y};
        vertices[i].color = {color.r, color.g, color.b, color.a};
        vertices[i].tex_coord = uv[i];
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void SdlRenderer::drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                              const Color4B& tint, bool flipX, bool flipY, BlendMode blend) {
    if (tint.a == 0 || texture.getPixels().empty())
        return;
    SDL_Texture* gpu = _textures.textureFor(texture);
    if (!gpu)
        return;
    if (_targets.empty())
        return;
    // Transparent cells change no pixel and are left out. Opaque cells of an unfaded picture drawn over
    // what lies below cover it: blending them would give the same pixels for more work.
    const bool opaqueApart = blend == BlendMode::Alpha && tint.a == 255;
    const Target& target = _targets.back();
    // _cellQuads is read again below by copyFor, fillCopy and the direct draws, so it must not be
    // rebuilt in between. An additive draw, or a tint alpha of 254, makes opaqueApart false.
    _cellQuads.build(texture, {nodeToWorld, size, static_cast<float>(target.height), tint, flipX, flipY},
                     opaqueApart, Sampling::FilteredAlongTriangles);
    const SDL_BlendMode blended = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const auto copy = _steadyPictures.copyFor(
        {texture.getId(), texture.getVersion(), target.width, target.height, &_cellQuads});
    // A fresh copy has no picture in it yet and must be filled before use. If that fails it is
    // dropped and control falls through to the direct draw, so the picture still appears in this
    // frame.
    if (copy && copy->fresh && !fillCopy(copy->picture, gpu, target)) {
        _steadyPictures.drop(texture.getId());
    } else if (copy) {
        drawGeometry(copy->picture, copy->opaque, SDL_BLENDMODE_NONE);
        drawGeometry(copy->picture, copy->blended, blended);
        return;
    }
    drawGeometry(gpu, _cellQuads.opaque(), SDL_BLENDMODE_NONE);
    drawGeometry(gpu, _cellQuads.blended(), blended);
}

// The picture's triangles drawn unblended into a scratch target, read back and handed to the copy: a
// texture once drawn into costs the rasteriser a wait for the whole frame each time it is sampled.
bool SdlRenderer::fillCopy(SDL_Texture* copy, SDL_Texture* picture, const Target& target) {
    SDL_Texture* scratch = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             target.width, target.height);
    if (!scratch) {
        Log::error("sdl", std::string("cannot make a copy of a steady picture: ") + SDL_GetError());
        return false;
    }
    // The clip is lifted and the target cleared to transparent so that the copy takes in the whole
    // picture, not just the part the current clip lets through.
    SDL_SetRenderTarget(_renderer, scratch);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Unblended, so that colour and alpha are stored as they are; blending takes place when the
    // copy is drawn.
    drawGeometry(picture, _cellQuads.opaque(), SDL_BLENDMODE_NONE);
    drawGeometry(picture, _cellQuads.blended(), SDL_BLENDMODE_NONE);
    // Widening the first factor makes the whole product a std::size_t. A 768 by 1024 target takes
    // 3,145,728 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target.width) * target.height * 4);
    // readPixels puts the real target back, so the scratch texture is no longer in use when it is
    // destroyed; clipChanged then restores the clip lifted above.
    const bool read = readPixels(scratch, target.width, target.height, pixels.data());
    SDL_DestroyTexture(scratch);
    clipChanged();
    return read && SDL_UpdateTexture(copy, nullptr, pixels.data(), target.width * 4) == 0;
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, const CellQuads::Geometry& geometry,
                               SDL_BlendMode mode) {
    // Without vertices data() may be null, and the member addresses below need a real first
    // vertex.
    if (geometry.empty())
        return;
    // The mode belongs to the texture, and drawTexture draws one texture in two modes in a row, so
    // it is set for every call.
    SDL_SetTextureBlendMode(texture, mode);
    const QuadVertex* first = geometry.vertices.data();
    constexpr int stride = sizeof(QuadVertex);
    // SDL picks position, colour and texture coordinate out of the same array, stepping by a whole
    // QuadVertex. The cast relies on its colour having the byte layout of SDL_Color.
    SDL_RenderGeometryRaw(_renderer, texture, &first->position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first->color), stride, &first->texCoord.x,
                          stride, static_cast<int>(geometry.vertices.size()), geometry.indices.data(),
                          static_cast<int>(geometry.indices.size()), sizeof(int));
}

// SdlGLView calls this once a frame, after the frame's target is popped.
void SdlRenderer::endFrame() {
    _textures.endFrame();
    _steadyPictures.endFrame();
}

void SdlRenderer::drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) {
    if (color.a == 0)
        return;
    // Geometry without a texture takes its blend mode from the renderer and ignores the texture
    // coordinates, hence the zeros.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const SDL_FPoint uv[4] = {};
    drawQuad(nullptr, nodeToWorld, size, color, uv);
}

void SdlRenderer::pushTarget(SDL_Texture* target, int width, int height, const SDL_Color& clear) {
    // The entry goes on before clipChanged runs, which takes the target's height from it.
    _targets.push_back({target, width, height});
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    clipChanged();
}

void SdlRenderer::popTarget() {
    if (_targets.empty())
        return;
    _targets.pop_back();
    // A null target means the window. clipChanged does nothing once the stack is empty, so the
    // window's own clip is left alone.
    SDL_SetRenderTarget(_renderer, _targets.empty() ? nullptr : _targets.back().texture);
    clipChanged();
}

// SDL keeps its clip per target and counts rows from the top: the clip in force is set again in the
// target's pixels whenever either changes.
void SdlRenderer::clipChanged() {
    if (_targets.empty())
        return;
    if (!isClipping()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect clip = getClip();
    const float height = static_cast<float>(_targets.back().height);
    // Rounded outwards, so a pixel the clip partly covers stays drawable. On a target 1024 high, a
    // clip from x 10.5 to 20.2 and y 100 to 300 becomes left 10, right 21, top 724, bottom 924.
    const int left = static_cast<int>(std::floor(clip.getMinX()));
    const int top = static_cast<int>(std::floor(height - clip.getMaxY()));
    const int right = static_cast<int>(std::ceil(clip.getMaxX()));
    const int bottom = static_cast<int>(std::ceil(height - clip.getMinY()));
    // SDL takes an empty rectangle for "no clip"; a clip of nothing is one pixel off the target.
    SDL_Rect rect{left, top, right - left, bottom - top};
    if (rect.w <= 0 || rect.h <= 0)
        rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &rect);
}

// rgba must have room for width × height × 4 bytes, as rows are packed. The current target is put
// back even when reading fails, but the clip is not set again here: fillCopy calls clipChanged
// afterwards, and endOffscreen reaches it through popTarget.
bool SdlRenderer::readPixels(SDL_Texture* target, int width, int height, std::uint8_t* rgba) const {
    SDL_SetRenderTarget(_renderer, target);
    const SDL_Rect whole{0, 0, width, height};
    bool read = SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_RGBA32, rgba, width * 4) == 0;
    if (!read)
        Log::error("sdl", std::string("cannot read pixels back: ") + SDL_GetError());
    SDL_SetRenderTarget(_renderer, _targets.empty() ? nullptr : _targets.back().texture);
    return read;
}

SDL_Texture* SdlRenderer::offscreenTexture(int width, int height) {
    // A reference to the map's own slot, so the assignment below stores the new texture for later
    // use at this size. A failed creation leaves null there and is tried again next time.
    SDL_Texture*& texture = _offscreen[{width, height}];
    if (!texture) {
        texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!texture)
            Log::error("sdl", std::string("cannot make an off-screen picture: ") + SDL_GetError());
    }
    return texture;
}

void SdlRenderer::beginOffscreen(int width, int height) {
    SDL_Texture* texture = width > 0 && height > 0 ? offscreenTexture(width, height) : nullptr;
    // Noted for every begin, so that the matching endOffscreen knows whether a texture was pushed
    // or the base class took over, as it does for a zero or negative size.
    _offscreenTargets.opened(texture != nullptr);
    if (texture) {
        pushTarget(texture, width, height, kTransparent);
        beginClipScope();
    } else {
        Renderer::beginOffscreen(width, height);
    }
}

void SdlRenderer::endOffscreen(Image& pixels) {
    // An end without a begin is ignored.
    if (_offscreenTargets.open() == 0)
        return;
    if (!_offscreenTargets.closeIntoTarget()) {
        Renderer::endOffscreen(pixels);
        return;
    }
    // Taken while the off-screen entry is still on top of the stack, so reading back has to come
    // before popTarget.
    const Target target = _targets.back();
    _offscreenTargets.readBack(pixels, target.width, target.height, [&](std::uint8_t* rgba) {
        return readPixels(target.texture, target.width, target.height, rgba);
    });
    popTarget();
    endClipScope();
}

} // namespace engine
