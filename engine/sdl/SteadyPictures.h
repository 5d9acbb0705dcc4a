#pragma once

#include "engine/render/CellQuads.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

// A software rasteriser filters a scaled picture at about twice the cost of copying one pixel for pixel.
// A large upright picture drawn the same way twice running (a room's backdrop, frame after frame) is
// therefore drawn once more, with the same triangles and unblended, into a copy of the target's size, and
// from then on taken from there: the same triangles sample each pixel of the copy at its centre, without
// filtering, so the frame is the same to the bit. Copies not drawn in a frame are dropped at its end.
class SteadyPictures {
  public:
    struct Draw {
        std::uint64_t textureId;
        std::uint64_t version; // of the texture's pixels
        int targetWidth;
        int targetHeight;
        const CellQuads* quads; // the picture's triangles in the target
    };
    // What to draw in place of the picture's own triangles: `picture` with `opaque` and `blended`.
    // When `fresh`, `picture` must first be given the target's pixels as the picture's triangles draw
    // them unblended over transparent ones.
    struct Copy {
        SDL_Texture* picture;
        const CellQuads::Geometry& opaque;
        const CellQuads::Geometry& blended;
        bool fresh;
    };

    explicit SteadyPictures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SteadyPictures();
    SteadyPictures(const SteadyPictures&) = delete;
    SteadyPictures& operator=(const SteadyPictures&) = delete;

    // Nothing when the draw is not steady, is turned, is too small to pay for a copy of the target's
    // size, or when no copy can be had.
    std::optional<Copy> copyFor(const Draw& draw);
    // Forgets a texture's copy that could not be given its pixels.
    void drop(std::uint64_t textureId);
    void endFrame();
    // Copies held.
    std::size_t size() const;

    // A copy of the whole target pays when the picture covers at least this share of it.
    static constexpr int kShareOfTarget = 4;
    // At most this many copies at once: each costs as much memory as the target.
    static constexpr std::size_t kMostCopies = 4;

  private:
    struct Entry {
        std::uint64_t version = 0;
        int targetWidth = 0;
        int targetHeight = 0;
        CellQuads::Geometry opaque; // as drawn from the texture
        CellQuads::Geometry blended;
        std::uint64_t lastFrame = 0;
        SDL_Texture* picture = nullptr;
        bool drawn = false;             // whether `picture` holds the picture as drawn now
        CellQuads::Geometry copyOpaque; // the same triangles, taking the copy's pixels
        CellQuads::Geometry copyBlended;
    };
    bool drawnAsBefore(const Entry& entry, const Draw& draw) const;
    bool makePicture(Entry& entry, int width, int height);
    void forget(Entry& entry);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries; // by texture id
    std::uint64_t _frame = 1;
};

} // namespace engine
