/*
 * Changes a node takes in one step: create() stores the parameters on a new autoreleased action,
 * and update() ignores the progress it is passed and either calls the stored function or changes
 * _target.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->_function = std::move(function);
    return autoreleased(action);
}

CallFunc* CallFunc::clone() const {
    // Copies the function object, so pointers it captured refer to the same objects in both
    // actions.
    return create(_function);
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (_function)
        _function();
}

Show* Show::create() {
    return autoreleased(new Show());
}
void Show::update(float) {
    _target->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
void Hide::update(float) {
    _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    _target->removeFromParentAndCleanup(_cleanup);
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->_position = position;
    return autoreleased(action);
}

void Place::update(float) {
    _target->setPosition(_position);
}

} // namespace engine
