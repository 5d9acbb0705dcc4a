/*
 * Builds actions out of other actions, which the container retains and releases in its destructor.
 * For the containers of finite length, ActionInterval::step() delivers the time in seconds to
 * updateTime(), which advances the children, finishes and stops those whose time is up; update()
 * turns its fraction into seconds and joins the same path. RepeatForever has no length and steps
 * its child itself. startWithTarget() has to come first, as it resets the progress that the other
 * calls rely on.
 */
#include "engine/actions/ActionComposite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<FiniteTimeAction*> retainedCopies(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : actions) {
        FiniteTimeAction* c = a->clone();
        // Keeps the copy alive until the new container has taken its own reference in create();
        // releaseAll() then gives this one back.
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
        // Durations of 1, 0 and 2 give starts of 0, 1 and 1 and a total of 3.
        sequence->_starts.push_back(total);
        total += a->getDuration();
    }
    sequence->initWithDuration(static_cast<float>(total));
    return autoreleased(sequence);
}

Sequence::~Sequence() {
    releaseAll(_actions);
}

// Copies the children and the tag but no progress, so the clone has to be started on its own.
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
    // Children before the current one were stopped when they finished, and later ones have not
    // been started.
    if (_current < _actions.size() && _currentStarted)
        _actions[_current]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    updateTime(static_cast<double>(t) * _duration);
}

// One call can pass several children, so a long frame skips none. With durations 1, 0 and 2 and
// now = 1.5, the first is finished, the second starts and ends, and the third starts and is set to
// 0.5 seconds.
void Sequence::updateTime(double now) {
    constexpr double eps = TIME_TOLERANCE;
    // The total is rounded to float while the starts are doubles, so at the end all children left
    // are run to their ends, whatever their own times say.
    bool atEnd = now + eps >= _duration;
    Node* target = _target;
    while (_current < _actions.size() && target) {
        FiniteTimeAction* action = _actions[_current];
        double start = _starts[_current];
        double d = action->getDuration();
        if (!_currentStarted) {
            if (now + eps < start && !atEnd)
                break;
            action->startWithTarget(target);
            _currentStarted = true;
        }
        if (d <= 0 || now + eps >= start + d || atEnd) {
            // The final update must come before stop(), which clears the child's target.
            action->updateTime(d);
            action->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        action->updateTime(now - start);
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
    // Gives each child its flag. stop() and updateTime() index this vector, so they depend on the
    // spawn having been started.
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
    updateTime(static_cast<double>(t) * _duration);
}

void Spawn::updateTime(double now) {
    constexpr double eps = TIME_TOLERANCE;
    bool atEnd = now + eps >= _duration;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i])
            continue;
        double d = _actions[i]->getDuration();
        // In a spawn of 3 seconds, a child of 1 second is set to exactly 1 at now = 1.2, stopped,
        // and passed over from then on.
        if (d <= 0 || now + eps >= d || atEnd) {
            _actions[i]->updateTime(d);
            _finished[i] = true;
            _actions[i]->stop();
        } else {
            _actions[i]->updateTime(now);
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
    // The length covers all rounds: 4 rounds of 0.5 seconds last 2.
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
    // The inner action is running only while rounds are left; the last one is stopped in
    // updateTime().
    if (_completed < _times)
        _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    updateTime(static_cast<double>(t) * _duration);
}

void Repeat::updateTime(double now) {
    constexpr double eps = TIME_TOLERANCE;
    bool atEnd = now + eps >= _duration;
    double d = _inner->getDuration();
    Node* target = _target;
    // Ends every round that `now` has passed. With rounds of 0.5 seconds and now = 1.2 on the
    // first call, two rounds end here and the third is set to 0.2 below.
    while (_completed < _times && (atEnd || d <= 0 || now + eps >= (_completed + 1.0) * d)) {
        _inner->updateTime(d);
        _inner->stop();
        ++_completed;
        if (_completed < _times && target)
            _inner->startWithTarget(target);
        // An inner action without length normally makes the total 0 as well, so atEnd holds and
        // all rounds run in one call. If the repeat was given a longer duration, this allows one
        // round a call.
        if (d <= 0 && !atEnd)
            break;
    }
    // A round may end within the tolerance before its time, so the remainder can be slightly
    // negative; the default updateTime() clamps it to 0.
    if (_completed < _times && d > 0)
        _inner->updateTime(now - _completed * d);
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
        // Carry the time past the end into the next round, which began within this frame: what
        // stands at its start acts now. (Within the tolerance the "time past" may be a hair below 0.)
        // At most one round ends a frame.
        double over = _inner->getElapsed() - _inner->getDuration();
        // Restarting sets the inner elapsed time back to 0, so `over` has to be worked out first.
        _inner->startWithTarget(target);
        // Whole rounds in the excess are dropped: a one-second action that reaches 2.3 has 1.3
        // over and enters the next round at 0.3. The test above keeps a zero duration out of fmod.
        if (_inner->getDuration() > 0)
            _inner->step(static_cast<float>(std::fmod(over, static_cast<double>(_inner->getDuration()))));
    }
}

} // namespace engine
