#pragma once

#include "engine/image/PictureCells.h"
#include "engine/image/PngCodec.h"

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes pictures on threads of its own, ahead of the moment they are wanted: the next room's pictures
// while the move into it plays. A picture is decoded and its cells classified there; whoever takes it
// gets pixels ready to become a texture. The threads start with the first picture added.
class PictureDecodeQueue {
  public:
    struct Decoded {
        DecodedPicture picture;
        PictureCells cells;
    };

    explicit PictureDecodeQueue(std::size_t threads);
    ~PictureDecodeQueue();
    PictureDecodeQueue(const PictureDecodeQueue&) = delete;
    PictureDecodeQueue& operator=(const PictureDecodeQueue&) = delete;

    // Queues the PNG file `bytes` of `file`, decoded within `byteBudget` bytes of RGBA; `heldBytes` is
    // what it is counted for until it is taken or dropped.
    void add(const std::string& file, std::vector<std::uint8_t> bytes, std::uint64_t byteBudget,
             std::uint64_t heldBytes);
    // Queued, being decoded or decoded and not taken yet.
    bool has(const std::string& file) const;
    // The picture of `file`, waited for if it is being decoded and decoded here if no thread took it
    // up yet; nothing when it was never added (or was dropped or taken).
    std::optional<Decoded> take(const std::string& file);
    // Returns once each of `files` that was added is decoded, decoding the ones still queued here.
    void waitFor(const std::vector<std::string>& files);
    // Drops every picture not named in `files`: queued ones are not decoded, those being decoded are
    // thrown away when done.
    void keepOnly(const std::vector<std::string>& files);
    void clear() { keepOnly({}); }
    // Returns once nothing is queued or being decoded.
    void waitUntilIdle();
    // What the pictures held (queued, being decoded or decoded) are counted for.
    std::uint64_t heldBytes() const;
    std::size_t size() const;

  private:
    enum class State { Queued, Decoding, Decoded };
    struct Entry {
        std::string file;
        std::vector<std::uint8_t> bytes;
        std::uint64_t byteBudget = 0;
        std::uint64_t heldBytes = 0;
        State state = State::Queued;
        bool dropped = false;
        Decoded decoded;
    };
    using Entries = std::list<Entry>;

    void run();
    Entries::iterator find(const std::string& file);
    Entries::const_iterator find(const std::string& file) const;
    // Decodes a queued entry with the lock released; the lock is held again on return.
    void decode(std::unique_lock<std::mutex>& lock, Entries::iterator entry);

    std::size_t _threadCount;
    mutable std::mutex _mutex;
    std::condition_variable _work;    // something queued, or stopping
    std::condition_variable _decoded; // an entry left the decoding state
    Entries _entries;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
