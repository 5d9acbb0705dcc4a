// The shared page strip's snap, fed positions a swipe should never leave it at.
#include "toolkit/PageStrip.h"
#include "tests/engine/EngineTestSupport.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

struct OddPosition {
    const char* name;
    float x;
    int pageIndex;
    float restsAt;
};

class PageStripSnap : public enginetest::EngineTest, public ::testing::WithParamInterface<OddPosition> {};

// A strip at a position that is not a number goes back to the page it was on; far out past either
// end it springs back to that end. Either way the page index is kept and the strip ends at a page.
TEST_P(PageStripSnap, KeepsThePageAndEndsOnAPage) {
    const OddPosition& c = GetParam();
    Scene* scene = runNewScene();
    Node* strip = Node::create();
    scene->addChild(strip);
    strip->setPosition(c.x, 20);
    EXPECT_EQ(PageStrip::snap(strip, 11, c.pageIndex, false), c.pageIndex);
    steps(30);
    EXPECT_EQ(strip->getPositionX(), c.restsAt);
    EXPECT_EQ(strip->getPositionY(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PageStripSnap,
    ::testing::Values(OddPosition{"not_a_number", std::numeric_limits<float>::quiet_NaN(), 3, -2304},
                      OddPosition{"plus_infinity", std::numeric_limits<float>::infinity(), 2, 0},
                      OddPosition{"minus_infinity", -std::numeric_limits<float>::infinity(), 4, -7680},
                      OddPosition{"far_right", 3e38f, 0, 0}, OddPosition{"far_left", -3e38f, 10, -7680}),
    [](const ::testing::TestParamInfo<OddPosition>& info) { return std::string(info.param.name); });

// A swipe follows the finger up to a page past either end; a step that is not a number is dropped.
TEST(PageStripSwipe, StaysWithinAPagePastEitherEnd) {
    Node* strip = Node::create();
    strip->retain();
    PageStrip::swipe(strip, 5, -100, 0.5f);
    EXPECT_EQ(strip->getPositionX(), -200);
    PageStrip::swipe(strip, 5, 3e38f, 1.0f);
    EXPECT_EQ(strip->getPositionX(), 768);
    PageStrip::swipe(strip, 5, -3e38f, 1.0f);
    EXPECT_EQ(strip->getPositionX(), -3840);
    PageStrip::swipe(strip, 5, std::numeric_limits<float>::infinity(), 1.0f);
    PageStrip::swipe(strip, 5, std::numeric_limits<float>::quiet_NaN(), 1.0f);
    EXPECT_EQ(strip->getPositionX(), -3840);
    strip->release();
}

} // namespace
