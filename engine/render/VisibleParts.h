#pragma once

#include "engine/image/PixelRect.h"
#include "engine/render/LaterCovers.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The pixels of a box that later opaque drawing leaves in sight, as a few rectangles that do not overlap
// (what lies in two of them would be blended twice): a picture cut to each of them shows the same pixels
// as drawn whole. The box is cut into bands of rows, each leaving out the columns hidden in all its rows;
// neighbouring bands become one where the parts saved pay for the pixels no longer left out.
class VisibleParts {
  public:
    // Parts at most: each adds quads to draw and cut.
    static constexpr std::size_t kMostParts = 64;
    // Pixels left out that pay for one more part.
    static constexpr std::int64_t kPixelsAPart = 32 * 32;

    // `box`: pixels of a target `targetHeight` rows high, rows from its top; the covers are in the world,
    // whose rows run from the target's bottom. The box alone when nothing is worth leaving out, none when
    // all of it is hidden.
    const std::vector<PixelRect>& find(const PixelRect& box, const LaterCovers& covers, int targetHeight);

  private:
    // Rows of the grid whose lines are the edges of the covers' pixels; the first row's mask holds the
    // columns hidden in all of them.
    struct Band {
        int firstRow;
        int endRow;
    };
    struct Worth {
        std::int64_t hidden; // pixels left out
        std::int64_t parts;
        std::int64_t value() const { return hidden - parts * kPixelsAPart; }
    };
    int heightOf(const Band& band) const { return _ys[band.endRow] - _ys[band.firstRow]; }
    const char* maskOf(const Band& band) const {
        return &_grid[static_cast<std::size_t>(band.firstRow) * _columns];
    }
    // What a band of these hidden columns (both masks', when two are given) leaves out and the parts it
    // takes. Runs of hidden columns not worth the part they add stay in sight; with `emit`, the parts in
    // sight are given to it as columns first to end.
    template <typename Emit>
    Worth worthOf(const char* mask, const char* other, int height, Emit&& emit) const;
    Worth worthOf(const char* mask, const char* other, int height) const;
    Worth mergedWorth(std::size_t band) const; // of the band and the next

    std::vector<PixelRect> _hidden; // the covers' pixels inside the box
    std::vector<int> _xs;
    std::vector<int> _ys;
    int _columns = 0;
    std::vector<char> _grid;
    std::vector<Band> _bands;
    std::vector<Worth> _worths;
    std::vector<Worth> _merged; // of each band and the next
    std::vector<PixelRect> _parts;
    std::vector<std::size_t> _above; // parts of the band above, which the next may lengthen
    std::vector<std::size_t> _here;
};

} // namespace engine
