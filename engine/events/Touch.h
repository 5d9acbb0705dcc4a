/*
 * Holds what handlers receive: a Touch that keeps its identity and path from began to end, and a
 * short-lived Event that carries the stop request back to the dispatcher.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger. Locations are world coordinates (origin bottom-left).
class Touch : public Ref {
  public:
    Touch() = default;
    void setTouchInfo(int id, const Vec2& location);
    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    // Zero after the first update, when both locations are equal; a move from (10, 10) to (13, 8)
    // gives (3, -2).
    Vec2 getDelta() const { return _location - _previousLocation; }

  private:
    friend class EventDispatcher;
    int _id = 0;
    bool _started = false;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

class Event {
  public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    // Only sets a flag: the dispatcher reads it after the handler returns.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

  private:
    Type _type;
    bool _stopped = false;
};

// Key codes the game listens for.
enum class KeyCode : int {
    NONE = 0,
    BACK = 6,
};

} // namespace engine
