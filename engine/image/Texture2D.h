#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

// A picture ready to draw. It keeps its RGBA pixels; the drawing backend uploads them and uploads
// again only when the version changes.
class Texture2D : public Ref {
  public:
    Texture2D();
    bool initWithImage(const Image* image);
    bool initWithRawData(const std::uint8_t* rgba, int width, int height);
    // Takes over a buffer of width * height RGBA pixels, without a copy.
    bool initWithPixels(std::vector<std::uint8_t> rgba, int width, int height);
    // Same size: the pixels are replaced in place, no reallocation.
    bool updateWithData(const std::uint8_t* rgba, int width, int height);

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
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
    std::uint64_t _id;
    std::uint64_t _version = 0;
    std::string _fileName;
};

// One texture per file name.
class TextureCache {
  public:
    ~TextureCache();
    // Null, with a warning naming the file, when it is missing or cannot be decoded.
    Texture2D* addImage(const std::string& file);
    Texture2D* getTextureForKey(const std::string& file) const;
    void removeAllTextures();
    std::size_t size() const { return _textures.size(); }

  private:
    std::vector<std::pair<std::string, Texture2D*>> _textures;
};

} // namespace engine
