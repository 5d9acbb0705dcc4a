/*
 * Follows a stroke from touch to painted pixels: touches queue rectangles in _pendingRects, update
 * takes them off in batches and paints, and the end of a stroke drops its images. The early tests
 * look at the queued rectangles, the middle ones at ticks, image lifetime and the manager's place
 * in the scene. The last group makes extreme or very fast moves and checks that the queue stays
 * bounded while the picture comes out the same. Most tests call update themselves, so timing plays
 * no part except where the director is stepped.
 */
#include "PaintFixture.h"

#include "engine/director/Director.h"
#include "engine/image/PngCodec.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace {

// Compares bounds, centre and shape, so a strip with the right area but the wrong centre still
// fails.
bool sameRect(const DrawRect& a, const DrawRect& b) {
    return a.minX == b.minX && a.maxX == b.maxX && a.minY == b.minY && a.maxY == b.maxY &&
           a.centerX == b.centerX && a.centerY == b.centerY && a.isCircle == b.isCircle;
}

MATCHER_P(IsRect, expected, "") {
    return sameRect(arg, expected);
}

class StrokeManagerTest : public PaintFixture {
  protected:
    // Starts a stroke without any pictures, for tests that look at the queue alone. The draw type
    // and radius are set before the touch because they shape what gets queued.
    PaintProbe& stroke(DRAWTYPE type, int radius, bool isAuto, engine::Vec2 start) {
        PaintProbe& s = probe();
        s.setDrawType(type);
        s.setRadius(radius);
        s.setIsAuto(isAuto);
        s.onBeganTouch(start);
        // The touch has set the previous point that gap filling starts from; what it queued is
        // dropped, so later counts belong to the moves alone.
        s._pendingRects.clear();
        return s;
    }
    // A stroke with gap filling, radius 2, painting white onto a black picture.
    PaintProbe& strokeOnPicture(int width, int height, DRAWTYPE type, engine::Vec2 start) {
        writePicture("face.png", width, height, plainBytes(width, height, 0, 0, 0, 255));
        // Same size as the face, so the draw image has bytes for each pixel that can be painted.
        writePicture("white.png", width, height, plainBytes(width, height, 255, 255, 255, 255));
        PaintProbe& s = probe();
        s.addDrawImage(nullptr, "face.png", "white.png", "", type, 2, true);
        s.onBeganTouch(start);
        return s;
    }
};

TEST_F(StrokeManagerTest, CircleBoundsAreTruncatedTowardZero) {
    PaintProbe& s = stroke(DRAW_COPY, 30, false, {0, 0});
    s.onMovedTouch({10.7f, -3.2f}, true);
    ASSERT_EQ(s._pendingRects.size(), 1u);
    // 10.7 - 30 = -19.3 becomes -19 and -3.2 - 30 = -33.2 becomes -33; rounding down would give
    // -20 and -34. The centre's -3.2 becomes -3 in the same way.
    EXPECT_THAT(s._pendingRects[0], IsRect(DrawRect{-19, 40, -33, 26, 10, -3, true}));
}

TEST_F(StrokeManagerTest, WithoutGapFillingAMoveQueuesOnlyItsCircle) {
    PaintProbe& s = stroke(DRAW_COPY, 30, false, {10, 10});
    s.onMovedTouch({20.4f, 15.2f}, true);
    EXPECT_EQ(s._pendingRects.size(), 1u);
}

// The worked move: ten vertical strips from the previous point, one step short of the new one.
TEST_F(StrokeManagerTest, GapAlongXIsFilledWithVerticalStrips) {
    PaintProbe& s = stroke(DRAW_COPY, 30, true, {10, 10});
    // dx = 10.4 and dy = 5.2, so x leads with ten steps and y rises by 5.2 / 10.4 = 0.5 a step.
    s.onMovedTouch({20.4f, 15.2f}, true);
    ASSERT_EQ(s._pendingRects.size(), 11u);
    EXPECT_TRUE(s._pendingRects[0].isCircle);
    for (int i = 0; i < 10; ++i) {
        const float y = 10.0f + 0.5f * static_cast<float>(i);
        const int x = 10 + i;
        SCOPED_TRACE(i);
        // Copy strips reach 5 pixels to either side and so overlap, which does no harm: copying a
        // pixel twice gives the same result. The last strip is at x = 19 with y = 14.5, giving
        // rows -15 to 44 and centre y 14.
        EXPECT_THAT(s._pendingRects[1 + i],
                    IsRect(DrawRect{x - 5, x + 5, static_cast<int>(y - 30.0f), static_cast<int>(y + 30.0f), x,
                                    static_cast<int>(y), false}));
    }
}

TEST_F(StrokeManagerTest, BackwardGapStepsDownFromThePreviousPoint) {
    PaintProbe& s = stroke(DRAW_CLEAR, 4, true, {20, 20});
    s.onMovedTouch({17, 20}, true);
    ASSERT_EQ(s._pendingRects.size(), 4u);
    // Clear strips are one pixel wide, since an overlap would blend the same pixel again. They
    // stand at x = 20, 19 and 18; the circle queued first covers the end point 17.
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(s._pendingRects[1 + i], IsRect(DrawRect{20 - i, 20 - i, 16, 24, 20 - i, 20, false}));
}

// |dx| = |dy| steps along y with horizontal strips; cover strips are one pixel thick.
TEST_F(StrokeManagerTest, DiagonalGapStepsAlongY) {
    PaintProbe& s = stroke(DRAW_COVER, 4, true, {0, 0});
    s.onMovedTouch({3, 3}, true);
    ASSERT_EQ(s._pendingRects.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(s._pendingRects[1 + i], IsRect(DrawRect{i - 4, i + 4, i, i, i, i, false}));
}

TEST_F(StrokeManagerTest, MoveToTheSamePointQueuesOnlyItsCircle) {
    PaintProbe& s = stroke(DRAW_COPY, 30, true, {10, 10});
    // Both distances are 0, so there is no direction to step in and no slope to divide out.
    s.onMovedTouch({10, 10}, true);
    EXPECT_EQ(s._pendingRects.size(), 1u);
}

TEST_F(StrokeManagerTest, TicksTakeABoundedBatch) {
    struct Case {
        DRAWTYPE type;
        std::vector<std::size_t> leftAfterEachTick;
    };
    // Copy and clear take up to 100 rectangles a tick, cover up to 50. The last batch may be
    // smaller: 250 leaves 150, then 50, then 0.
    for (const Case& c : {Case{DRAW_COPY, {150, 50, 0}}, Case{DRAW_CLEAR, {150, 50, 0}},
                          Case{DRAW_COVER, {200, 150, 100, 50, 0}}}) {
        PaintProbe& s = stroke(c.type, 5, false, {0, 0});
        // decodePointVector queues one rectangle a call here, as gap filling is off.
        for (int n = 0; n < 250; ++n)
            s.decodePointVector({static_cast<float>(n), 0});
        std::vector<std::size_t> left;
        for (std::size_t tick = 0; tick < c.leftAfterEachTick.size(); ++tick) {
            s.update(0.05f);
            left.push_back(s._pendingRects.size());
        }
        EXPECT_EQ(left, c.leftAfterEachTick) << "type " << c.type;
    }
}

TEST_F(StrokeManagerTest, StrokesImagesAreDroppedOnTheFirstEmptyTickAfterTheEnd) {
    writePicture("face.png", 4, 4, plainBytes(4, 4, 0, 0, 0, 255));
    writePicture("white.png", 4, 4, plainBytes(4, 4, 255, 255, 255, 255));
    PaintProbe& s = probe();
    s.addDrawImage(nullptr, "face.png", "white.png", "", DRAW_COPY, 2, true);
    s.onBeganTouch({2, 2});
    engine::Image* draw = s.getDrawImage();
    // Ending marks the stroke as over, but its images must outlive the rectangles still queued.
    s.onEndTouch();
    s.update(0.05f);
    EXPECT_EQ(s._drawIcons.size(), 1u) << "the tick still had rectangles to paint";
    s.addDrawImage(nullptr, "face.png", "white.png", "", DRAW_COPY, 2, true);
    EXPECT_EQ(s.getDrawImage(), draw) << "a new stroke before the drop reuses the cached picture";
    // The queue is empty by now, so this tick drops the images. The addDrawImage just before did
    // not call that off; a new touch would have.
    s.update(0.05f);
    EXPECT_TRUE(s._drawIcons.empty());
    EXPECT_EQ(s.getDrawImage(), nullptr);
    EXPECT_EQ(s.getRangeImage(), nullptr);
    // The painted picture stays cached, as it holds the painting itself.
    EXPECT_EQ(s._initIcons.size(), 1u);
}

TEST_F(StrokeManagerTest, NewTouchWhileEndingKeepsTheStrokesImages) {
    writePicture("white.png", 4, 4, plainBytes(4, 4, 255, 255, 255, 255));
    PaintProbe& s = probe();
    s.addDrawImage(nullptr, "face.png", "white.png", "", DRAW_COPY, 2, true);
    s.onEndTouch();
    // The touch calls off the pending drop. The first tick below uses up its rectangle and the
    // second finds the queue empty, which is when the images would otherwise go.
    s.onBeganTouch({1, 1});
    s.update(0.05f);
    s.update(0.05f);
    EXPECT_EQ(s._drawIcons.size(), 1u);
}

TEST_F(StrokeManagerTest, OneManagerPerScene) {
    writePicture("face.png", 1, 1, {1, 1, 1, 1});
    // getInstance puts its manager into the running scene, so there has to be one first.
    runScene();
    engine::Director& director = engine::Director::getInstance();
    DrawImageManager* first = DrawImageManager::getInstance();
    EXPECT_EQ(DrawImageManager::getInstance(), first);
    EXPECT_EQ(first->getParent(), director.getRunningScene());
    EXPECT_EQ(first->getLocalZOrder(), 1000);
    first->getInitImageIcon("face.png");

    DrawImageManager::create();
    director.step(); // the release pool frees that one; the scene's manager keeps its slot
    EXPECT_EQ(DrawImageManager::getInstance(), first);

    // Other bytes in the file tell a new manager's cache from the old one's, which would still
    // hold 1s.
    writePicture("face.png", 1, 1, {2, 2, 2, 2});
    director.replaceScene(engine::Scene::create());
    director.step();
    DrawImageManager* next = DrawImageManager::getInstance();
    EXPECT_EQ(next->getParent(), director.getRunningScene());
    EXPECT_EQ(next->getInitImageIcon("face.png")->getData()[0], 2)
        << "a fresh manager loads the picture anew";
}

TEST_F(StrokeManagerTest, TicksEveryFiftiethOfASecondWhileOnStage) {
    runScene();
    engine::Director& director = engine::Director::getInstance();
    PaintProbe& s = probe();
    director.getRunningScene()->addChild(&s, 1000);
    s.setRadius(5);
    for (int n = 0; n < 250; ++n)
        s.decodePointVector({0, 0});
    // One frame is shorter than the 0.05 s between ticks, so nothing is taken yet.
    director.step(); // 1/60 s
    EXPECT_EQ(s._pendingRects.size(), 250u);
    for (int frame = 0; frame < 3; ++frame)
        director.step(); // 1/15 s
    // Four frames make about 0.067 s, enough for one tick of 100; seven make about 0.117 s, enough
    // for the second. Checking between the tick times keeps rounding in the summed frame times
    // from mattering.
    EXPECT_EQ(s._pendingRects.size(), 150u);
    for (int frame = 0; frame < 3; ++frame)
        director.step(); // 7/60 s
    EXPECT_EQ(s._pendingRects.size(), 50u);
    // The fixture's own reference keeps the surface alive, so its queue can still be read.
    s.removeFromParent();
    // Six frames are 0.1 s, time for two more ticks if they were still running.
    for (int frame = 0; frame < 6; ++frame)
        director.step();
    EXPECT_EQ(s._pendingRects.size(), 50u) << "off stage the ticks stop";
}

} // namespace

namespace {

// Ticks until the queue is empty; the painted picture's bytes.
std::vector<std::uint8_t> paintedPixels(PaintProbe& s) {
    // Ends because each tick takes rectangles off the queue. It stops before an empty tick, the
    // kind that drops the images of an ended stroke.
    while (!s._pendingRects.empty())
        s.update(0.05f);
    const engine::Image* painted = s.getInitImage();
    // A copy of the bytes, so results of different surfaces can be compared later.
    return {painted->getData(), painted->getData() + painted->getDataLen()};
}

// A finger jumping far off (a picture is at most kMaxPictureSide wide) or to a point that is not a
// number queues a bounded number of rectangles, at once.
TEST_F(StrokeManagerTest, AFarJumpQueuesABoundedNumberOfStrips) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Strips are one pixel step apart, so those near a picture grow with its greatest side and not
    // with the length of the move.
    const std::size_t bound = static_cast<std::size_t>(engine::kMaxPictureSide) + 1100;
    struct Case {
        engine::Vec2 to;
        std::size_t most;
    } cases[] = {
        {{2e6f, 560}, bound},  {{-2e6f, 560}, bound}, {{330, 2e6f}, bound}, {{330, -2e7f}, bound},
        {{1e30f, 560}, bound}, {{-3e38f, 1}, bound},  {{inf, 560}, 0},      {{330, nan}, 0},
    };
    // The targets cover both directions on both axes, then values far beyond the range of int,
    // which must be limited before they are converted. Infinity and NaN may queue nothing, not
    // even the circle.
    for (const Case& c : cases) {
        PaintProbe& s = stroke(DRAW_COPY, 30, true, {330, 560});
        s.onMovedTouch(c.to, true);
        ASSERT_LE(s._pendingRects.size(), c.most) << c.to.x << ", " << c.to.y;
        // And back: the previous point may be far off too.
        s._pendingRects.clear();
        s.onMovedTouch({330, 560}, true);
        ASSERT_LE(s._pendingRects.size(), bound) << "back from " << c.to.x << ", " << c.to.y;
    }
}

// Strips far off every picture are left out, and only those: the picture is painted as by a move from
// near its edge (as far as floats still hold the half pixel that rounds the step count).
TEST_F(StrokeManagerTest, AFarJumpPaintsWhatANearOneDoes) {
    auto paintFrom = [&](float x) {
        PaintProbe& s = strokeOnPicture(40, 6, DRAW_COPY, {x, 3});
        // Drops the starting circle, so the result comes from the move alone.
        s._pendingRects.clear();
        s.onMovedTouch({25, 3}, true);
        return paintedPixels(s);
    };
    const std::vector<std::uint8_t> near = paintFrom(-20);
    // The black picture already has 40 * 6 bytes of 255, its alphas, so only a higher count proves
    // that colour was painted.
    EXPECT_GT(std::count(near.begin(), near.end(), 255), 40 * 6) << "the near move paints";
    EXPECT_TRUE(paintFrom(-2e6f) == near);
    // At 4e6 neighbouring floats are 0.25 apart, so half a pixel can still be held.
    EXPECT_TRUE(paintFrom(-4e6f) == near);
}

// Moves faster than the ticks can paint never grow the queue past its limit; what is painted early
// is what the ticks would have painted.
TEST_F(StrokeManagerTest, TheQueueStaysWithinItsLimitAndPaintsTheSame) {
    auto paint = [&](bool tickBetweenMoves) {
        // Clear blends on each pass, so the result depends on how often a pixel is covered, which
        // copy would hide.
        PaintProbe& s = strokeOnPicture(6000, 4, DRAW_CLEAR, {0, 2});
        std::size_t most = 0;
        for (int move = 0; move < 24; ++move) {
            // Each move crosses the full width and makes 5999 strips and a circle; 24 of them come
            // to 144000 rectangles, all of which would pile up if none were painted early.
            s.onMovedTouch({move % 2 ? 0.0f : 5999.0f, 2}, true);
            most = std::max(most, s._pendingRects.size());
            // With ticks the queue is emptied after each move; without them the rest waits for
            // paintedPixels.
            while (tickBetweenMoves && !s._pendingRects.empty())
                s.update(0.05f);
        }
        EXPECT_LE(most, DrawImageManager::kMaxQueuedRects);
        return paintedPixels(s);
    };
    EXPECT_TRUE(paint(false) == paint(true));
}

} // namespace
