/*
 * Keeps the listeners registered for nodes and offers them touches and keys, the node drawn last
 * first. Queued input enters through queueTouch and queueKey and waits until dispatchQueued hands
 * it to dispatchTouch or dispatchKey. A touch has a small state of its own: Began creates
 * _activeTouch and collects in _claimers the listeners that accept it, later phases go to those
 * claimers alone, and endTouch clears both. Handlers may add or remove listeners while they run,
 * so each dispatch walks a retained copy of its list and asks isLive again before each call.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Numbers every node of the tree in drawing order.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Children with negative z are drawn before their parent, the others after it; the split
    // relies on the list being sorted by local z. Children at z -1 and 0 give the number 0 to the
    // first, 1 to the parent and 2 to the second.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], order, next);
}

} // namespace

EventDispatcher::~EventDispatcher() {
    for (EventListener* l : _listeners)
        l->release();
    if (_activeTouch)
        _activeTouch->release();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener can be registered once at a time; a second call is ignored until it has been
    // removed. One added to a node that is not running starts paused and stays silent until
    // resumeEventListenersForTarget.
    if (!listener || !node || listener->_registered)
        return;
    listener->retain();
    listener->_node = node;
    listener->_registered = true;
    listener->_paused = !node->isRunning();
    _listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end())
        return;
    _listeners.erase(it);
    // _claimers holds no reference of its own, so the listener must leave it before the release
    // below, which may destroy the listener.
    std::erase(_claimers, listener);
    listener->_registered = false;
    listener->_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Collected first, because removeEventListener erases from _listeners and would invalidate the
    // iteration.
    std::vector<EventListener*> owned;
    for (EventListener* l : _listeners)
        if (l->_node == node)
            owned.push_back(l);
    for (EventListener* l : owned)
        removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (EventListener* l : _listeners)
        if (l->_node == node)
            l->_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (EventListener* l : _listeners)
        if (l->_node == node)
            l->_paused = false;
}

std::size_t EventDispatcher::listenerCountFor(const Node* node) const {
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [node](auto* l) { return l->_node == node; }));
}

bool EventDispatcher::isLive(const EventListener* listener) const {
    return listener->_registered && listener->_enabled && !listener->_paused && listener->_node &&
           listener->_node->isRunning();
}

std::vector<EventListener*> EventDispatcher::listenersInDispatchOrder(bool touch) const {
    std::vector<EventListener*> result;
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene)
        return result;
    std::unordered_map<const Node*, int> order;
    int next = 0;
    numberInDrawOrder(scene, order, next);
    for (EventListener* l : _listeners) {
        bool isTouch = dynamic_cast<EventListenerTouchOneByOne*>(l) != nullptr;
        // Listeners outside the running scene have no number and are dropped here, which also
        // keeps order.at in the sort from throwing.
        if (isTouch == touch && order.count(l->_node))
            result.push_back(l);
    }
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(result.begin(), result.end(),
                     [&order](auto* a, auto* b) { return order.at(a->_node) > order.at(b->_node); });
    return result;
}

void EventDispatcher::endTouch() {
    // This can run inside a handler, through reset: the cleared _claimed flags then stop a loop in
    // dispatchTouch that is still walking its copy of the claimers.
    for (EventListenerTouchOneByOne* l : _claimers)
        l->_claimed = false;
    _claimers.clear();
    if (_activeTouch) {
        _activeTouch->release();
        _activeTouch = nullptr;
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    Director& director = Director::getInstance();
    if (director.isInTransition()) {
        // Nothing is dispatched while the scenes slide; a finger lifted meanwhile still ends the
        // touch, so that the next finger is not taken for a second one.
        if ((phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) && _activeTouch &&
            _activeTouch->getID() == id)
            endTouch();
        return;
    }
    if (phase == TouchPhase::Began) {
        if (_activeTouch)
            return; // one touch at a time: a second finger is refused
        _activeTouch = new Touch();
        _activeTouch->setTouchInfo(id, location);
        std::vector<EventListener*> listeners = listenersInDispatchOrder(true);
        // Handlers can remove listeners and so drop the dispatcher's reference; this one keeps
        // each object alive until the loop is over.
        for (EventListener* l : listeners)
            l->retain();
        for (EventListener* base : listeners) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            // An earlier handler may have called reset, which ends the touch, or removed, paused
            // or disabled listeners further down.
            if (!_activeTouch || !isLive(l) || !l->onTouchBegan)
                continue;
            Event event(Event::Type::Touch);
            if (l->onTouchBegan(_activeTouch, &event)) {
                // A listener removed by its own handler (a close button) still took the touch.
                if (l->_registered) {
                    l->_claimed = true;
                    _claimers.push_back(l);
                }
                if (l->_swallowTouches)
                    break;
            }
            if (event.isStopped())
                break;
        }
        for (EventListener* l : listeners)
            l->release();
        // With no claimer the touch is dropped at once: its later moves match no active touch, and
        // another finger may begin.
        if (_claimers.empty())
            endTouch();
        return;
    }
    if (!_activeTouch || _activeTouch->getID() != id)
        return;
    _activeTouch->setTouchInfo(id, location);
    // A reset inside a handler releases _activeTouch, so the touch is held separately until the
    // loop ends.
    Touch* touch = _activeTouch;
    touch->retain();
    std::vector<EventListenerTouchOneByOne*> claimers = _claimers;
    for (EventListener* l : claimers)
        l->retain();
    for (EventListenerTouchOneByOne* l : claimers) {
        // A claimer that has left the running scene, or was disabled, hears no more of the touch.
        if (!l->_claimed || !isLive(l))
            continue;
        Event event(Event::Type::Touch);
        if (phase == TouchPhase::Moved && l->onTouchMoved)
            l->onTouchMoved(touch, &event);
        else if (phase == TouchPhase::Ended && l->onTouchEnded)
            l->onTouchEnded(touch, &event);
        else if (phase == TouchPhase::Cancelled && l->onTouchCancelled)
            l->onTouchCancelled(touch, &event);
        if (event.isStopped())
            break;
    }
    for (EventListener* l : claimers)
        l->release();
    touch->release();
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        endTouch();
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    std::vector<EventListener*> listeners = listenersInDispatchOrder(false);
    for (EventListener* l : listeners)
        l->retain();
    for (EventListener* base : listeners) {
        // Asking for non-touch listeners leaves the keyboard ones, which the cast depends on; a
        // further kind of listener would need a filter of its own.
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!isLive(l))
            continue;
        Event event(Event::Type::Keyboard);
        if (pressed && l->onKeyPressed)
            l->onKeyPressed(code, &event);
        else if (!pressed && l->onKeyReleased)
            l->onKeyReleased(code, &event);
        if (event.isStopped())
            break;
    }
    for (EventListener* l : listeners)
        l->release();
}

void EventDispatcher::reset() {
    endTouch();
    _queue.clear();
}

namespace {
float clampedCoordinate(float value, float high) {
    // std::clamp passes NaN through, as NaN compares false with both bounds, so it is caught
    // first. The max keeps the upper bound from falling below the lower, which std::clamp forbids.
    // With a high of 480, 500 becomes 480 and -3 becomes 0.
    if (std::isnan(value))
        return 0.0f;
    return std::clamp(value, 0.0f, std::max(high, 0.0f));
}
} // namespace

Vec2 EventDispatcher::queueTouch(TouchPhase phase, int id, const Vec2& location) {
    const Size area = Director::getInstance().getWinSize();
    Vec2 clamped(clampedCoordinate(location.x, area.width), clampedCoordinate(location.y, area.height));
    // Only moves carry a finger's id as merge key; a began, an end or a cancel must not be folded
    // into another entry, so they pass kKeep, as does a move with a negative id.
    queue({false, phase, id, clamped, KeyCode::NONE, false},
          phase == TouchPhase::Moved && id >= 0 ? id : BoundedQueue<QueuedInput>::kKeep);
    return clamped;
}

void EventDispatcher::queueKey(KeyCode code, bool pressed) {
    queue({true, TouchPhase::Began, 0, {}, code, pressed}, BoundedQueue<QueuedInput>::kKeep);
}

void EventDispatcher::queue(const QueuedInput& input, int mergeKey) {
    if (_queue.push(input, mergeKey) != BoundedQueue<QueuedInput>::Pushed::Added && !_saidQueueFull) {
        _saidQueueFull = true;
        Log::warning("input", "more than " + std::to_string(BoundedQueue<QueuedInput>::kMergeAbove) +
                                  " touches and keys wait for a frame: moves are merged, past " +
                                  std::to_string(BoundedQueue<QueuedInput>::kMost) + " input is refused");
    }
}

void EventDispatcher::dispatchQueued() {
    _saidQueueFull = false;
    for (const QueuedInput& in : _queue.takeAll()) {
        if (in.isKey)
            dispatchKey(in.code, in.pressed);
        else
            dispatchTouch(in.phase, in.id, in.location);
    }
}

} // namespace engine
