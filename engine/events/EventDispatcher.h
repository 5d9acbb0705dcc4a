#pragma once

#include "engine/base/BoundedQueue.h"
#include "engine/base/Geometry.h"
#include "engine/events/Touch.h"

#include <vector>

namespace engine {

class EventListener;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Listeners belong to nodes and are offered events in scene-graph order: the node drawn last first.
// Only listeners of nodes in the running scene hear anything; none while a transition runs.
class EventDispatcher {
  public:
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);
    std::size_t listenerCountFor(const Node* node) const;

    // Immediate dispatch: for the director's frame and for tests.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode code, bool pressed);

    // Queued input, dispatched at the start of the director's next frame: the one way in for a
    // window, a script and the test harness. A queued touch is clamped to the director's window
    // (0..width, 0..height; not-a-number goes to 0), so no position past the screen reaches the game; the
    // position queued is returned. The queue is bounded as BoundedQueue says: past its first
    // kMergeAbove entries a finger's move takes the place of a move of the same finger queued just
    // before it; past kMost entries input is refused (each said once in the log until the next frame).
    Vec2 queueTouch(TouchPhase phase, int id, const Vec2& location);
    void queueKey(KeyCode code, bool pressed);
    void dispatchQueued();

    bool hasActiveTouch() const { return _activeTouch != nullptr; }
    // Forgets the touch in progress (nobody is told) and the queued input: for the director's reset.
    void reset();

  private:
    struct QueuedInput {
        bool isKey;
        TouchPhase phase;
        int id;
        Vec2 location;
        KeyCode code;
        bool pressed;
    };

    std::vector<EventListener*> listenersInDispatchOrder(bool touch) const;
    bool isLive(const EventListener* listener) const;
    void endTouch();
    void queue(const QueuedInput& input, int mergeKey);

    std::vector<EventListener*> _listeners;
    std::vector<EventListenerTouchOneByOne*> _claimers;
    BoundedQueue<QueuedInput> _queue;
    bool _saidQueueFull = false;
    Touch* _activeTouch = nullptr;
};

} // namespace engine
