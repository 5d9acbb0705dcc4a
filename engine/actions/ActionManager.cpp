#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    for (Element* e : _elements) {
        for (Action* a : e->actions)
            if (a)
                a->release();
        delete e;
    }
}

namespace {
bool hasActions(const std::vector<Action*>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const Action* a) { return a; });
}
} // namespace

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Element* e = find(target);
    if (e && !hasActions(e->actions)) {
        // Emptied during this frame's update: its target may even be a new node where a freed one
        // lay. Either way a new run of actions begins, at the back as it would between frames.
        e->target = nullptr;
        _byTarget.erase(target);
        e = nullptr;
    }
    if (!e) {
        e = new Element;
        e->target = target;
        e->paused = paused;
        _elements.push_back(e);
        _byTarget[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, std::size_t index) {
    Action* action = element.actions[index];
    element.actions[index] = nullptr;
    if (action)
        action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    for (Element* e : _elements)
        for (std::size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i] == action) {
                removeAt(*e, i);
                tidy(*e);
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e)
        return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        removeAt(*e, i);
    tidy(*e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e)
        return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(*e, i);
            break;
        }
    tidy(*e);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e)
        return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag)
            removeAt(*e, i);
    tidy(*e);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = find(target);
    if (!e)
        return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag)
            return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target))
        e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target))
        e->paused = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Elements added during the loop are appended and stepped from the next frame on.
    std::size_t elementCount = _elements.size();
    for (std::size_t ei = 0; ei < elementCount; ++ei) {
        Element* e = _elements[ei];
        // Skip paused targets, and elements emptied during this update (their target may be gone).
        if (e->paused || !e->target || !hasActions(e->actions))
            continue;
        Node* target = e->target;
        target->retain(); // an action may remove its own target
        std::size_t count = e->actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            Action* action = e->actions[i];
            if (!action)
                continue;
            action->retain();
            action->step(dt);
            if (e->actions[i] == action && action->isDone()) {
                action->stop();
                removeAt(*e, i);
            }
            action->release();
            if (e->paused)
                break;
        }
        target->release();
    }
    _updating = false;
    compact();
}

// Between frames a removal tidies only its own element; an element left empty ends its run and waits,
// target cleared, for the next compact(), which runs when half the elements wait or after an update.
// Removing the actions of many nodes one by one so costs what the removals do, not a pass over all.
void ActionManager::tidy(Element& element) {
    if (_updating || !element.target)
        return;
    std::erase(element.actions, nullptr);
    if (!element.actions.empty())
        return;
    _byTarget.erase(element.target);
    element.target = nullptr;
    if (++_endedElements * 2 > _elements.size())
        compact();
}

void ActionManager::compact() {
    for (Element*& e : _elements) {
        std::erase(e->actions, nullptr);
        if (e->actions.empty()) {
            if (e->target)
                _byTarget.erase(e->target);
            delete e;
            e = nullptr;
        }
    }
    std::erase(_elements, nullptr);
    _endedElements = 0;
}

} // namespace engine
