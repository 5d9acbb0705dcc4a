/*
 * Packs small pictures into shared pages, each picture with a one-texel frame that repeats its
 * edge. place finds room and returns a slot, upload fills it, and free gives it back. Room on a
 * page is handed out forwards, along a shelf and then down to the next, and becomes available
 * again only when the whole page is freed.
 */
#include "engine/gles/GlesAtlas.h"

#include "engine/gles/GlesObjects.h"
#include "engine/image/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

// On the current shelf, or on a new one below it.
bool GlesAtlas::fits(Page& page, int width, int height, int& x, int& y) {
    // On an empty page, framed sizes 102×52, 32×42 and 32×62 go to (0, 0), (102, 0) and (0, 52):
    // the third is taller than the 52 of the first shelf, so it opens another. Space left on an
    // earlier shelf is not used again.
    if (page.cursorX + width <= kPageSide && height <= page.shelfHeight) {
        x = page.cursorX;
        y = page.shelfY;
        page.cursorX += width;
        return true;
    }
    const int shelfY = page.shelfY + page.shelfHeight;
    if (page.cursorX == 0 && page.shelfY + height <= kPageSide) {
        page.shelfHeight = height; // an empty shelf takes the height of its first picture
    } else if (shelfY + height <= kPageSide) {
        page.shelfY = shelfY;
        page.shelfHeight = height;
    } else {
        return false;
    }
    x = 0;
    y = page.shelfY;
    page.cursorX = width;
    return true;
}

std::optional<GlesAtlas::Slot> GlesAtlas::place(int width, int height) {
    const int framedWidth = width + 2, framedHeight = height + 2;
    int x = 0, y = 0;
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i].name != 0 && fits(_pages[i], framedWidth, framedHeight, x, y)) {
            ++_pages[i].pictures;
            return Slot{static_cast<int>(i), x + 1, y + 1};
        }
    // Slots store page indices, so an emptied page keeps its place in the vector and is reused
    // rather than erased.
    auto unused = std::find_if(_pages.begin(), _pages.end(), [](const Page& p) { return p.name == 0; });
    if (unused == _pages.end())
        unused = _pages.insert(_pages.end(), Page{});
    Page& page = *unused;
    page.name = makeGlTexture(kPageSide, kPageSide, GL_LINEAR);
    if (page.name == 0)
        return std::nullopt;
    // A new page has room for anything that takes accepts: at most 258 framed texels a side
    // against 2048.
    fits(page, framedWidth, framedHeight, x, y);
    page.pictures = 1;
    return Slot{static_cast<int>(unused - _pages.begin()), x + 1, y + 1};
}

void GlesAtlas::free(const Slot& slot) {
    Page& page = _pages[static_cast<std::size_t>(slot.page)];
    if (--page.pictures > 0)
        return;
    glDeleteTextures(1, &page.name);
    page = {};
}

void GlesAtlas::upload(const Slot& slot, const Texture2D& texture, const PixelRect& region) {
    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    // The region grown into the frame on each side where it reaches the picture's edge.
    const int left = region.x == 0 ? -1 : region.x;
    const int top = region.y == 0 ? -1 : region.y;
    const int right = region.x + region.width == width ? width + 1 : region.x + region.width;
    const int bottom = region.y + region.height == height ? height + 1 : region.y + region.height;
    // A 10×10 picture uploaded whole has left and top at -1, right and bottom at 11, so 12×12
    // texels are sent; a region that touches no edge is sent without a frame.
    const int framedWidth = right - left, framedHeight = bottom - top;
    _framed.resize(static_cast<std::size_t>(framedWidth) * framedHeight * 4);
    const std::uint8_t* pixels = texture.getPixels().data();
    for (int row = 0; row < framedHeight; ++row) {
        // Rows -1 and 10 of such a picture repeat rows 0 and 9, and the side texels copied below
        // fill the corners too.
        const int y = std::clamp(top + row, 0, height - 1);
        std::uint8_t* out = _framed.data() + static_cast<std::size_t>(row) * framedWidth * 4;
        const std::uint8_t* in = pixels + static_cast<std::size_t>(y) * width * 4;
        const int first = std::max(left, 0), last = std::min(right, width); // columns inside the picture
        if (left < 0)
            std::memcpy(out, in, 4);
        std::memcpy(out + (first - left) * 4, in + first * 4, static_cast<std::size_t>(last - first) * 4);
        if (right > width)
            std::memcpy(out + (framedWidth - 1) * 4, in + (width - 1) * 4, 4);
    }
    glBindTexture(GL_TEXTURE_2D, pageName(slot.page));
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x + left, slot.y + top, framedWidth, framedHeight, GL_RGBA,
                    GL_UNSIGNED_BYTE, _framed.data());
}

void GlesAtlas::release() {
    for (Page& page : _pages)
        if (page.name != 0)
            glDeleteTextures(1, &page.name);
    _pages.clear();
}

std::size_t GlesAtlas::residentBytes() const {
    // A page costs 2048 × 2048 × 4 = 16,777,216 bytes however few pictures it holds.
    const std::size_t pageBytes = std::size_t{kPageSide} * kPageSide * 4;
    return pageBytes * static_cast<std::size_t>(std::count_if(_pages.begin(), _pages.end(),
                                                              [](const Page& p) { return p.name != 0; }));
}

} // namespace engine
