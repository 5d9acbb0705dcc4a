#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

// A first-in first-out queue of work that piles up while no frame takes it (the app in the
// background, a stalled frame loop), held to a bounded size. Past kMergeAbove items, an item that
// only updates the one before it (a finger's move after a move of the same finger: its last position
// is what counts) takes that item's place instead of being added. Everything else (a finger put down
// or lifted, a key, a call-back) is kept, up to kMost items; past that, new items are refused.
template <typename T> class BoundedQueue {
  public:
    static constexpr std::size_t kMergeAbove = 1024;
    static constexpr std::size_t kMost = 16384;
    // The key of an item nothing may take the place of.
    static constexpr int kKeep = -1;

    enum class Pushed { Added, Merged, Refused };

    // `mergeKey`: items of the same key >= 0 may stand in for each other.
    Pushed push(T item, int mergeKey = kKeep) {
        if (_items.size() >= kMergeAbove && mergeKey != kKeep && _items.back().mergeKey == mergeKey) {
            _items.back().item = std::move(item);
            return Pushed::Merged;
        }
        if (_items.size() >= kMost)
            return Pushed::Refused;
        _items.push_back({std::move(item), mergeKey});
        return Pushed::Added;
    }

    // Everything queued, oldest first; the queue is left empty.
    std::deque<T> takeAll() {
        std::deque<T> taken;
        for (Entry& entry : _items)
            taken.push_back(std::move(entry.item));
        _items.clear();
        return taken;
    }

    void clear() { _items.clear(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

  private:
    struct Entry {
        T item;
        int mergeKey;
    };
    std::deque<Entry> _items;
};

} // namespace engine
