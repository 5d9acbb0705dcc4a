#include "engine/actions/ActionComposite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <typename T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

std::vector<FiniteTimeAction*> retainedCopies(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : actions) {
        FiniteTimeAction* c = a->clone();
        c->retain();
        copies.push_back(c);
    }
    return copies;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions)
        a->release();
    actions.clear();
}

} // namespace

// --- Sequence ---

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        a->retain();
        sequence->_actions.push_back(a);
        sequence->_starts.push_back(total);
        total += a->getDuration();
    }
    sequence->initWithDuration(static_cast<float>(total));
    return autoreleased(sequence);
}

Sequence::~Sequence() {
    releaseAll(_actions);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies = retainedCopies(_actions);
    Sequence* s = create(copies);
    releaseAll(copies);
    s->setTag(_tag);
    return s;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_current < _actions.size() && _currentStarted)
        _actions[_current]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    double now = static_cast<double>(t) * _duration;
    Node* target = _target;
    while (_current < _actions.size() && target) {
        FiniteTimeAction* action = _actions[_current];
        double start = _starts[_current];
        double d = action->getDuration();
        if (!_currentStarted) {
            if (now < start && t < 1.0f)
                break;
            action->startWithTarget(target);
            _currentStarted = true;
        }
        if (d <= 0 || now >= start + d || t >= 1.0f) {
            action->update(1.0f);
            action->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        action->update(static_cast<float>((now - start) / d));
        break;
    }
}

// --- Spawn ---

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        a->retain();
        spawn->_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    spawn->initWithDuration(longest);
    return autoreleased(spawn);
}

Spawn::~Spawn() {
    releaseAll(_actions);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies = retainedCopies(_actions);
    Spawn* s = create(copies);
    releaseAll(copies);
    s->setTag(_tag);
    return s;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* a : _actions)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i])
            _actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i])
            continue;
        float d = _actions[i]->getDuration();
        float local = d > 0 ? std::min(1.0f, t * _duration / d) : 1.0f;
        _actions[i]->update(local);
        if (local >= 1.0f) {
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action)
        return nullptr;
    auto* repeat = new Repeat();
    action->retain();
    repeat->_inner = action;
    repeat->_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    return autoreleased(repeat);
}

Repeat::~Repeat() {
    if (_inner)
        _inner->release();
}

Repeat* Repeat::clone() const {
    Repeat* r = create(_inner->clone(), _times);
    r->setTag(_tag);
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0)
        _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_completed < _times)
        _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = _target;
    double now = static_cast<double>(t) * _times;
    while (_completed < _times && (now >= _completed + 1.0 || t >= 1.0f)) {
        _inner->update(1.0f);
        _inner->stop();
        ++_completed;
        if (_completed < _times && target)
            _inner->startWithTarget(target);
    }
    if (_completed < _times)
        _inner->update(static_cast<float>(now - _completed));
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action)
        return nullptr;
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->_inner = action;
    return autoreleased(repeat);
}

RepeatForever::~RepeatForever() {
    if (_inner)
        _inner->release();
}

RepeatForever* RepeatForever::clone() const {
    RepeatForever* r = create(_inner->clone());
    r->setTag(_tag);
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = _target;
    _inner->step(dt);
    if (_inner->isDone() && target) {
        // Carry the time past the end into the next round.
        double over = _inner->getElapsed() - _inner->getDuration();
        _inner->startWithTarget(target);
        if (over > 0 && _inner->getDuration() > 0)
            _inner->step(static_cast<float>(std::fmod(over, static_cast<double>(_inner->getDuration()))));
    }
}

} // namespace engine
