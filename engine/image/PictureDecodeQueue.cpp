/*
 * Moves PNG files through a list from queued to decoding to decoded, under one mutex. add()
 * appends an entry and wakes a worker; the workers in run() and the callers of take() and
 * waitFor() alike hand queued entries to decode(). That one lets go of the lock for the slow part,
 * so its callers must search the list afresh afterwards. An entry dropped while decoding stays in
 * the list, hidden from find(), until decode() returns to erase it.
 */
#include "engine/image/PictureDecodeQueue.h"

#include "engine/base/WorkThreads.h"

#include <algorithm>

namespace engine {

PictureDecodeQueue::PictureDecodeQueue(std::size_t threads)
    : _threadCount(std::max<std::size_t>(threads, 1)) {}

// What is still queued gets decoded before the threads end, since run() looks at _stopping only
// once it finds nothing queued.
PictureDecodeQueue::~PictureDecodeQueue() {
    {
        // Set under the lock: a worker between its look at _stopping and its wait would otherwise
        // miss the wake-up and never be joined.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _work.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

// Passing over dropped entries lets a file be added again while its dropped entry is still being
// decoded; the two then stand side by side.
PictureDecodeQueue::Entries::iterator PictureDecodeQueue::find(const std::string& file) {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const Entry& entry) { return !entry.dropped && entry.file == file; });
}

PictureDecodeQueue::Entries::const_iterator PictureDecodeQueue::find(const std::string& file) const {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const Entry& entry) { return !entry.dropped && entry.file == file; });
}

void PictureDecodeQueue::add(const std::string& file, std::vector<std::uint8_t> bytes,
                             std::uint64_t byteBudget, std::uint64_t heldBytes) {
    {
        std::lock_guard lock(_mutex);
        // The first add wins: until the file is taken or dropped, later bytes and budgets for it
        // are ignored.
        if (find(file) != _entries.end())
            return;
        Entry entry;
        entry.file = file;
        entry.bytes = std::move(bytes);
        entry.byteBudget = byteBudget;
        entry.heldBytes = heldBytes;
        _entries.push_back(std::move(entry));
        if (kWorkThreads && _threads.empty())
            for (std::size_t i = 0; i < _threadCount; ++i)
                _threads.emplace_back([this] { run(); });
    }
    // No wake-up is lost when every worker is busy, as run() searches the list again before it
    // waits.
    _work.notify_one();
}

bool PictureDecodeQueue::has(const std::string& file) const {
    std::lock_guard lock(_mutex);
    return find(file) != _entries.end();
}

// The iterator outlives the unlocked stretch because a std::list keeps iterators to other elements
// valid, and an entry marked Decoding is erased nowhere but here.
void PictureDecodeQueue::decode(std::unique_lock<std::mutex>& lock, Entries::iterator entry) {
    entry->state = State::Decoding;
    const std::vector<std::uint8_t> bytes = std::move(entry->bytes);
    const std::uint64_t budget = entry->byteBudget;
    lock.unlock();
    Decoded decoded;
    decoded.picture = decodePng(bytes, budget);
    // A refused picture has no pixels to classify, but still becomes Decoded, so that its taker
    // gets the error.
    if (decoded.picture.error.empty() && !decoded.picture.overBudget)
        decoded.cells.classify(decoded.picture.rgba.data(), decoded.picture.width, decoded.picture.height);
    lock.lock();
    if (entry->dropped) {
        _entries.erase(entry);
    } else {
        entry->decoded = std::move(decoded);
        entry->state = State::Decoded;
    }
    _decoded.notify_all();
}

void PictureDecodeQueue::run() {
    runBehindTheGame();
    std::unique_lock lock(_mutex);
    for (;;) {
        const auto queued = std::find_if(_entries.begin(), _entries.end(),
                                         [](const Entry& entry) { return entry.state == State::Queued; });
        if (queued != _entries.end()) {
            decode(lock, queued);
            continue;
        }
        if (_stopping)
            return;
        _work.wait(lock);
    }
}

std::optional<PictureDecodeQueue::Decoded> PictureDecodeQueue::take(const std::string& file) {
    std::unique_lock lock(_mutex);
    for (;;) {
        // Searched anew each round, as keepOnly() or another taker may have removed the entry
        // during the wait.
        const auto entry = find(file);
        if (entry == _entries.end())
            return std::nullopt;
        if (entry->state == State::Queued) {
            decode(lock, entry);
        } else if (entry->state == State::Decoding) {
            _decoded.wait(lock);
        } else {
            Decoded decoded = std::move(entry->decoded);
            _entries.erase(entry);
            return decoded;
        }
    }
}

void PictureDecodeQueue::waitFor(const std::vector<std::string>& files) {
    std::unique_lock lock(_mutex);
    for (;;) {
        bool decoding = false;
        bool decodedOne = false;
        for (const std::string& file : files) {
            const auto entry = find(file);
            if (entry == _entries.end())
                continue;
            if (entry->state == State::Queued) {
                decode(lock, entry);
                decodedOne = true;
                break; // the list may have changed meanwhile
            }
            decoding = decoding || entry->state == State::Decoding;
        }
        if (decodedOne)
            continue;
        // Reached only when none of the files is queued. With A decoding and B queued, B is
        // decoded here first, and only then is A waited for.
        if (!decoding)
            return;
        _decoded.wait(lock);
    }
}

void PictureDecodeQueue::keepOnly(const std::vector<std::string>& files) {
    std::lock_guard lock(_mutex);
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const auto next = std::next(entry);
        if (!entry->dropped && std::find(files.begin(), files.end(), entry->file) == files.end()) {
            // decode() still holds an iterator to this entry, which erasing it would leave
            // dangling.
            if (entry->state == State::Decoding)
                entry->dropped = true; // its thread erases it
            else
                _entries.erase(entry);
        }
        entry = next;
    }
}

void PictureDecodeQueue::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    // Without threads, what is queued is decoded here.
    for (auto queued = _entries.begin(); !kWorkThreads && queued != _entries.end();) {
        if (queued->state == State::Queued) {
            decode(lock, queued);
            queued = _entries.begin(); // the list may have changed meanwhile
        } else {
            ++queued;
        }
    }
    // Dropped entries count too, so no thread is still decoding one on return; decoded pictures
    // nobody took do not hold this up.
    _decoded.wait(lock, [this] {
        return std::none_of(_entries.begin(), _entries.end(),
                            [](const Entry& entry) { return entry.state != State::Decoded; });
    });
}

std::uint64_t PictureDecodeQueue::heldBytes() const {
    std::lock_guard lock(_mutex);
    std::uint64_t bytes = 0;
    for (const Entry& entry : _entries)
        if (!entry.dropped)
            bytes += entry.heldBytes;
    return bytes;
}

std::size_t PictureDecodeQueue::size() const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return !entry.dropped; }));
}

} // namespace engine
