/*
 * Provides a node sized to the window and a variant that paints its box in one colour.
 * LayerColor's init() and its colour-only initialiser both lead to the three-argument
 * initWithColor, which sets colour, opacity and size for draw() to use.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = {0.5f, 0.5f};
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    // Handed to autorelease() only once initialised, so a layer that fails can be deleted
    // directly.
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor({0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init() sets the window's size, so it must run before setContentSize below, or the
    // requested size would be lost.
    if (!Layer::init())
        return false;
    // The alpha is kept apart as the node's opacity; draw() puts the two together again, so a
    // later change to either shows at the next draw.
    _color = {color.r, color.g, color.b};
    _opacity = color.a;
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.drawSolidRect(nodeToWorld, _contentSize, {_color.r, _color.g, _color.b, _opacity});
}

} // namespace engine
