/*
 * A lookup stamps the entry with the current frame, then returns its SDL texture at once if the
 * version matches, or first uploads the rectangle that changed. endFrame advances the frame count
 * and destroys entries whose stamp is too old. The store owns the textures, so callers ask again
 * for each draw instead of keeping the pointer.
 */
#include "engine/sdl/SdlTextureStore.h"

#include "engine/base/Log.h"
#include "engine/image/Texture2D.h"

namespace engine {

SdlTextureStore::~SdlTextureStore() {
    for (auto& [id, entry] : _entries)
        SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SdlTextureStore::textureFor(const Texture2D& texture) {
    Entry& entry = _entries[texture.getId()];
    entry.lastUsed = _frame;
    int width = texture.getPixelsWide();
    int height = texture.getPixelsHigh();
    if (entry.texture && entry.version == texture.getVersion())
        return entry.texture;
    if (entry.texture && (entry.width != width || entry.height != height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!entry.texture) {
            Log::error("sdl", std::string("cannot make a texture: ") + SDL_GetError());
            _entries.erase(texture.getId());
            return nullptr;
        }
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        entry.width = width;
        entry.height = height;
        // A new SDL texture holds no pixels yet, so changes are asked for since version 0, not
        // since the version of a copy just destroyed.
        entry.version = 0;
    }
    const PixelRect changed = texture.changedSince(entry.version);
    const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
    // The changed rectangle's first byte: at x 2, y 3 in a picture 10 wide, (3 × 10 + 2) × 4 =
    // 128. The pitch stays a full row, so SDL steps over unchanged pixels.
    const std::uint8_t* first =
        texture.getPixels().data() + (static_cast<std::size_t>(changed.y) * width + changed.x) * 4;
    SDL_UpdateTexture(entry.texture, &area, first, width * 4);
    _uploadedBytes += changed.area() * 4;
    entry.version = texture.getVersion();
    return entry.texture;
}

void SdlTextureStore::endFrame() {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A copy last used in frame 0 survives frame 600 and goes at 601.
        if (_frame - it->second.lastUsed > kFramesKept) {
            SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
