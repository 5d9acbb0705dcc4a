/*
 * Animates a node's position, scale, rotation, opacity or colour by working out each value from a
 * progress t. create() stores the parameters, startWithTarget() records the node's current values,
 * and update() computes from that record, so startWithTarget() must come first. MoveTo, JumpTo and
 * ScaleBy reuse their base's update() and only derive the missing delta or end at the start.
 * Progress may go beyond 1, because the elastic ease drives its inner action with overshooting
 * values.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Works on T* so that create() can return the concrete type. After autorelease() the caller owns
// no reference and must retain the action to keep it.
template <typename T> T* made(T* action, float duration) {
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// An eased progress may overshoot: a byte channel stops at its ends instead of wrapping around.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    float v = lerp(a, b, t);
    // The negated test also sends NaN to 0; converting NaN or an out-of-range float to a byte is
    // undefined.
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    // Truncates: halfway from 0 to 255 is 127.5, which gives 127.
    return static_cast<std::uint8_t>(v);
}

} // namespace

DelayTime* DelayTime::create(float duration) {
    return made(new DelayTime(), duration);
}

// --- moves ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->_delta = delta;
    return made(a, duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from _start each time, so rounding does not pile up over the frames. Two moves
    // running on one node overwrite each other instead of adding up.
    if (_target)
        _target->setPosition(_start + _delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->_end = position;
    return made(a, duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The distance depends on where the node stands now, so create() cannot know it: from (10, 0)
    // to (30, 0) it is (20, 0).
    _delta = _end - _start;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->_delta = delta;
    a->_height = height;
    a->_jumps = jumps;
    return made(a, duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target)
        return;
    // How far the current hop has come. With 2 jumps, t = 0.25 gives 0.5, the top of the first
    // hop, and t = 1 gives 0, so the node ends on the ground.
    float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // 4p(1 - p) is 0 at both ends of a hop and 1 at p = 0.5, which makes _height the peak.
    float hop = _height * 4.0f * phase * (1.0f - phase);
    _target->setPosition(_start.x + _delta.x * t, _start.y + _delta.y * t + hop);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->_end = position;
    a->_height = height;
    a->_jumps = jumps;
    return made(a, duration);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - _start;
}

// --- scales ---

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    a->_endX = scaleX;
    a->_endY = scaleY;
    return made(a, duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target)
        _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy();
    a->_byX = scaleX;
    a->_byY = scaleY;
    return made(a, duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that ScaleTo::startWithTarget() has just read: a scale of 2 with a
    // factor of 1.5 ends at 3.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

// --- rotations ---

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo();
    a->_end = degrees;
    return made(a, duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // The shortest turn, whatever whole turns lie between the two angles: in [-180, 180].
    _diff = std::fmod(_end - _start, 360.0f);
    // From 350 to 10 the remainder is -340, which the second test turns into +20.
    if (_diff > 180.0f)
        _diff -= 360.0f;
    if (_diff < -180.0f)
        _diff += 360.0f;
}

void RotateTo::update(float t) {
    if (!_target)
        return;
    // It lands on the angle asked for, not on an angle a whole turn away from it.
    _target->setRotation(t >= 1.0f ? _end : _start + _diff * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy();
    a->_by = degrees;
    return made(a, duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target)
        _target->setRotation(_start + _by * t);
}

// --- fades and tints ---

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* a = new FadeTo();
    a->_end = opacity;
    return made(a, duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target)
        _target->setOpacity(lerpByte(_start, _end, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->_end = 255;
    return made(a, duration);
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->_end = 0;
    return made(a, duration);
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new TintTo();
    a->_end = color;
    return made(a, duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float t) {
    if (!_target)
        return;
    auto channel = [t](std::uint8_t a, std::uint8_t b) { return lerpByte(a, b, t); };
    _target->setColor({channel(_start.r, _end.r), channel(_start.g, _end.g), channel(_start.b, _end.b)});
}

// --- ease ---

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action)
        return nullptr;
    auto* a = new EaseElasticOut();
    // Keeps the inner action alive as long as this one; the destructor gives the reference back.
    action->retain();
    a->_inner = action;
    a->_period = period;
    return made(a, action->getDuration());
}

EaseElasticOut::~EaseElasticOut() {
    if (_inner)
        _inner->release();
}

EaseElasticOut* EaseElasticOut::clone() const {
    // The inner action is cloned too: two wrappers sharing one would overwrite each other's start
    // values.
    EaseElasticOut* a = create(_inner->clone(), _period);
    a->setTag(_tag);
    return a;
}

void EaseElasticOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void EaseElasticOut::stop() {
    // Stops in the reverse order of startWithTarget(): the inner action first, then this one.
    _inner->stop();
    ActionInterval::stop();
}

float EaseElasticOut::ease(float t, float period) {
    // At t = 1 the formula can still be off by up to 2^-10, so both ends are pinned and the inner
    // action finishes exactly at progress 1.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at -1 for t = 0, so the curve leaves from 0. With
    // period 0.3, t = 0.15 gives 2^-1.5 + 1, about 1.35: well past the end before it swings back.
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * std::numbers::pi_v<float> / period) + 1.0f;
}

void EaseElasticOut::update(float t) {
    _inner->update(ease(t, _period));
}

// --- cardinal spline ---

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension) {
    auto* a = new CardinalSplineBy();
    a->_points = points;
    a->_tension = tension;
    return made(a, duration);
}

void CardinalSplineBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

// At t = 0 only b2 is 1, which gives p1; at t = 1 only b3 is, which gives p2. The outer points
// just shape the tangents, s * (p2 - p0) at p1 and s * (p3 - p1) at p2. Tension 0 is a Catmull-Rom
// spline; tension 1 makes the tangents zero.
Vec2 CardinalSplineBy::pointAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                               float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    float s = (1.0f - tension) / 2.0f;
    float b1 = s * ((-t3 + (2.0f * t2)) - t);
    float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
    float b3 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
    float b4 = s * (t3 - t2);
    return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

void CardinalSplineBy::update(float t) {
    if (!_target || _points.empty())
        return;
    int count = static_cast<int>(_points.size());
    // Indexes past either end repeat the end point, so the first and last segments have neighbours
    // too.
    auto at = [&](int i) { return _points[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    int segment;
    float local;
    // A single point would make the division by count - 1 below a division by zero; the node goes
    // straight to that point.
    if (count == 1) {
        segment = 0;
        local = 1.0f;
    } else if (t >= 1.0f) {
        segment = count - 1;
        local = 1.0f;
    } else {
        // Each segment gets the same share of time, whatever its length. With 5 points delta is
        // 0.25, so t = 0.6 falls in segment 2 at local 0.4.
        float delta = 1.0f / static_cast<float>(count - 1);
        segment = static_cast<int>(t / delta);
        local = (t - delta * static_cast<float>(segment)) / delta;
    }
    Vec2 p = pointAt(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), _tension, local);
    _target->setPosition(_start + p);
}

} // namespace engine
