#include "paint/DrawImageManager.h"

#include "engine/director/Director.h"
#include "engine/image/PngCodec.h"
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

// The steps i in [0, steps) whose strip centre, at origin + direction * i, lies within `reach` of the
// picture columns (or rows) 0 to kMaxPictureSide. The centre is computed in floats, with
// static_cast<float>(i) and one rounded addition: the slack covers both roundings.
std::pair<std::int64_t, std::int64_t> stepsNearPictures(float origin, int direction, int steps, float reach) {
    const double slack = 4.0 + (std::fabs(static_cast<double>(origin)) + steps) * 0x1p-22;
    const double low = -static_cast<double>(reach) - slack;
    const double high = engine::kMaxPictureSide + static_cast<double>(reach) + slack;
    // origin + direction * i in [low, high]
    double first = direction > 0 ? low - origin : origin - high;
    double last = direction > 0 ? high - origin : origin - low;
    first = std::max(0.0, std::ceil(first));
    last = std::min(static_cast<double>(steps) - 1.0, std::floor(last));
    if (!(first <= last))
        return {0, -1};
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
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
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    decodePointVector(p);
    if (getIsAuto()) {
        const float dx = p.x - _lastPoint.x;
        const float dy = p.y - _lastPoint.y;
        const float slope = dy / dx;
        if (std::fabs(dx) > std::fabs(dy))
            fillGapAlongX(dx, slope, toPixel(std::fabs(dx + (dx > 0 ? 0.5f : -0.5f))));
        else
            fillGapAlongY(dy, slope, toPixel(std::fabs(dy + (dy > 0 ? 0.5f : -0.5f))));
    }
    if (isRecord)
        _lastPoint = p;
}

// Vertical strips reach 5 pixels (copy) or none to either side of their centre.
void DrawImageManager::fillGapAlongX(float dx, float slope, int steps) {
    const int direction = dx > 0 ? 1 : -1;
    const auto [first, last] = stepsNearPictures(_lastPoint.x, direction, steps, 5.0f);
    for (std::int64_t i = first; i <= last; ++i) {
        const auto s = static_cast<float>(direction * static_cast<int>(i));
        decodeLineVector(engine::Vec2(_lastPoint.x + s, _lastPoint.y + s * slope), false);
    }
}

void DrawImageManager::fillGapAlongY(float dy, float slope, int steps) {
    const int direction = dy > 0 ? 1 : -1;
    const auto [first, last] = stepsNearPictures(_lastPoint.y, direction, steps, 5.0f);
    for (std::int64_t i = first; i <= last; ++i) {
        const auto s = static_cast<float>(direction * static_cast<int>(i));
        decodeLineVector(engine::Vec2(_lastPoint.x + s / slope, _lastPoint.y + s), true);
    }
}

void DrawImageManager::onEndTouch() {
    _isTouchEnded = true;
}

void DrawImageManager::decodePointVector(engine::Vec2 p) {
    const auto r = static_cast<float>(getRadius());
    queue(DrawRect{toPixel(p.x - r), toPixel(p.x + r), toPixel(p.y - r), toPixel(p.y + r), toPixel(p.x),
                   toPixel(p.y), true});
}

// A copy strip is 11 pixels thick so that fast strokes leave no seams; cover and clear strips are
// one pixel, as they accumulate.
void DrawImageManager::decodeLineVector(engine::Vec2 p, bool isHorizontal) {
    const auto r = static_cast<float>(getRadius());
    const float b = getDrawType() == DRAW_COPY ? 5.0f : 0.0f;
    const float alongX = isHorizontal ? r : b;
    const float alongY = isHorizontal ? b : r;
    queue(DrawRect{toPixel(p.x - alongX), toPixel(p.x + alongX), toPixel(p.y - alongY), toPixel(p.y + alongY),
                   toPixel(p.x), toPixel(p.y), false});
}

void DrawImageManager::queue(const DrawRect& rect) {
    if (_pendingRects.size() >= kMaxQueuedRects) {
        paintOldest(kMaxQueuedRects / 2);
        addSpriteTexture();
    }
    _pendingRects.push_back(rect);
}

void DrawImageManager::paintOldest(std::size_t count) {
    const auto n = static_cast<std::ptrdiff_t>(std::min(_pendingRects.size(), count));
    _workRects.assign(_pendingRects.begin(), _pendingRects.begin() + n);
    _pendingRects.erase(_pendingRects.begin(), _pendingRects.begin() + n);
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
    paintOldest(getDrawType() == DRAW_COVER ? COVER_RECTS_PER_TICK : RECTS_PER_TICK);
    addSpriteTexture();
}
