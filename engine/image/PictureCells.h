#pragma once

#include "engine/image/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine {

// How a cell of a picture looks to a filtered draw: every texel it or its one-texel border holds is fully
// transparent, every one fully opaque, or neither. A drawing backend may leave transparent cells out and
// draw opaque ones without blending: a bilinear sample inside a cell reads no texel beyond that border.
enum class CellCover : std::uint8_t { Transparent, Opaque, Mixed };

// A picture cut into square cells of kCellTexels texels (the last row and column may be smaller), each
// with its cover.
class PictureCells {
  public:
    static constexpr int kCellTexels = 16;
    // A cell's parts: squares of kPartTexels, four by four.
    static constexpr int kPartTexels = 4;
    static constexpr int kPartsAcross = kCellTexels / kPartTexels;

    void classify(const std::uint8_t* rgba, int width, int height);
    // After the pixels of `changed` were replaced: the cells whose cover may have changed are looked at
    // again.
    void reclassify(const std::uint8_t* rgba, const PixelRect& changed);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    CellCover at(int column, int row) const {
        return _cells[static_cast<std::size_t>(row) * _columns + column];
    }
    // Which parts of a cell hold a texel that is not fully transparent, its own texels only: bit
    // (partRow * kPartsAcross + partColumn). What a draw sampling texel on pixel may leave out.
    std::uint16_t shownParts(int column, int row) const {
        return _shownParts[static_cast<std::size_t>(row) * _columns + column];
    }
    // The same for one part, counted in parts across the whole picture; none outside it.
    bool partShown(int partColumn, int partRow) const {
        if (partColumn < 0 || partRow < 0 || partColumn >= _columns * kPartsAcross ||
            partRow >= _rows * kPartsAcross)
            return false;
        const int bit = partRow % kPartsAcross * kPartsAcross + partColumn % kPartsAcross;
        return shownParts(partColumn / kPartsAcross, partRow / kPartsAcross) >> bit & 1;
    }
    // The texels of cells first to last of a row.
    PixelRect texels(int row, int firstColumn, int lastColumn) const;
    // No cell that is not opaque.
    bool allOpaque() const { return _opaqueCells == _cells.size(); }
    // The texels of the cells that are not transparent, with the transparent ones between them.
    const PixelRect& shownTexels() const { return _shown; }

  private:
    CellCover coverOf(const std::uint8_t* rgba, int column, int row) const;
    std::uint16_t shownPartsOf(const std::uint8_t* rgba, int column, int row) const;
    void set(int column, int row, CellCover cover, std::uint16_t shownParts);
    void findShown();

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<CellCover> _cells;
    std::vector<std::uint16_t> _shownParts;
    std::size_t _opaqueCells = 0;
    // Cells not transparent in each row and each column: the shown texels follow from them without a
    // look at every cell, so a small change to a big picture stays cheap.
    std::vector<int> _shownInRow;
    std::vector<int> _shownInColumn;
    PixelRect _shown;
};

} // namespace engine
