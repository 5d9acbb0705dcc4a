#pragma once

#include "engine/scene/Node.h"

#include <cstddef>

namespace engine {

// One row (or column) of a table view. Its index is the data-source index it shows, or -1 while it
// waits for reuse.
class TableViewCell : public Node {
  public:
    static TableViewCell* create();
    const char* getTypeName() const override { return "TableViewCell"; }

    long getIdx() const { return _idx; }
    void setIdx(long idx) { _idx = idx; }
    // Forgets the index: the cell no longer shows an entry.
    void reset() { _idx = -1; }

  public:
    TableViewCell() = default;

  private:
    long _idx = -1;
};

} // namespace engine
