#pragma once

#include "engine/render/CellQuads.h"
#include "engine/render/OffscreenTargets.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlTextureStore.h"
#include "engine/sdl/SteadyPictures.h"

#include <SDL2/SDL.h>

#include <map>
#include <utility>
#include <vector>

namespace engine {

// Draws with an SDL renderer into a target texture: a frame-sized one for the view's frames, others for
// render textures. World y points up, so y is mirrored into SDL's top-down pixels of the current target.
// Sprites are drawn as triangles with their full transform, leaving out their fully transparent parts;
// pictures keep straight alpha.
class SdlRenderer : public Renderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                     const Color4B& tint, bool flipX, bool flipY, BlendMode blend) override;
    void drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) override;
    void beginOffscreen(int width, int height) override;
    void endOffscreen(Image& pixels) override;

    // Draws into `target` (width × height) until popTarget, cleared to `clear`.
    void pushTarget(SDL_Texture* target, int width, int height, const SDL_Color& clear);
    void popTarget();
    // The pixels of a target texture (width × height) into `rgba` (width × height × 4 bytes), first row =
    // top; drawing goes on where it was.
    bool readPixels(SDL_Texture* target, int width, int height, std::uint8_t* rgba) const;

    // Counts frames: drops the GPU copies of pictures unused for long and the steady pictures not drawn.
    void endFrame();
    SdlTextureStore& getTextureStore() { return _textures; }
    const SteadyPictures& getSteadyPictures() const { return _steadyPictures; }
    SDL_Renderer* getSdlRenderer() const { return _renderer; }

  protected:
    void clipChanged() override;

  private:
    struct Target {
        SDL_Texture* texture;
        int width;
        int height;
    };
    void drawQuad(SDL_Texture* texture, const AffineTransform& nodeToWorld, const Size& size,
                  const Color4B& color, const SDL_FPoint (&uv)[4]);
    void drawGeometry(SDL_Texture* texture, const CellQuads::Geometry& geometry, SDL_BlendMode mode);
    bool fillCopy(SDL_Texture* copy, SDL_Texture* picture, const Target& target);
    SDL_Texture* offscreenTexture(int width, int height);

    SDL_Renderer* _renderer;
    SdlTextureStore _textures;
    std::vector<Target> _targets;
    // One reusable target per render-texture size.
    std::map<std::pair<int, int>, SDL_Texture*> _offscreen;
    OffscreenTargets _offscreenTargets;
    CellQuads _cellQuads; // of the picture being drawn, kept for its buffers
    SteadyPictures _steadyPictures;
};

} // namespace engine
