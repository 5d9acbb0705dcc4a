#pragma once

#include "engine/image/PixelRect.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture2D;

// Small pictures share large GL textures (pages), so that sprites of different pictures drawn one after
// another go out in one draw call. Each picture is framed by a copy of its own edge texels: filtered at
// its border it samples as a texture of its own clamped to its edge does. Pictures are placed on shelves;
// a page is freed when its last picture goes.
class GlesAtlas {
  public:
    struct Slot {
        int page = -1;
        int x = 0; // of the picture's first texel, inside its frame
        int y = 0;
    };

    GlesAtlas() = default;
    GlesAtlas(const GlesAtlas&) = delete;
    GlesAtlas& operator=(const GlesAtlas&) = delete;

    // Whether a picture of that size goes into a page.
    static bool takes(int width, int height) { return width <= kMostSide && height <= kMostSide; }
    // A place for a picture of width × height; none when GL cannot make a page.
    std::optional<Slot> place(int width, int height);
    void free(const Slot& slot);
    // Uploads `region` of the texture's pixels, with the frame where the region reaches the edge.
    void upload(const Slot& slot, const Texture2D& texture, const PixelRect& region);
    GLuint pageName(int page) const { return _pages[static_cast<std::size_t>(page)].name; }

    // Deletes every page; the context must be current.
    void release();
    // Forgets every page of a context that is gone.
    void forget() { _pages.clear(); }
    std::size_t residentBytes() const;

    static constexpr int kPageSide = 2048;
    static constexpr int kMostSide = 256;

  private:
    struct Page {
        GLuint name = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        int pictures = 0;
    };
    static bool fits(Page& page, int width, int height, int& x, int& y);

    std::vector<Page> _pages; // a page of name 0 is free for a new one
    std::vector<std::uint8_t> _framed;
};

} // namespace engine
