/*
 * Divides a picture into square cells and keeps for each whether it is opaque, transparent or
 * mixed and which of its parts show, plus a rectangle around the cells that show. classify sets up
 * the tables and runs reclassify over the whole picture; later calls of reclassify redo just the
 * cells a change reaches. Those calls need pixels of the size last given to classify. set keeps
 * counts by row and column, from which findShown gets the rectangle without going through the
 * cells.
 */
#include "engine/image/PictureCells.h"

#include <algorithm>

namespace engine {

void PictureCells::classify(const std::uint8_t* rgba, int width, int height) {
    _width = width;
    _height = height;
    // Rounded up so a narrower last cell counts: with cells of 32 texels, a width of 100 gives 131
    // / 32 = 4 columns.
    _columns = (width + kCellTexels - 1) / kCellTexels;
    _rows = (height + kCellTexels - 1) / kCellTexels;
    // The starting counts must agree with cells that are all Mixed: none opaque, every row and
    // column full of shown cells. set only adds differences, so a mismatch here would stay.
    _cells.assign(static_cast<std::size_t>(_columns) * _rows, CellCover::Mixed);
    _shownParts.assign(_cells.size(), 0xffff);
    _opaqueCells = 0;
    _shownInRow.assign(_rows, _columns);
    _shownInColumn.assign(_columns, _rows);
    reclassify(rgba, PixelRect::whole(width, height));
}

void PictureCells::reclassify(const std::uint8_t* rgba, const PixelRect& changed) {
    // A changed texel is in the border of the neighbouring cells too.
    const PixelRect reach =
        PixelRect{changed.x - 1, changed.y - 1, changed.width + 2, changed.height + 2}.clippedTo(_width,
                                                                                                 _height);
    if (reach.isEmpty())
        return;
    // Taken from the last texel inside: with cells of 32, a change at x 32 of width 8 reaches
    // texels 31 to 40, thus columns 0 and 1.
    const int lastRow = (reach.y + reach.height - 1) / kCellTexels;
    const int lastColumn = (reach.x + reach.width - 1) / kCellTexels;
    for (int row = reach.y / kCellTexels; row <= lastRow; ++row)
        for (int column = reach.x / kCellTexels; column <= lastColumn; ++column)
            set(column, row, coverOf(rgba, column, row), shownPartsOf(rgba, column, row));
    findShown();
}

void PictureCells::findShown() {
    auto first = [](const std::vector<int>& counts) {
        return static_cast<int>(std::find_if(counts.begin(), counts.end(), [](int n) { return n > 0; }) -
                                counts.begin());
    };
    auto last = [](const std::vector<int>& counts) {
        // The distance from the reverse end is the index plus one: for counts 0, 2, 0 it is 2,
        // giving index 1.
        return static_cast<int>(counts.rend() -
                                std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n > 0; })) -
               1;
    };
    // With nothing shown, first gives the number of rows. Past this test some column has a shown
    // cell too, so the searches below succeed.
    const int top = first(_shownInRow);
    if (top == _rows) {
        _shown = {};
        return;
    }
    const int left = first(_shownInColumn);
    _shown = PixelRect{left * kCellTexels, top * kCellTexels, (last(_shownInColumn) - left + 1) * kCellTexels,
                       (last(_shownInRow) - top + 1) * kCellTexels}
                 .clippedTo(_width, _height);
}

PixelRect PictureCells::texels(int row, int firstColumn, int lastColumn) const {
    return PixelRect{firstColumn * kCellTexels, row * kCellTexels,
                     (lastColumn - firstColumn + 1) * kCellTexels, kCellTexels}
        .clippedTo(_width, _height);
}

// Looks one texel beyond the cell on each side, as a linearly filtered sample at its edge mixes in
// the neighbour. Only alpha 255 counts as covered.
CellCover PictureCells::coverOf(const std::uint8_t* rgba, int column, int row) const {
    const PixelRect border =
        PixelRect{column * kCellTexels - 1, row * kCellTexels - 1, kCellTexels + 2, kCellTexels + 2}
            .clippedTo(_width, _height);
    bool anyShown = false;
    bool anyUncovered = false;
    for (int y = border.y; y < border.y + border.height; ++y) {
        const std::uint8_t* pixel = rgba + (static_cast<std::size_t>(y) * _width + border.x) * 4;
        for (int x = 0; x < border.width; ++x, pixel += 4) {
            anyShown = anyShown || pixel[3] != 0;
            anyUncovered = anyUncovered || pixel[3] != 255;
        }
        // Once both are found no further texel can change the answer.
        if (anyShown && anyUncovered)
            return CellCover::Mixed;
    }
    return anyShown ? CellCover::Opaque : CellCover::Transparent;
}

// Looks at the cell's own texels only, so a cell that is Mixed because of its border alone gets no
// bits. Bits run along the parts row by row: with 4 parts across of 8 texels each, texel 17, 9
// sets bit 1 * 4 + 2 = 6.
std::uint16_t PictureCells::shownPartsOf(const std::uint8_t* rgba, int column, int row) const {
    const PixelRect cell = texels(row, column, column);
    std::uint16_t shown = 0;
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        const std::uint8_t* pixel = rgba + (static_cast<std::size_t>(y) * _width + cell.x) * 4;
        const int partRow = (y - cell.y) / kPartTexels;
        for (int x = 0; x < cell.width; ++x, pixel += 4)
            if (pixel[3] != 0)
                shown |= static_cast<std::uint16_t>(1u << (partRow * kPartsAcross + x / kPartTexels));
    }
    return shown;
}

void PictureCells::set(int column, int row, CellCover cover, std::uint16_t shownParts) {
    _shownParts[static_cast<std::size_t>(row) * _columns + column] = shownParts;
    CellCover& cell = _cells[static_cast<std::size_t>(row) * _columns + column];
    // The old cover is taken off and the new one added, which cancels out when both are opaque.
    _opaqueCells -= cell == CellCover::Opaque;
    _opaqueCells += cover == CellCover::Opaque;
    // Gives 1 when a transparent cell begins to show, -1 when it stops and 0 otherwise, as from
    // Mixed to Opaque. The cell is overwritten last because these differences need its old cover.
    const int shown = (cover != CellCover::Transparent) - (cell != CellCover::Transparent);
    _shownInRow[row] += shown;
    _shownInColumn[column] += shown;
    cell = cover;
}

} // namespace engine
