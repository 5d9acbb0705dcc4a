#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class Texture2D;

// The GPU copies of the engine's textures, keyed by texture id. A texture whose pixels changed (a new
// version) has what changed uploaded again into the same SDL texture when its size is unchanged. Copies
// unused for a while are dropped, since the engine's textures do not announce their end.
class SdlTextureStore {
  public:
    explicit SdlTextureStore(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // Null when SDL cannot make the texture.
    SDL_Texture* textureFor(const Texture2D& texture);
    // Counts frames and drops the copies unused for `kFramesKept` frames.
    void endFrame();
    std::size_t size() const { return _entries.size(); }
    // Pixel bytes handed to SDL so far.
    std::uint64_t uploadedBytes() const { return _uploadedBytes; }

    static constexpr std::uint64_t kFramesKept = 600;

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::uint64_t _frame = 0;
    std::uint64_t _uploadedBytes = 0;
};

} // namespace engine
