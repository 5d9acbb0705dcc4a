#pragma once

#include "engine/image/Image.h"

#include <algorithm>
#include <cstdint>

// Where a stroke may paint: pixels whose mask alpha is not zero. Without a mask, and for pixels that
// the mask picture does not cover, everything may be painted.
class RangeMask {
  public:
    // One row of the mask, for testing a span of pixels.
    class Row {
      public:
        Row(const std::uint8_t* data, std::int32_t length, std::int32_t rowStart)
            : _data(data), _rowStart(rowStart), _firstCovered(ceilQuarter(-rowStart)),
              _lastCovered(floorQuarter(length - 1 - rowStart)) {}

        bool allows(int x) const { return !covers(x) || _data[_rowStart + 4 * x + 3] != 0; }

        // Paints columns firstX to lastX as runs, `paintRun(first, last, mask)` -> whether it painted:
        // `mask` is the mask's pixel of column `first` onward where the mask picture lies under the
        // run, and null where every pixel may be painted. True when any run painted.
        template <typename PaintRun> bool paintRuns(int firstX, int lastX, PaintRun paintRun) const {
            const int first = std::max(firstX, _firstCovered);
            const int last = std::min(lastX, _lastCovered);
            if (!_data || first > last)
                return paintRun(firstX, lastX, nullptr);
            bool painted = paintRun(first, last, _data + (_rowStart + 4 * first));
            if (firstX < first)
                painted = paintRun(firstX, first - 1, nullptr) || painted;
            if (last < lastX)
                painted = paintRun(last + 1, lastX, nullptr) || painted;
            return painted;
        }

      private:
        // The columns whose mask pixel lies inside the mask picture's bytes.
        bool covers(int x) const { return _data && x >= _firstCovered && x <= _lastCovered; }
        static int floorQuarter(std::int64_t value) {
            return static_cast<int>(value >= 0 ? value / 4 : -((3 - value) / 4));
        }
        static int ceilQuarter(std::int64_t value) { return -floorQuarter(-value); }

        const std::uint8_t* _data;
        std::int32_t _rowStart;
        int _firstCovered;
        int _lastCovered;
    };

    explicit RangeMask(const engine::Image* mask)
        : _data(mask ? mask->getData() : nullptr),
          _length(mask ? static_cast<std::int32_t>(mask->getDataLen()) : 0),
          _width(mask ? mask->getWidth() : 0), _height(mask ? mask->getHeight() : 0) {}

    Row row(int y) const { return Row(_data, _length, 4 * (_width * (_height - y))); }
    bool allows(int x, int y) const { return row(y).allows(x); }

  private:
    const std::uint8_t* _data;
    std::int32_t _length;
    int _width;
    int _height;
};
