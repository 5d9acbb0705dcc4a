/*
 * Drives a table view through scripted touches, frames and offset changes, then compares its
 * offset, its shown cells and the taps it reports with worked-out values. A data source that is
 * also the delegate supplies entry lengths and coloured cells and records taps, and the fixture
 * places the table in a running scene. Touches go through the director's event dispatcher and
 * tests step frames by hand, so the order of touches and frames decides whether a drag ends in a
 * flick. The last tests check clipping: what is drawn inside it and how clips nest.
 */
#include "engine/ui/TableView.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/image/Image.h"
#include "tests/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::framesFor;
using enginetest::near;

namespace {

// Entries of the given lengths along the table's axis; each cell shows a coloured box the size of the
// cell, so a draw shows which cells are in the container.
class Source : public TableViewDataSource, public TableViewDelegate {
  public:
    std::vector<float> lengths;
    float breadth = 200;
    bool horizontal = false;
    std::vector<long> taps;
    int asked = 0;

    Size tableCellSizeForIndex(TableView*, long idx) override {
        return horizontal ? Size(lengths[idx], breadth) : Size(breadth, lengths[idx]);
    }
    TableViewCell* tableCellAtIndex(TableView* table, long idx) override {
        ++asked;
        // A recycled cell already has its box, so the child is added only to a new cell; both
        // kinds are then resized, since a recycled cell may come from an entry of another length.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(LayerColor::create({255, 0, 0, 255}, 1, 1));
        }
        Size size = tableCellSizeForIndex(table, idx);
        cell->setContentSize(size);
        cell->getChildren()[0]->setContentSize(size);
        return cell;
    }
    long numberOfCellsInTableView(TableView*) override { return static_cast<long>(lengths.size()); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { taps.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override {}
    void scrollViewDidZoom(ScrollView*) override {}
};

// A view 200 × 300 at (100, 100) over ten entries of 100: content 1000 long.
class TableViewTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = enginetest::RecordingView::create({768, 1024});
        director().setOpenGLView(view);
        scene = runNewScene();
        source.lengths.assign(10, 100);
    }
    TableView* makeTable(bool horizontal) {
        // Set before the table is created, so any size it asks for has the entry's length along
        // the right axis and the view's full breadth across it.
        source.horizontal = horizontal;
        source.breadth = horizontal ? 300 : 200;
        table = TableView::create(&source, {200, 300});
        table->setDirection(horizontal ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
        table->setDelegate(&source);
        table->setPosition(100, 100);
        scene->addChild(table);
        return table;
    }
    void touch(TouchPhase phase, Vec2 at) { director().getEventDispatcher().dispatchTouch(phase, 1, at); }
    // Down at `from`, then moves in `steps` equal steps of one frame each to `to`.
    void drag(Vec2 from, Vec2 to, int steps = 1) {
        touch(TouchPhase::Began, from);
        // The finger stays down at the end, so the caller sends Ended or Cancelled. From x 250 to
        // 190 in 3 steps, the moves land on 230, 210 and 190.
        for (int i = 1; i <= steps; ++i) {
            touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
            this->steps(1);
        }
    }
    std::vector<long> shownIndices() const {
        std::vector<long> indices;
        for (TableViewCell* cell : table->getShownCells())
            indices.push_back(cell->getIdx());
        return indices;
    }

    enginetest::RecordingView* view = nullptr;
    Scene* scene = nullptr;
    Source source;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, ContentOffsetsRunFromViewMinusContentToZero) {
    struct Case {
        bool horizontal;
        std::vector<float> lengths;
        Vec2 smallest;
    };
    // The smallest offset is view minus content along the axis, and not above 0: two entries of 50
    // make 100, which is raised to the view's 300, so 300 - 300 = 0.
    const Case cases[] = {
        {false, std::vector<float>(10, 100), {0, 300 - 1000}},
        {true, std::vector<float>(10, 100), {200 - 1000, 0}},
        {false, {50, 50}, {0, 0}}, // shorter than the view: made as long as the view
        {true, {120, 130}, {200 - 250, 0}},
    };
    for (const Case& c : cases) {
        source.lengths = c.lengths;
        makeTable(c.horizontal);
        EXPECT_TRUE(near(table->minContainerOffset(), c.smallest)) << c.horizontal;
        EXPECT_TRUE(near(table->maxContainerOffset(), {0, 0}));
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, AVerticalTableIsFilledTopDownAndShowsItsFirstEntries) {
    makeTable(false);
    // Entry 0 lies at the content's top, y 900 to 1000, so the table must start at its smallest
    // offset to show it: 900 - 700 = 200 and 1000 - 700 = 300, the view's top third.
    EXPECT_TRUE(near(table->getContentOffset(), {0, -700}));
    EXPECT_EQ(shownIndices(), (std::vector<long>{0, 1, 2}));
    // Entry 0's top edge is the view's top edge.
    EXPECT_TRUE(near(table->cellAtIndex(0)->convertToWorldSpace({0, 100}), {100, 400}));
    // Entry 3 spans content y 600 to 700, which is -100 to 0 in the view; touching the edge is not
    // enough to get a cell.
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    table->setContentOffset({0, 0});
    EXPECT_EQ(shownIndices(), (std::vector<long>{7, 8, 9}));
}

TEST_F(TableViewTest, TheContentFollowsTheFingerAlongItsAxisOnly) {
    struct Case {
        const char* name;
        bool horizontal;
        Vec2 move;
        Vec2 expected; // offset change
    };
    // Movement across the axis is dropped, and a move of 6 is too short to start a scroll, while
    // one of 80 counts in full. The first case starts at the end, so its -80 becomes -40.
    const Case cases[] = {
        {"PastTheEndAtHalfRate", false, {30, -80}, {0, -40}}, // the first entries shown: nothing above
        {"VerticalDown", false, {30, 80}, {0, 80}},
        {"HorizontalLeft", true, {-80, 40}, {-80, 0}},
        {"BelowTheThreshold", false, {0, 6}, {0, 0}},
    };
    for (const Case& c : cases) {
        makeTable(c.horizontal);
        Vec2 start = table->getContentOffset();
        drag({200, 250}, Vec2(200, 250) + c.move);
        EXPECT_TRUE(near(table->getContentOffset() - start, c.expected)) << c.name;
        touch(TouchPhase::Cancelled, {0, 0});
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ContentDraggedPastAnEndBouncesBack) {
    makeTable(true); // offset 0: the first entries, nothing further left
    drag({150, 200}, {250, 200});
    EXPECT_TRUE(near(table->getContentOffset(), {50, 0})); // half the finger's travel past the end
    touch(TouchPhase::Ended, {250, 200});
    EXPECT_TRUE(table->isScrolling());
    EXPECT_GT(table->getContainer()->getNumberOfRunningActions(), 0u);
    // The return is an action on the container, so it takes stepped frames, and the table counts
    // as scrolling until it ends.
    steps(framesFor(ScrollView::kBounceDuration));
    EXPECT_TRUE(near(table->getContentOffset(), {0, 0}));
    EXPECT_FALSE(table->isScrolling());
}

TEST_F(TableViewTest, AFlickDeceleratesAndStopsInRange) {
    makeTable(true);
    table->setContentOffset({-400, 0});
    drag({250, 200}, {190, 200}, 3); // 20 units a frame: 1200 units a second
    float atRelease = table->getContentOffset().x;
    touch(TouchPhase::Ended, {190, 200});
    std::vector<float> travel;
    float last = atRelease;
    for (int i = 0; i < 5; ++i) {
        steps(1);
        travel.push_back(last - table->getContentOffset().x);
        last = table->getContentOffset().x;
    }
    for (std::size_t i = 1; i < travel.size(); ++i)
        EXPECT_LT(travel[i], travel[i - 1]) << "slower every frame";
    EXPECT_GT(travel[0], 0.0f);
    steps(120);
    EXPECT_FALSE(table->isScrolling());
    float end = table->getContentOffset().x;
    EXPECT_LT(end, atRelease - 100);
    EXPECT_GE(end, table->minContainerOffset().x);
}

TEST_F(TableViewTest, AFingerHeldStillBeforeLiftingThrowsNothing) {
    makeTable(true);
    table->setContentOffset({-400, 0});
    drag({250, 200}, {190, 200}, 3);
    // No moves arrive for just over the held-still time, so the same drag that throws the content
    // in the flick test leaves no speed at release.
    steps(framesFor(ScrollView::kHeldStillTime) + 1);
    float atRelease = table->getContentOffset().x;
    touch(TouchPhase::Ended, {190, 200});
    steps(10);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, atRelease);
}

TEST_F(TableViewTest, AFlickIntoAnEndBouncesBackToIt) {
    makeTable(true);
    // The drag covers 60 with only 50 left, so the throw starts at or near the end and must settle
    // exactly on -800.
    table->setContentOffset({-750, 0}); // 50 before the far end
    drag({250, 200}, {190, 200}, 3);
    touch(TouchPhase::Ended, {190, 200});
    steps(60);
    EXPECT_TRUE(near(table->getContentOffset(), table->minContainerOffset()));
}

TEST_F(TableViewTest, AnAnimatedOffsetSlidesTheContainerWithAnAction) {
    makeTable(false);
    table->setContentOffsetInDuration({0, 0}, 0.5f);
    EXPECT_TRUE(table->getContainer()->getActionByTag(ScrollView::kSlideActionTag));
    steps(framesFor(0.25));
    Vec2 halfway = table->getContentOffset();
    EXPECT_GT(halfway.y, -700.0f);
    EXPECT_LT(halfway.y, 0.0f);
    // Taking the difference keeps the total at exactly framesFor(0.5) frames, even if the two
    // halves round differently.
    steps(framesFor(0.5) - framesFor(0.25));
    EXPECT_TRUE(near(table->getContentOffset(), {0, 0}));
    EXPECT_EQ(table->getContainer()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shownIndices(), (std::vector<long>{7, 8, 9}));
}

TEST_F(TableViewTest, ReloadAsksForTheCountAndTheCellsInViewAgain) {
    makeTable(true);
    EXPECT_EQ(shownIndices(), (std::vector<long>{0, 1}));
    source.lengths = {50, 50, 50, 50, 50};
    table->reloadData();
    // Four entries of 50 fill the 200 wide view, and entry 4 would start at 200, on the edge, so
    // it gets no cell.
    EXPECT_EQ(shownIndices(), (std::vector<long>{0, 1, 2, 3}));
    EXPECT_TRUE(near(table->cellAtIndex(3)->getPosition(), {150, 0}));
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
    source.lengths.clear();
    table->reloadData();
    EXPECT_TRUE(shownIndices().empty());
    EXPECT_TRUE(table->getContainer()->getChildren().empty());
}

TEST_F(TableViewTest, ScrollingRecyclesCellsAndKeepsOnlyThoseInView) {
    makeTable(true);
    for (float x = 0; x >= -800; x -= 25) {
        table->setContentOffset({x, 0});
        long first = static_cast<long>(-x / 100);
        // Adding 199 rather than 200 leaves out an entry that only touches the right edge: at
        // offset 0 it gives 1, at -25 it gives 224 / 100 = 2.
        long last = static_cast<long>((-x + 199) / 100);
        std::vector<long> expected;
        for (long i = first; i <= std::min(last, 9L); ++i)
            expected.push_back(i);
        ASSERT_EQ(shownIndices(), expected) << "offset " << x;
        ASSERT_EQ(table->getContainer()->getChildrenCount(), expected.size());
    }
    // Asking afresh at each of the 33 offsets would take 90 requests: 2 cells at the 9 multiples
    // of 100 and 3 at the other 24.
    EXPECT_LT(source.asked, 30); // cells only for what came into view
}

TEST_F(TableViewTest, ATapReachesTheCellUnderTheFingerOnly) {
    makeTable(false); // entries 0, 1, 2 from the top: entry 1 spans world y 200..300
    struct Case {
        const char* name;
        Vec2 down;
        Vec2 up;
        std::vector<long> taps;
    };
    // A press that wanders 2 units still taps, but one that moves 30 scrolls the content instead.
    // A tap also needs the lift inside the view: x 50 is left of the table's edge at 100.
    const Case cases[] = {
        {"OnEntry1", {150, 250}, {152, 252}, {1}},
        {"OnEntry0", {150, 390}, {150, 390}, {0}},
        {"LiftedOutsideTheView", {150, 250}, {150, 250}, {}}, // released at (50, 250) below
        {"OutsideTheView", {150, 450}, {150, 450}, {}},       // where entry -1 would be: nothing there
        {"BelowTheView", {150, 50}, {150, 50}, {}},           // entry 3 would be here were it not clipped
        {"ContentMoved", {150, 250}, {150, 280}, {}},
    };
    for (const Case& c : cases) {
        source.taps.clear();
        touch(TouchPhase::Began, c.down);
        touch(TouchPhase::Moved, c.up);
        touch(TouchPhase::Ended, c.name == std::string("LiftedOutsideTheView") ? Vec2(50, 250) : c.up);
        EXPECT_EQ(source.taps, c.taps) << c.name;
        table->setContentOffset(table->minContainerOffset());
    }
}

TEST_F(TableViewTest, AHiddenTableOrAncestorRefusesTouches) {
    Node* holder = Node::create();
    scene->addChild(holder);
    makeTable(false);
    table->removeFromParent();
    holder->addChild(table);
    // A listener beneath the table hears what the table refuses.
    int beneath = 0;
    Node* under = Node::create();
    scene->addChild(under, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning false leaves the touch unclaimed, so each press counts once and the listener hears
    // no more of it.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++beneath;
        return false;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, under);

    struct Case {
        const char* name;
        bool tableVisible;
        bool holderVisible;
        int beneath;
    };
    // A visible table claims the press, so nothing beneath hears it and entry 1 is tapped. Hiding
    // only the holder leaves the table's own flag true, so its ancestors must be looked at too.
    const Case cases[] = {
        {"Visible", true, true, 0}, {"TableHidden", false, true, 1}, {"AncestorHidden", true, false, 1}};
    for (const Case& c : cases) {
        beneath = 0;
        source.taps.clear();
        table->setVisible(c.tableVisible);
        holder->setVisible(c.holderVisible);
        touch(TouchPhase::Began, {150, 250});
        touch(TouchPhase::Ended, {150, 250});
        EXPECT_EQ(beneath, c.beneath) << c.name;
        EXPECT_EQ(source.taps.size(), c.beneath ? 0u : 1u) << c.name;
    }
}

// Records each draw with the clip in force.
class ClipRecordingRenderer : public Renderer {
  public:
    struct Draw {
        Vec2 origin;
        bool clipped;
        Rect clip;
    };
    void drawTexture(const Texture2D&, const AffineTransform&, const Size&, const Color4B&, bool, bool,
                     BlendMode) override {}
    void drawSolidRect(const AffineTransform& t, const Size&, const Color4B&) override {
        // The clip is copied at the moment of the draw, since it is popped again by the end of the
        // visit.
        draws.push_back({t.apply({0, 0}), isClipping(), getClip()});
    }
    std::vector<Draw> draws;
};

TEST_F(TableViewTest, OnlyCellsInViewAreDrawnAndInsideTheViewsClip) {
    makeTable(false);
    table->setContentOffset({0, -650}); // entries 0 to 3, 0 and 3 cut by the edges
    ClipRecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    // Each cell shows one solid box, so four draws mean four cells; the other six entries draw
    // nothing.
    ASSERT_EQ(renderer.draws.size(), 4u);
    for (const auto& draw : renderer.draws) {
        EXPECT_TRUE(draw.clipped);
        EXPECT_EQ(draw.clip, Rect(100, 100, 200, 300));
    }
    // The table has to pop what it pushed, or later nodes would be clipped to it.
    EXPECT_FALSE(renderer.isClipping());
}

TEST(RendererClip, ClipsNestByIntersectingAndOffscreenPicturesStartUnclipped) {
    NullRenderer renderer;
    EXPECT_FALSE(renderer.isClipping());
    renderer.pushClip({0, 0, 100, 100});
    renderer.pushClip({50, -20, 100, 60});
    // x runs from 50 to 100 and y from 0 to 40, the part both clips share.
    EXPECT_EQ(renderer.getClip(), Rect(50, 0, 50, 40));
    renderer.pushClip({200, 200, 10, 10}); // apart: clips everything
    EXPECT_EQ(renderer.getClip().size, Size(0, 0));
    renderer.popClip();
    renderer.beginOffscreen(8, 8);
    EXPECT_FALSE(renderer.isClipping());
    renderer.pushClip({1, 1, 2, 2});
    Image picture;
    renderer.endOffscreen(picture); // its clips go with it
    EXPECT_EQ(renderer.getClip(), Rect(50, 0, 50, 40));
    renderer.popClip();
    renderer.popClip();
    renderer.popClip(); // one too many: ignored
    EXPECT_FALSE(renderer.isClipping());
}

} // namespace
