#include "engine/image/Texture2D.h"

#include "engine/image/Image.h"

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
    ++_version;
    return true;
}

bool Texture2D::initWithPixels(std::vector<std::uint8_t> rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    ++_version;
    return true;
}

bool Texture2D::updateWithData(const std::uint8_t* rgba, int width, int height) {
    if (width != _width || height != _height)
        return initWithRawData(rgba, width, height);
    std::copy(rgba, rgba + _pixels.size(), _pixels.begin());
    ++_version;
    return true;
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

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = getTextureForKey(file))
        return cached;
    Image image;
    if (!image.initWithImageFile(file))
        return nullptr;
    auto* texture = new Texture2D();
    const int width = image.getWidth();
    const int height = image.getHeight();
    texture->initWithPixels(image.takeData(), width, height); // one copy of the pixels, not two
    texture->setFileName(file);
    _textures.emplace_back(file, texture);
    return texture;
}

void TextureCache::removeAllTextures() {
    for (auto& [name, texture] : _textures)
        texture->release();
    _textures.clear();
}

} // namespace engine
