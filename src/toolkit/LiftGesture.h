#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class Node;
class Touch;
} // namespace engine

// The touch a room reads after its touch handler has returned (the hold timer reads it 0.1 seconds
// later): held with a reference of its own, so it outlives the dispatcher's.
class HeldTouch {
  public:
    HeldTouch() = default;
    HeldTouch(const HeldTouch&) = delete;
    HeldTouch& operator=(const HeldTouch&) = delete;
    ~HeldTouch();

    HeldTouch& operator=(engine::Touch* touch);
    engine::Touch* get() const { return _touch; }
    engine::Touch* operator->() const { return _touch; }
    explicit operator bool() const { return _touch != nullptr; }

  private:
    engine::Touch* _touch = nullptr;
};

// The lift gesture the rooms with page strips share: a tool under the finger is lifted by holding it
// still for 0.1 seconds or by flicking it straight up; any other move swipes the pages, and a release
// close to where the finger went down is a tap.
namespace LiftGesture {

constexpr float HOLD_SECONDS = 0.1f;
constexpr float FLICK_UP = 50.0f;
constexpr float TAP_RANGE = 20.0f;
// The frame around the pages: touching it only swipes.
constexpr const char* FRAME = "biankuang1";

// The topmost tool under `location`: the pages of the strip from the last to the first, each page's
// children from the last to the first, skipping those named "noclick".
engine::Node* touchedTool(engine::Node* strip, const engine::Vec2& location);
// Every tool under `location` in that order until `take` accepts one; that one, or null.
engine::Node* findTool(engine::Node* strip, const engine::Vec2& location,
                       const std::function<bool(engine::Node*)>& take);

// (Re)arms the hold timer on `room`; `fired` runs once, HOLD_SECONDS later, unless disarmed.
void armHoldTimer(engine::Node* room, std::function<void()> fired);
void disarmHoldTimer(engine::Node* room);

// The finger has left its touch-down point in both axes (a purely sideways or upright move has not).
bool hasMovedBothWays(const engine::Vec2& begin, const engine::Vec2& location);
// Straight up by more than FLICK_UP while staying less than FLICK_UP sideways.
bool isFlickUp(const engine::Vec2& begin, const engine::Vec2& location);
bool isTap(const engine::Vec2& begin, const engine::Vec2& location);

// The tool's shadow, its sibling named "_" + its name, shown or hidden; null when it has none.
engine::Node* shadowOf(engine::Node* tool, bool visible);
// Runs `show` on the shadow once the dragged copy has flown back (0.3 seconds); nothing without one.
void afterFlyBack(engine::Node* shadow, std::function<void()> show);
// The hop of a tapped tool: a jump in place, 0.6 seconds, 10 high; `done` runs after it.
void hop(engine::Node* tool, std::function<void()> done);
bool isHopping(engine::Node* tool);

} // namespace LiftGesture
