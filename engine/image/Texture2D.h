#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/image/PictureCells.h"
#include "engine/image/PictureDecodeQueue.h"
#include "engine/image/PixelRect.h"
#include "engine/image/PngCodec.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;

// A picture ready to draw. It keeps its RGBA pixels; the drawing backend uploads them and, when the
// version changes, uploads again what changed since the version it holds.
class Texture2D : public Ref {
  public:
    // Told of the id of each texture as it ends, so that a drawing backend can free its copy. Only
    // the engine's main thread makes and ends textures.
    using EndListener = std::function<void(std::uint64_t id)>;

    Texture2D();
    ~Texture2D() override;
    // A number for removeEndListener.
    static int addEndListener(EndListener listener);
    static void removeEndListener(int listener);
    bool initWithImage(const Image* image);
    bool initWithRawData(const std::uint8_t* rgba, int width, int height);
    // Takes over a buffer of width * height RGBA pixels, without a copy.
    bool initWithPixels(std::vector<std::uint8_t> rgba, int width, int height);
    // The same with the cells of those pixels already classified (on a decoding thread).
    bool initWithPixels(std::vector<std::uint8_t> rgba, int width, int height, PictureCells cells);
    // Same size: the pixels are replaced in place, no reallocation.
    bool updateWithData(const std::uint8_t* rgba, int width, int height);
    // Copies only `region` (clipped to the texture) from `rgba`, a picture of the texture's size.
    // False, changing nothing, when the region is empty or the texture has no pixels.
    bool updateRegion(const std::uint8_t* rgba, const PixelRect& region);
    // What a copy made at `version` must take again to match the pixels now: nothing when it is the
    // current version, the whole picture when the changes in between are no longer known.
    PixelRect changedSince(std::uint64_t version) const;
    // Which parts of the picture are fully transparent or fully opaque, kept up to date with the pixels:
    // a drawing backend may leave the first out and draw the second without blending.
    const PictureCells& getCells() const { return _cells; }
    // Every pixel fully opaque.
    bool isOpaque() const { return !_pixels.empty() && _cells.allOpaque(); }

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const std::vector<std::uint8_t>& getPixels() const { return _pixels; }
    std::uint64_t getId() const { return _id; }
    std::uint64_t getVersion() const { return _version; }
    // The file it came from, or empty.
    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& name) { _fileName = name; }

  private:
    // The region a version changed. Region updates come in small steps (a paint tick each), so a few
    // are enough for every drawing backend to catch up.
    struct Change {
        std::uint64_t version = 0;
        PixelRect region;
    };
    static constexpr std::size_t kChangesKept = 8;

    void replaceAll();
    void markReplaced();

    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
    std::uint64_t _id;
    std::uint64_t _version = 0;
    PictureCells _cells;
    // The versions after the last whole replacement, newest at _changes[(_changeCount - 1) % kChangesKept].
    std::array<Change, kChangesKept> _changes{};
    std::uint64_t _changeCount = 0;
    std::uint64_t _wholeVersion = 0; // the version of the last whole replacement
    std::string _fileName;
};

// One texture per file name, their pixels within a budget: a picture that would take the cached
// pictures past it first drops those nothing else holds, and is refused if that is not enough.
class TextureCache {
  public:
    static constexpr std::uint64_t kDefaultPictureBudget = 1ull << 30;

    ~TextureCache();
    // Null, with a warning naming the file, when it is missing, cannot be decoded or does not fit
    // in the budget.
    Texture2D* addImage(const std::string& file);
    Texture2D* getTextureForKey(const std::string& file) const;
    // Starts decoding the pictures of `files` not cached yet on the cache's threads and returns at
    // once (the files are read here, on the calling thread); addImage of one of them then only takes
    // its pixels over, waiting for them if they are not ready. Pictures that would take the cached and
    // the prefetched ones past the budget are left to addImage. Prefetched pictures not named again
    // are dropped: each call names all that is wanted next (a room's pictures).
    void prefetch(const std::vector<std::string>& files);
    // Decodes the pictures of `files` not cached yet on the cache's threads and this one together and
    // returns once they are ready: a layout's pictures cost the time of the largest share instead of
    // the sum. What is prefetched already stays.
    void preload(const std::vector<std::string>& files);
    // Returns once every prefetched picture is decoded.
    void waitForPrefetched();
    // Whether `file` is prefetched and not taken yet (queued, being decoded or decoded).
    bool isPrefetched(const std::string& file) const;
    // Prefetched pictures not taken yet, and what they are counted for against the budget.
    std::size_t prefetchedCount() const;
    std::uint64_t prefetchedBytes() const;
    void removeAllTextures();
    std::size_t size() const { return _textures.size(); }
    void setPictureBudget(std::uint64_t bytes) { _budget = bytes; }
    // The bytes of RGBA the cached textures hold.
    std::uint64_t pictureBytes() const;

  private:
    static constexpr std::size_t kDecodeThreads = 4;

    // Drops the textures only the cache holds.
    void dropUnused();
    // Queues those of `files` not cached nor queued yet that fit in the budget.
    void queue(const std::vector<std::string>& files);
    // True when `file` was queued and it fits in the budget: `texture` is then its texture, now
    // cached, or null when it could not be decoded (told here).
    bool takePrefetched(const std::string& file, Texture2D*& texture);

    std::vector<std::pair<std::string, Texture2D*>> _textures;
    std::unique_ptr<PictureDecodeQueue> _decoding = std::make_unique<PictureDecodeQueue>(kDecodeThreads);
    std::uint64_t _budget = kDefaultPictureBudget;
};

} // namespace engine
