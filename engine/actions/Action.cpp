/*
 * Turns frame times into progress: an interval adds up dt and passes seconds to updateTime(),
 * which by default calls update() with a fraction, while an instant action calls update(1) once
 * per start.
 */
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

void FiniteTimeAction::updateTime(double time) {
    // A zero duration ends here too, which keeps it out of the division below.
    if (_duration <= 0.0f || time + TIME_TOLERANCE >= _duration) {
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(time / _duration, 0.0, 1.0)));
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
    // Overshoot is cut: 0.99 + 0.02 in a one-second action passes on 1.0.
    updateTime(isDone() ? static_cast<double>(_duration) : _elapsed);
}

bool ActionInterval::isDone() const {
    return _elapsed + TIME_TOLERANCE >= _duration;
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
