#include "engine/image/Texture2D.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/Image.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {
std::uint64_t nextTextureId = 1;
}

Texture2D::Texture2D() : _id(nextTextureId++) {}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->isEmpty())
        return false;
    return initWithRawData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithRawData(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0)
        return false;
    _width = width;
    _height = height;
    _pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    replaceAll();
    return true;
}

bool Texture2D::initWithPixels(std::vector<std::uint8_t> rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    replaceAll();
    return true;
}

bool Texture2D::updateWithData(const std::uint8_t* rgba, int width, int height) {
    if (width != _width || height != _height)
        return initWithRawData(rgba, width, height);
    std::copy(rgba, rgba + _pixels.size(), _pixels.begin());
    replaceAll();
    return true;
}

void Texture2D::replaceAll() {
    ++_version;
    _wholeVersion = _version;
    _changeCount = 0;
    _cells.classify(_pixels.data(), _width, _height);
}

bool Texture2D::updateRegion(const std::uint8_t* rgba, const PixelRect& region) {
    const PixelRect clipped = region.clippedTo(_width, _height);
    if (!rgba || clipped.isEmpty() || _pixels.empty())
        return false;
    const std::size_t stride = static_cast<std::size_t>(_width) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(clipped.width) * 4;
    for (int row = clipped.y; row < clipped.y + clipped.height; ++row) {
        const std::size_t offset = row * stride + static_cast<std::size_t>(clipped.x) * 4;
        std::copy(rgba + offset, rgba + offset + rowBytes,
                  _pixels.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    ++_version;
    _changes[_changeCount % kChangesKept] = {_version, clipped};
    ++_changeCount;
    _cells.reclassify(_pixels.data(), clipped);
    return true;
}

PixelRect Texture2D::changedSince(std::uint64_t version) const {
    if (version >= _version)
        return {};
    const std::uint64_t missed = _version - version;
    if (version < _wholeVersion || missed > std::min<std::uint64_t>(_changeCount, kChangesKept))
        return PixelRect::whole(_width, _height);
    PixelRect changed;
    for (std::uint64_t i = 0; i < missed; ++i)
        changed = changed.united(_changes[(_changeCount - 1 - i) % kChangesKept].region);
    return changed;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    for (const auto& [name, texture] : _textures)
        if (name == file)
            return texture;
    return nullptr;
}

void TextureCache::preload(const std::vector<std::string>& files) {
    _preloaded.clear();
    FileUtils& assets = FileUtils::getInstance();
    std::vector<std::vector<std::uint8_t>> bytes;
    for (const std::string& file : files) {
        if (getTextureForKey(file) || findPreloaded(file) != _preloaded.end())
            continue;
        std::string path = assets.fullPathForFilename(file);
        if (path.empty())
            continue; // addImage tells
        bytes.push_back(assets.getDataFromFile(path));
        _preloaded.push_back({file, std::move(path), {}});
    }
    if (_preloaded.size() < 2) {
        _preloaded.clear(); // nothing to share out
        return;
    }
    // The budget is checked again as each is taken over.
    const std::uint64_t budget = _budget - std::min(_budget, pictureBytes());
    const std::size_t shares = std::min(_preloaded.size(), kPreloadThreads);
    auto decodeShare = [this, &bytes, budget, shares](std::size_t share) {
        for (std::size_t i = share; i < bytes.size(); i += shares)
            _preloaded[i].picture = decodePng(bytes[i], budget);
    };
    std::vector<std::thread> workers;
    for (std::size_t share = 1; share < shares; ++share)
        workers.emplace_back(decodeShare, share);
    decodeShare(0);
    for (std::thread& worker : workers)
        worker.join();
}

std::vector<TextureCache::Preloaded>::iterator TextureCache::findPreloaded(const std::string& file) {
    return std::find_if(_preloaded.begin(), _preloaded.end(),
                        [&](const Preloaded& entry) { return entry.file == file; });
}

bool TextureCache::takePreloaded(const std::string& file, Texture2D*& texture) {
    const auto found = findPreloaded(file);
    if (found == _preloaded.end())
        return false;
    Preloaded entry = std::move(*found);
    _preloaded.erase(found);
    DecodedPicture& picture = entry.picture;
    const std::uint64_t bytes = static_cast<std::uint64_t>(picture.width) * picture.height * 4;
    if (picture.overBudget || pictureBytes() + bytes > _budget)
        return false; // decoded again, within what is left once unused pictures are dropped
    texture = nullptr;
    if (!picture.error.empty()) {
        Log::warning("image", "cannot decode picture \"" + entry.path + "\": " + picture.error);
        return true;
    }
    texture = new Texture2D();
    texture->initWithPixels(std::move(picture.rgba), picture.width, picture.height);
    texture->setFileName(file);
    _textures.emplace_back(file, texture);
    return true;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = getTextureForKey(file))
        return cached;
    if (Texture2D* preloaded = nullptr; takePreloaded(file, preloaded))
        return preloaded;
    Image image;
    bool overBudget = false;
    if (!image.initWithImageFile(file, _budget - std::min(_budget, pictureBytes()), &overBudget)) {
        if (!overBudget)
            return nullptr;
        dropUnused();
        if (!image.initWithImageFile(file, _budget - std::min(_budget, pictureBytes())))
            return nullptr;
    }
    auto* texture = new Texture2D();
    const int width = image.getWidth();
    const int height = image.getHeight();
    texture->initWithPixels(image.takeData(), width, height); // one copy of the pixels, not two
    texture->setFileName(file);
    _textures.emplace_back(file, texture);
    return texture;
}

std::uint64_t TextureCache::pictureBytes() const {
    std::uint64_t bytes = 0;
    for (const auto& [name, texture] : _textures)
        bytes += texture->getPixels().size();
    return bytes;
}

void TextureCache::dropUnused() {
    std::erase_if(_textures, [](const std::pair<std::string, Texture2D*>& entry) {
        if (entry.second->getReferenceCount() > 1)
            return false;
        entry.second->release();
        return true;
    });
}

void TextureCache::removeAllTextures() {
    _preloaded.clear();
    for (auto& [name, texture] : _textures)
        texture->release();
    _textures.clear();
}

} // namespace engine
