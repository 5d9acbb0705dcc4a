#pragma once

#include "engine/image/Image.h"

#include <cstdint>

// Where a stroke may paint: pixels whose mask alpha is not zero. Without a mask, and for pixels that
// the mask picture does not cover, everything may be painted.
class RangeMask {
  public:
    // One row of the mask, for testing a span of pixels.
    class Row {
      public:
        Row(const std::uint8_t* data, std::int32_t length, std::int32_t rowStart)
            : _data(data), _length(length), _rowStart(rowStart) {}
        bool allows(int x) const {
            if (!_data)
                return true;
            const std::int32_t j = _rowStart + 4 * x;
            return j < 0 || j >= _length || _data[j + 3] != 0;
        }

      private:
        const std::uint8_t* _data;
        std::int32_t _length;
        std::int32_t _rowStart;
    };

    explicit RangeMask(const engine::Image* mask)
        : _data(mask ? mask->getData() : nullptr),
          _length(mask ? static_cast<std::int32_t>(mask->getDataLen()) : 0),
          _width(mask ? mask->getWidth() : 0), _height(mask ? mask->getHeight() : 0) {}

    bool hasMask() const { return _data != nullptr; }
    Row row(int y) const { return Row(_data, _length, 4 * (_width * (_height - y))); }
    bool allows(int x, int y) const { return row(y).allows(x); }

  private:
    const std::uint8_t* _data;
    std::int32_t _length;
    int _width;
    int _height;
};
