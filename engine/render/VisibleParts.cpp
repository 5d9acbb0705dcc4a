/*
 * Lists what of a box stays in sight under later covers. find() turns covers into whole pixels
 * inside the box, lays a grid along their edges, marks the hidden cells, merges neighbouring rows
 * greedily and then emits each band's visible runs. _worths runs parallel to _bands and _merged is
 * one shorter, so the three must change together at each merge. The buffers are kept between
 * calls, and the returned reference is to _parts, which the next call overwrites.
 */
#include "engine/render/VisibleParts.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The pixels from `from` to `to` whose centres lie strictly between them: first and one past the last.
struct Span {
    int first;
    int end;
};

// A centre exactly on an edge does not count: 0.5 to 3.5 gives first 1 and end 3, so pixels 1 and
// 2.
Span centresStrictlyIn(double from, double to) {
    return {static_cast<int>(std::floor(from - 0.5)) + 1, static_cast<int>(std::ceil(to - 0.5))};
}

PixelRect overlapOf(const PixelRect& one, const PixelRect& other) {
    const int left = std::max(one.x, other.x);
    const int top = std::max(one.y, other.y);
    const int right = std::min(one.x + one.width, other.x + other.width);
    const int bottom = std::min(one.y + one.height, other.y + other.height);
    // A span without a centre arrives with a zero or negative size and ends here too, as an empty
    // rectangle.
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

void sortEdges(std::vector<int>& edges) {
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

// The edge must be in the sorted list; find() sees to that by adding both edges of each hidden
// rectangle beforehand.
int indexOf(const std::vector<int>& edges, int edge) {
    return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
}

} // namespace

const std::vector<PixelRect>& VisibleParts::find(const PixelRect& box, const LaterCovers& covers,
                                                 int targetHeight) {
    // The whole box is the answer until a better one is built, and the early returns rely on it.
    _parts.assign(1, box);
    _hidden.clear();
    _xs.assign({box.x, box.x + box.width});
    _ys.assign({box.y, box.y + box.height});
    for (std::size_t i = 0; i < covers.count && !box.isEmpty(); ++i) {
        const Rect& cover = covers.rects[i];
        const Span columns = centresStrictlyIn(cover.getMinX(), cover.getMaxX());
        const Span rows = centresStrictlyIn(cover.getMinY(), cover.getMaxY());
        // World rows count from the bottom, so they are flipped: in a target 100 high, rows 10 to
        // 30 become top 70 and height 20.
        const PixelRect inside = overlapOf(
            {columns.first, targetHeight - rows.end, columns.end - columns.first, rows.end - rows.first},
            box);
        if (inside.isEmpty())
            continue;
        _hidden.push_back(inside);
        _xs.insert(_xs.end(), {inside.x, inside.x + inside.width});
        _ys.insert(_ys.end(), {inside.y, inside.y + inside.height});
    }
    if (_hidden.empty())
        return _parts;
    // Without duplicates each column and row of the grid has a positive size, and indexOf finds
    // one place for each edge.
    sortEdges(_xs);
    sortEdges(_ys);
    _columns = static_cast<int>(_xs.size()) - 1;
    const int rows = static_cast<int>(_ys.size()) - 1;
    _grid.assign(static_cast<std::size_t>(_columns) * rows, 0);
    for (const PixelRect& hidden : _hidden) {
        const int left = indexOf(_xs, hidden.x), right = indexOf(_xs, hidden.x + hidden.width);
        const int top = indexOf(_ys, hidden.y), bottom = indexOf(_ys, hidden.y + hidden.height);
        for (int row = top; row < bottom; ++row)
            std::fill_n(_grid.begin() + static_cast<std::ptrdiff_t>(row) * _columns + left, right - left, 1);
    }

    // A band of each row of the grid; then, again and again, the two neighbours whose merging pays best
    // become one, as long as it pays or there are too many parts.
    _bands.clear();
    _worths.clear();
    for (int row = 0; row < rows; ++row) {
        _bands.push_back({row, row + 1});
        _worths.push_back(worthOf(maskOf(_bands.back()), nullptr, heightOf(_bands.back())));
    }
    _merged.clear();
    for (std::size_t band = 0; band + 1 < _bands.size(); ++band)
        _merged.push_back(mergedWorth(band));
    std::int64_t parts = 0;
    for (const Worth& worth : _worths)
        parts += worth.parts;
    while (_bands.size() > 1) {
        std::size_t best = 0;
        std::int64_t bestGain = 0;
        for (std::size_t band = 0; band < _merged.size(); ++band) {
            // What merging wins over keeping two bands, a part costing 1024 pixels. Two bands of
            // one part each that hide 500 and 300 pixels at opposite edges are worth -524 and
            // -724; merged they hide nothing and are worth -1024, a gain of 224.
            const std::int64_t gain =
                _merged[band].value() - _worths[band].value() - _worths[band + 1].value();
            // The first pair is taken even at a loss, so that there is a least bad merge to make
            // while there are too many parts.
            if (band == 0 || gain > bestGain) {
                best = band;
                bestGain = gain;
            }
        }
        if (bestGain < 0 && parts <= static_cast<std::int64_t>(kMostParts))
            break;
        // The joined mask goes into the upper band's first row, where maskOf looks for it; the
        // lower band's mask is not read again.
        char* mask = &_grid[static_cast<std::size_t>(_bands[best].firstRow) * _columns];
        const char* next = maskOf(_bands[best + 1]);
        for (int column = 0; column < _columns; ++column)
            mask[column] = mask[column] && next[column];
        // Must come before _worths[best] is overwritten, as the old counts are subtracted here.
        parts += _merged[best].parts - _worths[best].parts - _worths[best + 1].parts;
        _bands[best].endRow = _bands[best + 1].endRow;
        _worths[best] = _merged[best];
        _bands.erase(_bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        _worths.erase(_worths.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        _merged.erase(_merged.begin() + static_cast<std::ptrdiff_t>(best));
        // Only the pairs that include the merged band have changed; the other entries stay valid.
        if (best > 0)
            _merged[best - 1] = mergedWorth(best - 1);
        if (best < _merged.size())
            _merged[best] = mergedWorth(best);
    }
    if (parts > static_cast<std::int64_t>(kMostParts))
        return _parts; // one band still too cut up: the box whole

    // Each band's parts in sight; one just below a part of the same columns lengthens it.
    _parts.clear();
    _above.clear();
    for (const Band& band : _bands) {
        const int top = _ys[band.firstRow];
        const int height = heightOf(band);
        _here.clear();
        // The walk that counted the parts now emits them, so their number can only fall, when
        // parts are lengthened.
        worthOf(maskOf(band), nullptr, height, [&](int first, int end) {
            const int x = _xs[first], width = _xs[end] - x;
            // _above holds only parts reaching down to this band, so lengthening one leaves no
            // gap.
            for (std::size_t above : _above)
                if (_parts[above].x == x && _parts[above].width == width) {
                    _parts[above].height += height;
                    _here.push_back(above);
                    return;
                }
            _here.push_back(_parts.size());
            _parts.push_back({x, top, width, height});
        });
        // A band hidden throughout leaves _above empty, so nothing below it joins a part above it.
        _above.swap(_here);
    }
    return _parts;
}

template <typename Emit>
VisibleParts::Worth VisibleParts::worthOf(const char* mask, const char* other, int height,
                                          Emit&& emit) const {
    Worth worth{0, 0};
    int from = 0; // the first column of the part in sight so far
    for (int column = 0; column < _columns;) {
        if (!mask[column] || (other && !other[column])) {
            ++column;
            continue;
        }
        const int first = column;
        while (column < _columns && mask[column] && (!other || other[column]))
            ++column;
        // A run inside the band cuts a part in two; one at an edge only shortens it.
        const std::int64_t hidden = static_cast<std::int64_t>(_xs[column] - _xs[first]) * height;
        // `from` is left as it was, so the part in sight carries on across the run. A run 20
        // pixels wide in a band 40 high hides 800, under 1024, and is drawn over.
        if (first > 0 && column < _columns && hidden < kPixelsAPart)
            continue;
        // False only for a run starting at the first column, which has nothing in sight to its
        // left.
        if (first > from) {
            emit(from, first);
            ++worth.parts;
        }
        worth.hidden += hidden;
        from = column;
    }
    if (from < _columns) {
        emit(from, _columns);
        ++worth.parts;
    }
    return worth;
}

VisibleParts::Worth VisibleParts::worthOf(const char* mask, const char* other, int height) const {
    return worthOf(mask, other, height, [](int, int) {});
}

// Weighs a merge by reading both masks together, leaving the grid as it is. The band must have one
// after it.
VisibleParts::Worth VisibleParts::mergedWorth(std::size_t band) const {
    return worthOf(maskOf(_bands[band]), maskOf(_bands[band + 1]),
                   _ys[_bands[band + 1].endRow] - _ys[_bands[band].firstRow]);
}

} // namespace engine
