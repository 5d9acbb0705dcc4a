#pragma once

#include "engine/base/Ref.h"
#include "engine/events/Touch.h"

#include <functional>

namespace engine {

class Node;

class EventListener : public Ref {
  public:
    Node* getAssociatedNode() const { return _node; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isPaused() const { return _paused; }

  protected:
    friend class EventDispatcher;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
};

// One touch at a time. A listener whose began returns true claims the touch and gets its moves and
// its end or cancel; with swallowing on, the began goes no further down.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    friend class EventDispatcher;
    bool _swallowTouches = false;
    bool _claimed = false;
};

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

} // namespace engine
