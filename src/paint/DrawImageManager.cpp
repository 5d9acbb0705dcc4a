#include "paint/DrawImageManager.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float TICK_SECONDS = 0.05f;
constexpr int SCENE_Z_ORDER = 1000;
constexpr std::size_t RECTS_PER_TICK = 100;
constexpr std::size_t COVER_RECTS_PER_TICK = 50;
const char* const TICK_KEY = "DrawImageManager::update";

// Truncates toward zero. A point far off the picture saturates instead of overflowing, and one that is
// not a number (after a degenerate transform) lands off the picture.
std::int32_t toPixel(float value) {
    if (std::isnan(value) || value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

DrawImageManager* DrawImageManager::_s_instance = nullptr;

DrawImageManager* DrawImageManager::create() {
    return engine::createAutoreleased<DrawImageManager>();
}

DrawImageManager* DrawImageManager::getInstance() {
    if (!_s_instance) {
        _s_instance = create();
        if (engine::Scene* scene = engine::Director::getInstance().getRunningScene())
            scene->addChild(_s_instance, SCENE_Z_ORDER);
    }
    return _s_instance;
}

DrawImageManager::~DrawImageManager() {
    // The next scene's manager may already hold the slot.
    if (_s_instance == this)
        _s_instance = nullptr;
}

void DrawImageManager::onEnter() {
    schedule([this](float dt) { update(dt); }, TICK_SECONDS, TICK_KEY);
    DrawCopyManager::onEnter();
}

void DrawImageManager::onExit() {
    unschedule(TICK_KEY);
    DrawCopyManager::onExit();
}

void DrawImageManager::addDrawImage(engine::Sprite* sprite, std::string initFile, std::string drawFile,
                                    std::string rangeFile, DRAWTYPE type, int radius, bool isAuto) {
    _sprite = sprite;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(getInitImageIcon(initFile));
    setDrawImage(getDrawImageIcon(drawFile));
    setRangeImage(getRangeImageIcon(rangeFile));
}

void DrawImageManager::onBeganTouch(const engine::Vec2& p) {
    _isTouchEnded = false;
    _lastPoint = p;
    decodePointVector(p);
}

void DrawImageManager::onMovedTouch(engine::Vec2 p, bool isRecord) {
    decodePointVector(p);
    if (getIsAuto()) {
        const float dx = p.x - _lastPoint.x;
        const float dy = p.y - _lastPoint.y;
        const float slope = dy / dx;
        if (std::fabs(dx) > std::fabs(dy)) {
            const int steps = toPixel(std::fabs(dx + (dx > 0 ? 0.5f : -0.5f)));
            for (int i = 0; i < steps; ++i) {
                const auto s = static_cast<float>(dx > 0 ? i : -i);
                decodeLineVector(engine::Vec2(_lastPoint.x + s, _lastPoint.y + s * slope), false);
            }
        } else {
            const int steps = toPixel(std::fabs(dy + (dy > 0 ? 0.5f : -0.5f)));
            for (int i = 0; i < steps; ++i) {
                const auto s = static_cast<float>(dy > 0 ? i : -i);
                decodeLineVector(engine::Vec2(_lastPoint.x + s / slope, _lastPoint.y + s), true);
            }
        }
    }
    if (isRecord)
        _lastPoint = p;
}

void DrawImageManager::onEndTouch() {
    _isTouchEnded = true;
}

void DrawImageManager::decodePointVector(engine::Vec2 p) {
    const auto r = static_cast<float>(getRadius());
    _pendingRects.push_back(DrawRect{toPixel(p.x - r), toPixel(p.x + r), toPixel(p.y - r), toPixel(p.y + r),
                                     toPixel(p.x), toPixel(p.y), true});
}

// A copy strip is 11 pixels thick so that fast strokes leave no seams; cover and clear strips are
// one pixel, as they accumulate.
void DrawImageManager::decodeLineVector(engine::Vec2 p, bool isHorizontal) {
    const auto r = static_cast<float>(getRadius());
    const float b = getDrawType() == DRAW_COPY ? 5.0f : 0.0f;
    const float alongX = isHorizontal ? r : b;
    const float alongY = isHorizontal ? b : r;
    _pendingRects.push_back(DrawRect{toPixel(p.x - alongX), toPixel(p.x + alongX), toPixel(p.y - alongY),
                                     toPixel(p.y + alongY), toPixel(p.x), toPixel(p.y), false});
}

void DrawImageManager::update(float) {
    if (_pendingRects.empty()) {
        if (_isTouchEnded) {
            // The stroke is over: drop its colours and mask; the painted pictures stay cached.
            _isTouchEnded = false;
            releaseIcons(_drawIcons);
            releaseIcons(_rangeIcons);
            setDrawImage(nullptr);
            setRangeImage(nullptr);
            _sprite = nullptr;
        }
        return;
    }
    const std::size_t limit = getDrawType() == DRAW_COVER ? COVER_RECTS_PER_TICK : RECTS_PER_TICK;
    const auto count = static_cast<std::ptrdiff_t>(std::min(_pendingRects.size(), limit));
    _workRects.assign(_pendingRects.begin(), _pendingRects.begin() + count);
    _pendingRects.erase(_pendingRects.begin(), _pendingRects.begin() + count);
    switch (getDrawType()) {
    case DRAW_COPY:
        drawCopyData();
        break;
    case DRAW_COVER:
        drawCoverData();
        break;
    case DRAW_CLEAR:
        drawClearData();
        break;
    }
    _workRects.clear();
    addSpriteTexture();
}
