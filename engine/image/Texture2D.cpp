/*
 * Holds pictures as RGBA pixels with a version number that lets a reader ask which part changed
 * since it last looked, and caches textures by file name within a byte budget. Replacing all
 * pixels restarts the change history, while region updates add rectangles to a small ring. The
 * cache takes a picture decoded ahead of time when there is one and otherwise decodes it on the
 * spot, dropping textures nobody else holds if the budget refuses it. Each cache entry owns one
 * reference to its texture.
 */
#include "engine/image/Texture2D.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/Image.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::uint64_t nextTextureId = 1;

std::vector<std::pair<int, Texture2D::EndListener>>& endListeners() {
    // Never destroyed: textures may still end while the program's statics are torn down.
    static auto* listeners = new std::vector<std::pair<int, Texture2D::EndListener>>();
    return *listeners;
}
} // namespace

Texture2D::Texture2D() : _id(nextTextureId++) {}

Texture2D::~Texture2D() {
    // Listeners run in the order they were added and get only the id, as the texture is already
    // being destroyed. They must not add or remove listeners, which would change the vector under
    // this loop.
    for (const auto& [number, listener] : endListeners())
        listener(_id);
}

int Texture2D::addEndListener(EndListener listener) {
    static int nextNumber = 1;
    endListeners().emplace_back(nextNumber, std::move(listener));
    return nextNumber++;
}

void Texture2D::removeEndListener(int listener) {
    std::erase_if(endListeners(), [listener](const auto& entry) { return entry.first == listener; });
}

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
    // The size must match exactly; on a mismatch the texture keeps its old pixels and version.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    replaceAll();
    return true;
}

// `cells` must already describe these pixels: they are stored as given, and the classification
// that replaceAll() would run is skipped.
bool Texture2D::initWithPixels(std::vector<std::uint8_t> rgba, int width, int height, PictureCells cells) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    _cells = std::move(cells);
    markReplaced();
    return true;
}

bool Texture2D::updateWithData(const std::uint8_t* rgba, int width, int height) {
    if (width != _width || height != _height)
        return initWithRawData(rgba, width, height);
    std::copy(rgba, rgba + _pixels.size(), _pixels.begin());
    replaceAll();
    return true;
}

// Pixels and size must be set before this call, as the cells are computed from them.
void Texture2D::replaceAll() {
    markReplaced();
    _cells.classify(_pixels.data(), _width, _height);
}

void Texture2D::markReplaced() {
    ++_version;
    // Readers with an older version now get the whole picture, so the rectangles recorded so far
    // are no longer needed and the count restarts.
    _wholeVersion = _version;
    _changeCount = 0;
}

// `rgba` is a whole picture of this texture's size, not just the region: the same offset is used
// on both sides. In a picture 100 wide, a region at x 10, y 2 starts at byte 2 × 400 + 40 = 840 in
// each.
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
    // A ring: once it is full, the newest rectangle overwrites the oldest. The count itself keeps
    // growing, which is how changedSince() finds the newest slot.
    _changes[_changeCount % kChangesKept] = {_version, clipped};
    ++_changeCount;
    _cells.reclassify(_pixels.data(), clipped);
    return true;
}

PixelRect Texture2D::changedSince(std::uint64_t version) const {
    if (version >= _version)
        return {};
    // Each region update adds one version and one rectangle, so this is also how many of the
    // newest rectangles to unite. After a replacement at version 5 and two updates, a reader at 5
    // missed 2 and gets their union; one at 4 gets the whole picture, as does one that missed more
    // than the ring keeps.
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

namespace {

// The RGBA bytes a PNG file decodes to, from its header; 0 when it has none.
std::uint64_t pngPixelBytes(const std::vector<std::uint8_t>& file) {
    // Width and height stand at bytes 16 and 20, after the signature and the first chunk's length
    // and type. A 640 × 480 picture gives 1,228,800.
    if (file.size() < 24)
        return 0;
    auto word = [&](std::size_t at) {
        return static_cast<std::uint64_t>(file[at]) << 24 | static_cast<std::uint64_t>(file[at + 1]) << 16 |
               static_cast<std::uint64_t>(file[at + 2]) << 8 | file[at + 3];
    };
    return word(16) * word(20) * 4;
}

} // namespace

void TextureCache::queue(const std::vector<std::string>& files) {
    FileUtils& assets = FileUtils::getInstance();
    std::uint64_t used = pictureBytes() + _decoding->heldBytes();
    for (const std::string& file : files) {
        if (getTextureForKey(file) || _decoding->has(file))
            continue;
        const std::string path = assets.fullPathForFilename(file);
        if (path.empty())
            continue; // addImage tells
        std::vector<std::uint8_t> bytes = assets.getDataFromFile(path);
        const std::uint64_t pixelBytes = pngPixelBytes(bytes);
        // `used` grows through the list, so earlier files go first, but a smaller one may still
        // fit later: with 60 of 100 MB used, files of 30, 20 and 10 MB queue the first and third.
        if (pixelBytes == 0 || used + pixelBytes > _budget)
            continue; // addImage decodes it, or tells why not
        used += pixelBytes;
        // The min keeps the unsigned subtraction from wrapping to a huge limit when the cache
        // already exceeds the budget.
        _decoding->add(file, std::move(bytes), _budget - std::min(_budget, pictureBytes()), pixelBytes);
    }
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    // Comes first, so that queue() measures the budget against what is left of the earlier
    // requests.
    _decoding->keepOnly(files);
    queue(files);
}

void TextureCache::preload(const std::vector<std::string>& files) {
    queue(files);
    // Only decoding is waited for; the textures are created when addImage() asks for them.
    _decoding->waitFor(files);
}

void TextureCache::waitForPrefetched() {
    _decoding->waitUntilIdle();
}

bool TextureCache::isPrefetched(const std::string& file) const {
    return _decoding->has(file);
}

std::size_t TextureCache::prefetchedCount() const {
    return _decoding->size();
}

std::uint64_t TextureCache::prefetchedBytes() const {
    return _decoding->heldBytes();
}

// True means the matter is settled, even when decoding failed and `texture` is null, so addImage()
// does not try a broken file twice. False sends it on to decode the file itself.
bool TextureCache::takePrefetched(const std::string& file, Texture2D*& texture) {
    std::optional<PictureDecodeQueue::Decoded> decoded = _decoding->take(file);
    if (!decoded)
        return false;
    DecodedPicture& picture = decoded->picture;
    const std::uint64_t bytes = static_cast<std::uint64_t>(picture.width) * picture.height * 4;
    // Checked again because the cache may have grown since the picture was queued.
    if (picture.overBudget || pictureBytes() + bytes > _budget)
        return false; // decoded again, within what is left once unused pictures are dropped
    texture = nullptr;
    if (!picture.error.empty()) {
        Log::warning("image", "cannot decode picture \"" +
                                  FileUtils::getInstance().fullPathForFilename(file) +
                                  "\": " + picture.error);
        return true;
    }
    texture = new Texture2D();
    texture->initWithPixels(std::move(picture.rgba), picture.width, picture.height,
                            std::move(decoded->cells));
    texture->setFileName(file);
    _textures.emplace_back(file, texture);
    return true;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = getTextureForKey(file))
        return cached;
    if (Texture2D* preloaded = nullptr; takePrefetched(file, preloaded))
        return preloaded;
    Image image;
    bool overBudget = false;
    if (!image.initWithImageFile(file, _budget - std::min(_budget, pictureBytes()), &overBudget)) {
        if (!overBudget)
            return nullptr;
        // Tried only when the budget was the obstacle. The limit is computed anew afterwards,
        // since dropping textures lowers pictureBytes(); a second refusal is final.
        dropUnused();
        if (!image.initWithImageFile(file, _budget - std::min(_budget, pictureBytes())))
            return nullptr;
    }
    auto* texture = new Texture2D();
    // Both sides are read before takeData() gives the image's pixels away.
    const int width = image.getWidth();
    const int height = image.getHeight();
    texture->initWithPixels(image.takeData(), width, height); // one copy of the pixels, not two
    texture->setFileName(file);
    _textures.emplace_back(file, texture);
    return texture;
}

// Summed afresh on each call, so a texture that changed size after loading counts at its present
// size. Pictures still in the decode queue are not included.
std::uint64_t TextureCache::pictureBytes() const {
    std::uint64_t bytes = 0;
    for (const auto& [name, texture] : _textures)
        bytes += texture->getPixels().size();
    return bytes;
}

void TextureCache::dropUnused() {
    std::erase_if(_textures, [](const std::pair<std::string, Texture2D*>& entry) {
        // A count of 1 is the cache's own reference. Code that keeps a pointer from addImage()
        // must hold a reference too, or a later addImage() that runs over budget may release the
        // texture.
        if (entry.second->getReferenceCount() > 1)
            return false;
        entry.second->release();
        return true;
    });
}

void TextureCache::removeAllTextures() {
    // Pending decodes go as well, so nothing requested earlier turns up afterwards. Textures
    // referenced elsewhere outlive the cache's release.
    _decoding->clear();
    for (auto& [name, texture] : _textures)
        texture->release();
    _textures.clear();
}

} // namespace engine
