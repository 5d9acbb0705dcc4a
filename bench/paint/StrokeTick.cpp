/*
 * Sets up a copy stroke on a sprite whose texture comes from the same picture, then plays ticks on
 * it. In a tick the points are queued first, update() works on them, and the draw comes last,
 * since the backend's byte counter is read around it.
 */
#include "StrokeTick.h"

#include "PaintSamples.h"

#include "engine/image/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"

#include <random>

// Reaches the sprite a stroke paints.
class StrokeProbe : public DrawImageManager {
  public:
    using DrawManager::_sprite;
};

StrokeTick::StrokeTick(int side) : _surface(new StrokeProbe()) {
    std::mt19937 random(20240611u);
    PaintSamples::fillNoise(_init, side, side, random, false);
    PaintSamples::fillNoise(_draw, side, side, random, false);
    auto* texture = new engine::Texture2D();
    texture->initWithImage(&_init);
    _sprite = engine::Sprite::createWithTexture(texture);
    _sprite->retain();
    // Drops the reference held since new; run() reaches the texture through the sprite.
    texture->release();
    _surface->setInitImage(&_init);
    _surface->setDrawImage(&_draw);
    _surface->setRadius(kRadius);
    _surface->setDrawType(DRAW_COPY);
    _surface->_sprite = _sprite;
    run(1); // the surface's own texture is made on the first painted tick
}

StrokeTick::~StrokeTick() {
    _surface->release();
    _sprite->release();
}

std::uint64_t StrokeTick::run(int points) {
    const int side = _init.getWidth();
    // For a side of 1024 the row wraps at 924: 920 + 7 becomes 3. This remainder and the one for x
    // need a divisor above zero, so the side must be at least 102.
    _row = (_row + 7) % (side - 2 * kRadius);
    const auto y = static_cast<float>(kRadius + _row);
    for (int i = 0; i < points; ++i)
        _surface->onMovedTouch({static_cast<float>(kRadius + 2 * (i % (side / 2 - kRadius))), y}, true);
    _surface->update(0.05f);
    const std::uint64_t before = _backend.uploadedBytes();
    _backend.drawTexture(*_sprite->getTexture(), engine::AffineTransform::identity(),
                         _sprite->getContentSize(), {}, false, false, engine::BlendMode::Alpha);
    return _backend.uploadedBytes() - before;
}
