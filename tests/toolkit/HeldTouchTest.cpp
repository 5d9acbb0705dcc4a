// The touch a room reads after its handler has returned.
#include "engine/events/Touch.h"
#include "toolkit/LiftGesture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The dispatcher lets go of a touch when the finger lifts; the room's hold on it keeps it readable,
// and the next touch takes its place.
TEST(HeldTouch, OutlivesTheDispatchersReferenceUntilReplaced) {
    Touch* first = new Touch();
    first->setTouchInfo(1, Vec2(10, 20));
    HeldTouch held;
    held = first;
    EXPECT_EQ(first->getReferenceCount(), 2u);
    first->release(); // the dispatcher's end of the touch
    EXPECT_EQ(held->getLocation(), Vec2(10, 20));
    EXPECT_EQ(first->getReferenceCount(), 1u);

    Touch* second = new Touch();
    first->retain(); // watch the first one go
    held = second;
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(held.get(), second);
    first->release();
    second->release();
    held = second; // the same touch again keeps it
    EXPECT_EQ(held.get(), second);
}

} // namespace
