/*
 * Supplies the pieces of the lift gesture: finding the tool under a finger, a one-shot hold timer,
 * tests that classify a move, and the shadow and hop animations. The functions keep no state of
 * their own; the timer and the hop live on the nodes, found again by key and by tag. A room arms
 * the timer, disarms it when the gesture turns into something else, and combines the tests itself.
 */
#include "toolkit/LiftGesture.h"

#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "toolkit/GameOther.h"

#include <cmath>

using namespace engine;

HeldTouch::~HeldTouch() {
    if (_touch)
        _touch->release();
}

HeldTouch& HeldTouch::operator=(Touch* touch) {
    // Retaining first makes it harmless to assign the touch already held.
    if (touch)
        touch->retain();
    if (_touch)
        _touch->release();
    _touch = touch;
    return *this;
}

namespace LiftGesture {
namespace {

constexpr const char* HOLD_TIMER = "decodeTouchTimer";
constexpr float SHADOW_BACK_SECONDS = 0.3f;
constexpr int HOP_TAG = 0x4009;

} // namespace

Node* findTool(Node* strip, const Vec2& location, const std::function<bool(Node*)>& take) {
    if (!strip)
        return nullptr;
    const auto& pages = strip->getChildren();
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        const auto& tools = (*page)->getChildren();
        for (auto tool = tools.rbegin(); tool != tools.rend(); ++tool) {
            if ((*tool)->getName() == "noclick")
                continue;
            // `take` is asked only about tools that are really hit, and a refusal moves the search
            // on to the tool beneath.
            if (GameOther::getIsClickNode(*tool, location) && take(*tool))
                return *tool;
        }
    }
    return nullptr;
}

Node* touchedTool(Node* strip, const Vec2& location) {
    return findTool(strip, location, [](Node*) { return true; });
}

void armHoldTimer(Node* room, std::function<void()> fired) {
    // Restarts the wait, so one timer at most is pending per room.
    disarmHoldTimer(room);
    room->schedule(
        [room, fired = std::move(fired)](float) {
            // Runs once: the timer is taken down before the call, which may arm it again.
            std::function<void()> call = fired;
            // Unscheduling may destroy this lambda and the `fired` it captured, which is why the
            // call goes through a local copy.
            room->unschedule(HOLD_TIMER);
            call();
        },
        HOLD_SECONDS, HOLD_TIMER);
}

void disarmHoldTimer(Node* room) {
    if (room->isScheduled(HOLD_TIMER))
        room->unschedule(HOLD_TIMER);
}

bool hasMovedBothWays(const Vec2& begin, const Vec2& location) {
    return location.x != begin.x && location.y != begin.y;
}

bool isFlickUp(const Vec2& begin, const Vec2& location) {
    // Both limits are strict: from (100, 100), a move to (140, 151) is a flick, but (150, 151) and
    // (140, 150) are not.
    return std::fabs(location.x - begin.x) < FLICK_UP && location.y > begin.y + FLICK_UP;
}

bool isTap(const Vec2& begin, const Vec2& location) {
    return std::fabs(location.x - begin.x) < TAP_RANGE && std::fabs(location.y - begin.y) < TAP_RANGE;
}

Node* shadowOf(Node* tool, bool visible) {
    // The frame has no shadow of its own, and a tool without a parent has no siblings to search.
    if (!tool || tool->getName() == FRAME || !tool->getParent())
        return nullptr;
    Node* shadow = tool->getParent()->getChildByName("_" + tool->getName());
    if (shadow)
        shadow->setVisible(visible);
    return shadow;
}

void afterFlyBack(Node* shadow, std::function<void()> show) {
    if (shadow)
        shadow->runAction(
            Sequence::create(DelayTime::create(SHADOW_BACK_SECONDS), CallFunc::create(std::move(show))));
}

void hop(Node* tool, std::function<void()> done) {
    Action* jump =
        Sequence::create(JumpTo::create(0.6f, tool->getPosition(), 10, 1), CallFunc::create(std::move(done)));
    // The tag sits on the whole sequence, which is how isHopping finds it; a room can use that to
    // ignore taps during a hop.
    jump->setTag(HOP_TAG);
    tool->runAction(jump);
}

bool isHopping(Node* tool) {
    return tool->getActionByTag(HOP_TAG) != nullptr;
}

} // namespace LiftGesture
