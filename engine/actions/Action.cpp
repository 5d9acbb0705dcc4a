#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

bool Action::isDone() const {
    return true;
}

bool ActionInterval::initWithDuration(float duration) {
    _duration = duration;
    _elapsed = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    float t = _duration > 0.0f ? static_cast<float>(std::min(1.0, _elapsed / _duration)) : 1.0f;
    update(t);
}

bool ActionInterval::isDone() const {
    return _elapsed >= _duration;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    if (!_done) {
        _done = true;
        update(1.0f);
    }
}

} // namespace engine
