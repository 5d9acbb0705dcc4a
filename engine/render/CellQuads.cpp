#include "engine/render/CellQuads.h"

#include "engine/image/Texture2D.h"

#include <algorithm>

namespace engine {

void CellQuads::build(const Texture2D& texture, const Placement& placement, bool opaqueApart,
                      bool texelOnPixel, const LaterCovers& hidden) {
    _texture = &texture;
    _placement = placement;
    _opaque.vertices.clear();
    _opaque.indices.clear();
    _blended.vertices.clear();
    _blended.indices.clear();
    _opaqueTexels.clear();
    _open.clear();
    const PictureCells& cells = texture.getCells();
    if (!opaqueApart && !texelOnPixel) {
        // All of it blended: one quad around the shown cells, as more triangles would cost more than the
        // transparent pixels between them.
        if (!cells.shownTexels().isEmpty())
            addQuad(cells.shownTexels(), _blended);
        return;
    }
    auto close = [this](const Run& run) { addQuad(run.texels, run.opaque ? _opaque : _blended); };
    // A cell wholly under a later cover shows nothing, as a transparent one; blended whole, an opaque cell
    // is one more mixed cell.
    auto coverAt = [&](int column, int row) {
        const CellCover cover = cells.at(column, row);
        if (cover == CellCover::Opaque && !opaqueApart)
            return CellCover::Mixed;
        if (cover == CellCover::Transparent || hidden.count == 0 ||
            !hidden.hide(worldBox(cells.texels(row, column, column))))
            return cover;
        return CellCover::Transparent;
    };
    // Sampled texel on pixel, a texel changes its own pixel only: a mixed cell's parts of transparent
    // texels alone are left out too. Filtered, a cell is the least that is left out.
    const int unit = texelOnPixel ? PictureCells::kPartTexels : PictureCells::kCellTexels;
    constexpr int kAcross = PictureCells::kPartsAcross;
    const int wide = texture.getPixelsWide();
    const int high = texture.getPixelsHigh();
    const int columns = (wide + unit - 1) / unit;
    for (int row = 0; row < cells.rows(); ++row) {
        _covers.clear();
        for (int column = 0; column < cells.columns(); ++column)
            _covers.push_back(coverAt(column, row));
        for (int band = row * PictureCells::kCellTexels / unit;
             band < (row + 1) * PictureCells::kCellTexels / unit && band * unit < high; ++band) {
            const int partRow = band % kAcross;
            auto kindAt = [&](int at) {
                if (!texelOnPixel)
                    return _covers[at];
                const CellCover cover = _covers[at / kAcross];
                const bool shown =
                    cells.shownParts(at / kAcross, row) >> (partRow * kAcross + at % kAcross) & 1;
                return cover == CellCover::Mixed && !shown ? CellCover::Transparent : cover;
            };
            _row.clear();
            for (int at = 0; at < columns;) {
                const CellCover kind = kindAt(at);
                int last = at;
                while (last + 1 < columns && kindAt(last + 1) == kind)
                    ++last;
                if (kind != CellCover::Transparent)
                    _row.push_back({PixelRect{at * unit, band * unit, (last - at + 1) * unit, unit}.clippedTo(
                                        wide, high),
                                    kind == CellCover::Opaque});
                at = last + 1;
            }
            // A run just below an open one of the same columns and kind grows it.
            for (Run& run : _row)
                for (Run& open : _open)
                    if (open.texels.height > 0 && open.opaque == run.opaque &&
                        open.texels.x == run.texels.x && open.texels.width == run.texels.width) {
                        open.texels.height += run.texels.height;
                        run.texels.height = 0;
                        break;
                    }
            for (Run& open : _open)
                if (open.texels.y + open.texels.height <= band * unit && open.texels.height > 0) {
                    close(open);
                    open.texels.height = 0;
                }
            std::erase_if(_open, [](const Run& run) { return run.texels.height == 0; });
            for (const Run& run : _row)
                if (run.texels.height > 0)
                    _open.push_back(run);
        }
    }
    for (const Run& open : _open)
        close(open);
}

// The node's lower-left corner shows the picture's last row.
Vec2 CellQuads::toWorld(double x, double y) const {
    const double wide = _texture->getPixelsWide();
    const double high = _texture->getPixelsHigh();
    const Placement& p = _placement;
    const double nodeX = p.size.width * (p.flipX ? wide - x : x) / wide;
    const double nodeY = p.size.height * (p.flipY ? y : high - y) / high;
    return p.nodeToWorld.apply({static_cast<float>(nodeX), static_cast<float>(nodeY)});
}

Rect CellQuads::worldBox(const PixelRect& texels) const {
    const int right = texels.x + texels.width;
    const int bottom = texels.y + texels.height;
    const Vec2 corners[4] = {toWorld(texels.x, bottom), toWorld(right, bottom), toWorld(right, texels.y),
                             toWorld(texels.x, texels.y)};
    return boundsOf(corners);
}

void CellQuads::addQuad(const PixelRect& texels, Geometry& into) {
    if (&into == &_opaque)
        _opaqueTexels.push_back(texels);
    const double wide = _texture->getPixelsWide();
    const double high = _texture->getPixelsHigh();
    const Placement& p = _placement;
    auto vertex = [&](int x, int y) {
        const Vec2 world = toWorld(x, y);
        return QuadVertex{{world.x, p.targetHeight - world.y},
                          p.color,
                          {static_cast<float>(x / wide), static_cast<float>(y / high)}};
    };
    const int first = static_cast<int>(into.vertices.size());
    const int right = texels.x + texels.width;
    const int bottom = texels.y + texels.height;
    into.vertices.push_back(vertex(texels.x, bottom));
    into.vertices.push_back(vertex(right, bottom));
    into.vertices.push_back(vertex(right, texels.y));
    into.vertices.push_back(vertex(texels.x, texels.y));
    for (int corner : {0, 1, 2, 0, 2, 3})
        into.indices.push_back(first + corner);
}

} // namespace engine
