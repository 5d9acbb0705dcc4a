#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/image/PictureCells.h"
#include "engine/image/PixelRect.h"
#include "engine/image/PngCodec.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

// A picture ready to draw. It keeps its RGBA pixels; the drawing backend uploads them and, when the
// version changes, uploads again what changed since the version it holds.
class Texture2D : public Ref {
  public:
    Texture2D();
    bool initWithImage(const Image* image);
    bool initWithRawData(const std::uint8_t* rgba, int width, int height);
    // Takes over a buffer of width * height RGBA pixels, without a copy.
    bool initWithPixels(std::vector<std::uint8_t> rgba, int width, int height);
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
    // Decodes the pictures of `files` not cached yet on a few threads at once (the files are read
    // here, on the calling thread), so that addImage of each only takes the pixels over: a layout's
    // pictures cost the time of the largest share instead of the sum. Those addImage does not take
    // are dropped at the next call.
    void preload(const std::vector<std::string>& files);
    void removeAllTextures();
    std::size_t size() const { return _textures.size(); }
    void setPictureBudget(std::uint64_t bytes) { _budget = bytes; }
    // The bytes of RGBA the cached textures hold.
    std::uint64_t pictureBytes() const;

  private:
    static constexpr std::size_t kPreloadThreads = 4;

    // Drops the textures only the cache holds.
    void dropUnused();
    struct Preloaded {
        std::string file;
        std::string path;
        DecodedPicture picture;
    };
    std::vector<Preloaded>::iterator findPreloaded(const std::string& file);
    // True when preload() decoded `file` and it fits in the budget: `texture` is then its texture,
    // now cached, or null when it could not be decoded (told here).
    bool takePreloaded(const std::string& file, Texture2D*& texture);

    std::vector<std::pair<std::string, Texture2D*>> _textures;
    std::vector<Preloaded> _preloaded; // decoded, not yet taken
    std::uint64_t _budget = kDefaultPictureBudget;
};

} // namespace engine
