/*
 * Draws one texture as a node and holds a reference to it while it is set. Creation from a file
 * and from a texture both end in the texture overload of setTexture, which swaps the reference,
 * the picture name and the content size together.
 */
#include "engine/scene/Sprite.h"

#include "engine/director/Director.h"
#include "engine/image/Texture2D.h"

namespace engine {

Sprite::Sprite() {
    _anchorPoint = {0.5f, 0.5f};
}

Sprite::~Sprite() {
    if (_texture)
        _texture->release();
}

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    // The false returned for a missing picture is not passed on: the caller gets an empty sprite,
    // not null.
    sprite->initWithFile(file);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

bool Sprite::init() {
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    setTexture(file);
    return _texture != nullptr;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = Director::getInstance().getTextureCache().addImage(file);
    setTexture(texture);
    // Has to follow the call above, which overwrites the name with the texture's own.
    _pictureName = file;
}

void Sprite::setTexture(Texture2D* texture) {
    // Retain before release: setting the same texture again could otherwise free it in between.
    if (texture)
        texture->retain();
    if (_texture)
        _texture->release();
    _texture = texture;
    _pictureName = texture ? texture->getFileName() : std::string();
    setContentSize(texture ? texture->getContentSize() : Size());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_texture)
        renderer.drawTexture(*_texture, nodeToWorld, _contentSize, {_color.r, _color.g, _color.b, _opacity},
                             _flippedX, _flippedY, _blendMode);
}

} // namespace engine
