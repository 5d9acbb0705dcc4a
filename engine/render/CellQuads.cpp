#include "engine/render/CellQuads.h"

#include "engine/image/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kPart = PictureCells::kPartTexels;
constexpr int kAcross = PictureCells::kPartsAcross;
// A part's first texel, its middle ones and its last, across or down: filtering at a pixel reads the
// neighbouring part's texels only from the first and the last.
constexpr int kEdgeStart[3] = {0, 1, kPart - 1};
constexpr int kEdgeEnd[3] = {1, kPart - 1, kPart};

} // namespace

void CellQuads::build(const Texture2D& texture, const Placement& placement, bool opaqueApart,
                      Sampling sampling, const LaterCovers& hidden) {
    _texture = &texture;
    _placement = placement;
    _opaque.vertices.clear();
    _opaque.indices.clear();
    _blended.vertices.clear();
    _blended.indices.clear();
    _opaqueTexels.clear();
    _open.clear();
    const PictureCells& cells = texture.getCells();
    const bool small = texture.getPixelsWide() * texture.getPixelsHigh() < kLeastCutTexels;
    if (!opaqueApart &&
        (sampling == Sampling::FilteredAlongTriangles || (sampling == Sampling::FilteredAtPixels && small))) {
        // All of it blended: one quad around what is shown, as more triangles would cost more than the
        // transparent pixels between them.
        const PixelRect shown =
            sampling == Sampling::FilteredAtPixels ? shownPartsReach() : cells.shownTexels();
        if (!shown.isEmpty())
            addQuad(shown, _blended);
        return;
    }
    Cut* cut = hidden.count == 0 ? cutFor(texture, opaqueApart, sampling) : nullptr;
    if (cut && cut->version == texture.getVersion()) {
        for (const Run& run : cut->runs)
            addQuad(run.texels, run.opaque ? _opaque : _blended);
        return;
    }
    _runs.clear();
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
    const int high = texture.getPixelsHigh();
    for (int row = 0; row < cells.rows(); ++row) {
        _covers.clear();
        for (int column = 0; column < cells.columns(); ++column)
            _covers.push_back(coverAt(column, row));
        if (sampling == Sampling::FilteredAlongTriangles) {
            rowOfRuns(row * PictureCells::kCellTexels, -1, -1);
            continue;
        }
        for (int band = row * kAcross; band < (row + 1) * kAcross && band * kPart < high; ++band) {
            if (sampling == Sampling::TexelOnPixel || !partsNeedEdges(band)) {
                rowOfRuns(band * kPart, band, -1);
                continue;
            }
            for (int edge = 0; edge < 3; ++edge)
                rowOfRuns(band * kPart + kEdgeStart[edge], band, edge);
        }
    }
    for (const Run& open : _open)
        close(open);
    if (cut) {
        cut->version = texture.getVersion();
        cut->runs = _runs;
    }
}

CellQuads::Cut* CellQuads::cutFor(const Texture2D& texture, bool opaqueApart, Sampling sampling) {
    for (Cut& cut : _cuts)
        if (cut.texture == texture.getId() && cut.opaqueApart == opaqueApart && cut.sampling == sampling)
            return &cut;
    if (_cuts.size() == kCutsKept)
        _cuts.erase(_cuts.begin());
    // No version yet: the first build fills it.
    _cuts.push_back({texture.getId(), texture.getVersion() + 1, opaqueApart, sampling, {}});
    return &_cuts.back();
}

void CellQuads::close(const Run& run) {
    _runs.push_back(run);
    addQuad(run.texels, run.opaque ? _opaque : _blended);
}

// Filtered at pixels, a transparent part beside a shown one (the parts around it, corners too) is drawn
// at its edge of a texel there.
bool CellQuads::edgeShown(int partColumn, int partRow, int across, int down) const {
    const PictureCells& cells = _texture->getCells();
    const int fromX = across == 0 ? -1 : 0, toX = across == 2 ? 1 : 0;
    const int fromY = down == 0 ? -1 : 0, toY = down == 2 ? 1 : 0;
    for (int dy = fromY; dy <= toY; ++dy)
        for (int dx = fromX; dx <= toX; ++dx)
            if ((dx != 0 || dy != 0) && cells.partShown(partColumn + dx, partRow + dy))
                return true;
    return false;
}

bool CellQuads::partsNeedEdges(int band) const {
    const PictureCells& cells = _texture->getCells();
    for (int column = 0; column < static_cast<int>(_covers.size()); ++column) {
        if (_covers[column] != CellCover::Mixed)
            continue;
        for (int part = column * kAcross; part < (column + 1) * kAcross; ++part) {
            if (cells.partShown(part, band))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (cells.partShown(part + dx, band + dy))
                        return true;
        }
    }
    return false;
}

// The runs of the texel rows from `top`: a row of cells (no band), a band of parts (no edge) or its first,
// middle or last rows of texels (edge 0, 1, 2).
void CellQuads::rowOfRuns(int top, int band, int edge) {
    const PictureCells& cells = _texture->getCells();
    const int wide = _texture->getPixelsWide();
    const int high = _texture->getPixelsHigh();
    const int height = band < 0   ? PictureCells::kCellTexels
                       : edge < 0 ? kPart
                                  : kEdgeEnd[edge] - kEdgeStart[edge];
    const int bottom = std::min(high, top + height);
    if (bottom <= top)
        return;
    _row.clear();
    CellCover kind = CellCover::Transparent;
    int start = 0;
    // The next texels, from `from` on, are of `next`: a run of another kind ends there.
    auto extend = [&](CellCover next, int from) {
        if (next == kind || from >= wide)
            return;
        if (kind != CellCover::Transparent)
            _row.push_back({PixelRect{start, top, from - start, bottom - top}, kind == CellCover::Opaque});
        kind = next;
        start = from;
    };
    for (int column = 0; column < static_cast<int>(_covers.size()); ++column) {
        const CellCover cover = _covers[column];
        const int left = column * PictureCells::kCellTexels;
        if (cover != CellCover::Mixed || band < 0) {
            extend(cover, left);
            continue;
        }
        for (int part = column * kAcross; part < (column + 1) * kAcross; ++part) {
            const int x = part * kPart;
            if (cells.partShown(part, band)) {
                extend(CellCover::Mixed, x);
            } else if (edge < 0) {
                extend(CellCover::Transparent, x);
            } else {
                for (int across = 0; across < 3; ++across)
                    extend(edgeShown(part, band, across, edge) ? CellCover::Mixed : CellCover::Transparent,
                           x + kEdgeStart[across]);
            }
        }
    }
    if (kind != CellCover::Transparent)
        _row.push_back({PixelRect{start, top, wide - start, bottom - top}, kind == CellCover::Opaque});
    addRow(top);
}

// A run just below an open one of the same columns and kind grows it; open runs that did not grow end.
void CellQuads::addRow(int top) {
    for (Run& run : _row)
        for (Run& open : _open)
            if (open.texels.height > 0 && open.opaque == run.opaque && open.texels.x == run.texels.x &&
                open.texels.width == run.texels.width) {
                open.texels.height += run.texels.height;
                run.texels.height = 0;
                break;
            }
    for (Run& open : _open)
        if (open.texels.y + open.texels.height <= top && open.texels.height > 0) {
            close(open);
            open.texels.height = 0;
        }
    std::erase_if(_open, [](const Run& run) { return run.texels.height == 0; });
    for (const Run& run : _row)
        if (run.texels.height > 0)
            _open.push_back(run);
}

PixelRect CellQuads::shownPartsReach() const {
    const PictureCells& cells = _texture->getCells();
    const PixelRect shown = cells.shownTexels();
    constexpr int kCell = PictureCells::kCellTexels;
    PixelRect reach;
    for (int row = shown.y / kCell; row * kCell < shown.y + shown.height; ++row)
        for (int column = shown.x / kCell; column * kCell < shown.x + shown.width; ++column) {
            const std::uint16_t parts = cells.shownParts(column, row);
            for (int bit = 0; parts >> bit != 0; ++bit)
                if (parts >> bit & 1)
                    reach = reach.united({column * kCell + bit % kAcross * kPart - 1,
                                          row * kCell + bit / kAcross * kPart - 1, kPart + 2, kPart + 2});
        }
    return reach.clippedTo(_texture->getPixelsWide(), _texture->getPixelsHigh());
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

std::optional<TexCoordMap> CellQuads::texCoordMap() const {
    // Texture coordinates (u, v) go to the node, the world and the target's pixels as
    // pixel = m · (u, v) + q, as toWorld places texels.
    const Placement& p = _placement;
    const AffineTransform& t = p.nodeToWorld;
    const double nodeU = p.flipX ? -p.size.width : p.size.width; // node x = nodeU · u + nodeX0
    const double nodeX0 = p.flipX ? p.size.width : 0;
    const double nodeV = p.flipY ? p.size.height : -p.size.height;
    const double nodeY0 = p.flipY ? 0 : p.size.height;
    const double m00 = t.a * nodeU, m01 = t.c * nodeV;
    const double m10 = -t.b * nodeU, m11 = -t.d * nodeV;
    const double q0 = t.a * nodeX0 + t.c * nodeY0 + t.tx;
    const double q1 = p.targetHeight - (t.b * nodeX0 + t.d * nodeY0 + t.ty);
    const double det = m00 * m11 - m01 * m10;
    if (det == 0 || !std::isfinite(det))
        return std::nullopt;
    const double i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
    auto vec = [](double x, double y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return TexCoordMap{vec(-(i00 * q0 + i01 * q1), -(i10 * q0 + i11 * q1)), vec(i00, i10), vec(i01, i11)};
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
