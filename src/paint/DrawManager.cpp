/*
 * Manages the image caches and brings painted pixels to the sprite. The caches hold the
 * references, while the current init, draw and range images are plain pointers that take none. A
 * walk gets its pictures through `paintImages` and records what changed; `addSpriteTexture`
 * uploads that and must run before the next walk, which resets the record.
 */
#include "paint/DrawManager.h"

#include "engine/image/Texture2D.h"

DrawManager::~DrawManager() {
    releaseIcons(_initIcons);
    releaseIcons(_drawIcons);
    releaseIcons(_rangeIcons);
}

// Current image pointers are not reset here, so a caller that goes on painting must null those
// that pointed into the emptied cache.
void DrawManager::releaseIcons(std::vector<DrawImageIcon>& icons) {
    for (DrawImageIcon& icon : icons)
        icon.image->release();
    icons.clear();
}

engine::Image* DrawManager::findOrLoad(std::vector<DrawImageIcon>& icons, const std::string& name) {
    for (const DrawImageIcon& icon : icons)
        if (icon.name == name)
            return icon.image;
    // The cache takes over the reference that the new image starts with, so no retain is needed.
    auto* image = new engine::Image();
    image->initWithImageFile(name);
    icons.push_back({name, image});
    return image;
}

engine::Image* DrawManager::getInitImageIcon(std::string name) {
    return findOrLoad(_initIcons, name);
}

engine::Image* DrawManager::getDrawImageIcon(std::string name) {
    return findOrLoad(_drawIcons, name);
}

engine::Image* DrawManager::getRangeImageIcon(std::string name) {
    if (name.empty() || name.find(".png") == std::string::npos)
        return nullptr;
    return findOrLoad(_rangeIcons, name);
}

// Reloading in place keeps the Image object, so `_initImage` stays valid.
void DrawManager::initDrawImage(std::string name) {
    for (DrawImageIcon& icon : _initIcons)
        if (icon.name == name)
            icon.image->initWithImageFile(name);
}

void DrawManager::adoptInitImage(const std::string& name, engine::Image* image) {
    // Retaining first matters when `image` is already the cached one: releasing the old entry
    // could otherwise destroy it.
    image->retain();
    for (DrawImageIcon& icon : _initIcons)
        if (icon.name == name) {
            // The current picture must follow the swap, or it would point at an image the cache
            // has let go.
            if (_initImage == icon.image)
                _initImage = image;
            icon.image->release();
            icon.image = image;
            return;
        }
    _initIcons.push_back({name, image});
}

bool DrawManager::getIsRange(int x, int y) {
    return RangeMask(getRangeImage()).allows(x, y);
}

std::optional<PaintImages> DrawManager::paintImages() const {
    engine::Image* init = getInitImage();
    engine::Image* draw = getDrawImage();
    if (!init || !draw)
        return std::nullopt;
    return PaintImages{init->getData(),
                       init->getWidth(),
                       init->getHeight(),
                       draw->getData(),
                       static_cast<std::int32_t>(draw->getDataLen()),
                       RangeMask(getRangeImage()),
                       getRadius()};
}

void DrawManager::addSpriteTexture() {
    engine::Image* image = getInitImage();
    if (_isDirty && _sprite && image) {
        engine::Texture2D* shown = _sprite->getTexture();
        // The sprite alone holds the texture made here before: refreshing what changed shows the same
        // picture without reallocating or copying all of it every tick. Any other texture (the file's shared
        // one) stays untouched.
        if (shown && shown->getId() == _uploadedTextureId && shown->getReferenceCount() == 1 &&
            shown->getPixelsWide() == image->getWidth() && shown->getPixelsHigh() == image->getHeight()) {
            shown->updateRegion(image->getData(), _changedRegion);
        } else {
            auto* texture = new engine::Texture2D();
            if (texture->initWithImage(image)) {
                _sprite->setTexture(texture);
                _uploadedTextureId = texture->getId();
            }
            // Drops the creation reference, leaving the sprite's own; the test above relies on
            // that count of 1 at the next upload.
            texture->release();
        }
    }
    // A pass consumes its changes: a later pass that runs no walk uploads nothing.
    _isDirty = false;
    _changedRegion = {};
}
