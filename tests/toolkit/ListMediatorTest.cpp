/*
 * Drives the scrolling list of icons, the room lists built from it and the side panel that carries
 * them, by sending touches through the dispatcher and stepping frames. Probe icons write each call
 * they get into a shared journal, so a test can compare the exact order of pull, drag, drop, click
 * and deletion. A touch either scrolls the list, pulls an entry out of it or ends as a tap, and
 * the move tables fix the limits between these. Ownership matters throughout: icons arrive with a
 * reference the list takes over, and they must go when the list goes. Each test empties the
 * journal and the icon records that GameData keeps.
 */
#include "toolkit/ListMediator.h"
#include "app/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/layout/TempAssets.h"
#include "toolkit/GameListIconMediator.h"
#include "toolkit/RoomList.h"
#include "toolkit/SidePanel.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace engine;
using enginetest::framesFor;
using enginetest::journal;
using enginetest::near;

namespace {

// An entry of a given size that writes what the list tells it into the journal.
class ProbeIcon : public ListIconMediator {
  public:
    // With the reference the list takes over, as initSprite gives it.
    static ProbeIcon* create(const std::string& name, const Size& size) {
        // The pool holds one reference and the retain adds the one the list will own. Without the
        // second, the icon would be lost as soon as its cell and the pool let go of it.
        auto* icon = createAutoreleased<ProbeIcon>();
        icon->setName(name);
        icon->setContentSize(size);
        icon->retain();
        return icon;
    }
    // Deletion is journalled too, so tests can prove that an icon was really freed.
    ~ProbeIcon() override { journal().push_back("delete " + _name); }
    void onBeginTouch(Touch*) override { journal().push_back("pull " + _name); }
    void onMoveTouch(Touch*) override { journal().push_back("drag " + _name); }
    void onEndTouch(Touch*) override { journal().push_back("drop " + _name); }
    void onClick() override {
        // Written before the hook runs, because a hook may take away the list and with it this
        // icon.
        journal().push_back("click " + _name);
        if (whenClicked)
            whenClicked();
    }
    // Left empty except where a test wants a click to have a consequence.
    std::function<void()> whenClicked;
};

// A list of 200 × 300 at (100, 100) over entries of 100: vertical shows entries 0, 1, 2 from the top.
class ListMediatorTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Icons freed while an earlier test was being torn down have written their deletions here,
        // and these must not count for this test.
        journal().clear();
        scene = runNewScene();
    }
    void TearDown() override {
        // Empties the lists of icons and badges in GameData before the engine teardown ends the
        // nodes they point to.
        RoomList::forgetShownIcons();
        EngineTest::TearDown();
    }
    // Replaces the list pointer without removing an earlier list from the scene; the table tests
    // do that themselves. With the default ten entries of 100 the content is 1000 long, so the
    // lowest offset is 300 - 1000 = -700 when vertical and 200 - 1000 = -800 when horizontal.
    ListMediator* makeList(bool vertical, bool pullOut, int count = 10, float iconLength = 100) {
        std::vector<ListIconMediator*> icons;
        for (int i = 0; i < count; ++i)
            icons.push_back(ProbeIcon::create("icon" + std::to_string(i), {iconLength, iconLength}));
        list = ListMediator::create();
        list->setListView(icons, vertical, {200, 300}, pullOut);
        list->setPosition(100, 100);
        scene->addChild(list);
        return list;
    }
    // Uses finger id 1 throughout, so Began, Moved and Ended belong to one touch.
    void touch(TouchPhase phase, Vec2 at) { director().getEventDispatcher().dispatchTouch(phase, 1, at); }
    // Returns the lines written since the last call and empties the journal, so each expectation
    // covers only its own stretch of events.
    std::vector<std::string> heard() {
        std::vector<std::string> lines = journal();
        journal().clear();
        return lines;
    }

    Scene* scene = nullptr;
    // The list made last. The scene keeps it alive, so the pointer is stale once the list has been
    // removed and a frame has run.
    ListMediator* list = nullptr;
};

TEST_F(ListMediatorTest, CellsAreAtLeast100AlongTheListAndAsBroadAsTheList) {
    struct Case {
        bool vertical;
        float iconLength;
        // Along the list a cell is as long as the icon but no less than 100; across it, it takes
        // the list's full extent. Icons of 60 and 130 in a horizontal list give 100 × 300 and 130
        // × 300.
        Size cell;
    };
    const Case cases[] = {
        {true, 60, {200, 100}}, {true, 130, {200, 130}}, {false, 60, {100, 300}}, {false, 130, {130, 300}}};
    for (const Case& c : cases) {
        makeList(c.vertical, false, 3, c.iconLength);
        EXPECT_EQ(list->tableCellSizeForIndex(list->_tableView, 1), c.cell)
            << c.vertical << " " << c.iconLength;
        TableViewCell* cell = list->_tableView->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getContentSize(), c.cell);
        // The icon is centred in its cell, at (65, 150) for a cell of 130 × 300.
        EXPECT_TRUE(near(list->_icons[0]->getPosition(), {c.cell.width * 0.5f, c.cell.height * 0.5f}));
        list->removeFromParent();
    }
}

TEST_F(ListMediatorTest, ASidewaysOrUpwardMovePullsAnEntryOutInsteadOfScrolling) {
    struct Case {
        const char* name;
        bool vertical;
        Vec2 move;
        // In a horizontal list a pull needs less than 50 sideways, to either side, and more than
        // 10 up. In a vertical one it needs more than 50 sideways and less than 50 up or down. The
        // limits themselves do not pull, as the cases with exactly 50 and 10 show.
        bool pulls;
    };
    const Case cases[] = {
        {"Horizontal49SidewaysAnd11Up", false, {49, 11}, true},
        {"Horizontal49LeftAnd11Up", false, {-49, 11}, true},
        {"Horizontal50Sideways", false, {50, 11}, false},
        {"Horizontal10Up", false, {20, 10}, false},
        {"Vertical51SidewaysAnd49Up", true, {51, 49}, true},
        {"Vertical51SidewaysAnd49Down", true, {-51, -49}, true},
        {"Vertical50Sideways", true, {50, 49}, false},
        {"Vertical51SidewaysAnd50Up", true, {51, 50}, false},
    };
    for (const Case& c : cases) {
        makeList(c.vertical, true);
        Vec2 offset = list->_tableView->getContentOffset();
        // Local to the list this is (150, 150), which is 150 from the left and also 150 from the
        // top, so both directions find entry 1.
        Vec2 down(250, 250); // entry 1 of either list
        touch(TouchPhase::Began, down);
        touch(TouchPhase::Moved, down + c.move);
        EXPECT_EQ(list->_tableView->_isPulling, c.pulls) << c.name;
        if (c.pulls) {
            // One move both starts the pull and counts as its first drag.
            EXPECT_EQ(heard(), (std::vector<std::string>{"pull icon1", "drag icon1"})) << c.name;
            EXPECT_TRUE(near(list->_tableView->getContentOffset(), offset)) << c.name << ": no scrolling";
        } else {
            EXPECT_TRUE(heard().empty()) << c.name;
            EXPECT_FALSE(near(list->_tableView->getContentOffset(), offset)) << c.name << ": scrolls";
        }
        touch(TouchPhase::Ended, down + c.move);
        // Discards whatever the lift wrote, so that the next case can expect an empty journal.
        heard();
        list->removeFromParent();
    }
}

TEST_F(ListMediatorTest, WithoutPullingOutTheSameMoveScrolls) {
    makeList(true, false);
    Vec2 offset = list->_tableView->getContentOffset();
    touch(TouchPhase::Began, {150, 250});
    // Moves by (51, 49), which would pull an entry out if that were allowed. Here just the 49
    // along the list takes effect.
    touch(TouchPhase::Moved, {201, 299});
    EXPECT_FALSE(list->_tableView->_isPulling);
    EXPECT_TRUE(near(list->_tableView->getContentOffset() - offset, {0, 49}));
}

TEST_F(ListMediatorTest, WithTouchMovesOffDraggingNeitherScrollsNorPulls) {
    makeList(true, true);
    list->_tableView->_isTouchMoveEnabled = false;
    Vec2 offset = list->_tableView->getContentOffset();
    touch(TouchPhase::Began, {150, 250});
    // Tries a scroll up, a sideways move that would otherwise pull, and a scroll down.
    for (Vec2 to : {Vec2(150, 330), Vec2(220, 260), Vec2(150, 200)})
        touch(TouchPhase::Moved, to);
    EXPECT_FALSE(list->_tableView->_isPulling);
    EXPECT_TRUE(near(list->_tableView->getContentOffset(), offset));
    touch(TouchPhase::Ended, {150, 200});
    EXPECT_EQ(heard(), (std::vector<std::string>{"click icon1"})) << "the content never moved: a tap";
}

TEST_F(ListMediatorTest, APullThatEndsOverTheListIsAlsoATap) {
    struct Case {
        const char* name;
        Vec2 liftAt;
        // The lift over the list is at 20 below its top, where entry 0 lies, yet the click goes to
        // icon1, the entry that was pulled.
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"OverTheList", {230, 380}, {"pull icon1", "drag icon1", "drop icon1", "click icon1"}},
        {"OffTheList", {420, 260}, {"pull icon1", "drag icon1", "drag icon1", "drop icon1"}},
    };
    for (const Case& c : cases) {
        makeList(true, true);
        touch(TouchPhase::Began, {150, 250});
        touch(TouchPhase::Moved, {230, 260});
        // The list's right edge is at 100 + 200 = 300. The finger is first moved beyond it, which
        // accounts for the second drag line in that case.
        if (c.liftAt.x > 300)
            touch(TouchPhase::Moved, c.liftAt);
        touch(TouchPhase::Ended, c.liftAt);
        EXPECT_EQ(heard(), c.heard) << c.name;
        EXPECT_FALSE(list->_tableView->_isPulling);
        list->removeFromParent();
    }
}

TEST_F(ListMediatorTest, ACancelledPullLeavesTheNextTouchClean) {
    makeList(true, true);
    touch(TouchPhase::Began, {150, 250});
    touch(TouchPhase::Moved, {230, 260});
    // The same point lies over the list, where an ordinary lift would also click; a cancelled
    // touch only drops the entry.
    touch(TouchPhase::Cancelled, {230, 260});
    EXPECT_EQ(heard(), (std::vector<std::string>{"pull icon1", "drag icon1", "drop icon1"}));
    EXPECT_FALSE(list->_tableView->_isPulling);

    touch(TouchPhase::Began, {150, 350}); // entry 0
    // The new touch must replace the cell remembered from the cancelled pull. At y 350 it is 50
    // below the top, inside entry 0.
    EXPECT_EQ(list->_tableView->_pullCell, list->_tableView->cellAtIndex(0));
    // A move of 2 each way is too small to stop the touch from being a tap.
    touch(TouchPhase::Moved, {152, 352});
    touch(TouchPhase::Ended, {152, 352});
    EXPECT_EQ(heard(), (std::vector<std::string>{"click icon0"}));
}

TEST_F(ListMediatorTest, TheOpeningSlidesRunBetweenTheEnds) {
    makeList(true, false);
    ScrollView* table = list->_tableView;
    // Jumps to the given offset at once and leaves an action behind that completes in the next
    // frame.
    list->runSlideEnd({0, 300});
    EXPECT_TRUE(near(table->getContentOffset(), {0, 300}));
    EXPECT_GT(table->getContainer()->getNumberOfRunningActions(), 0u);
    steps(1);
    EXPECT_TRUE(near(table->getContentOffset(), {0, 0})) << "a move of no time to the largest offset";

    list->runEndSlideStart();
    EXPECT_TRUE(near(table->getContentOffset(), {0, 0}));
    steps(framesFor(ListMediator::kSlideDuration));
    // The bottom of the range, 300 - 1000, where a vertical list shows its first entries.
    EXPECT_TRUE(near(table->getContentOffset(), {0, -700}));
    EXPECT_NE(list->_tableView->cellAtIndex(0), nullptr) << "the first entries shown";

    // The earlier list stays in the scene; from here on the pointer means the horizontal one.
    makeList(false, false);
    list->runSlideEnd({200, 0});
    // Horizontally the slide starts from the far end, 200 - 1000, and not from the offset passed
    // in.
    EXPECT_TRUE(near(list->_tableView->getContentOffset(), {-800, 0}));
    list->runStartSlideEnd();
    steps(framesFor(ListMediator::kSlideDuration));
    EXPECT_TRUE(near(list->_tableView->getContentOffset(), {0, 0}));
}

TEST_F(ListMediatorTest, AnIconMovesIntoTheCellThatShowsItAgain) {
    makeList(false, false);
    ListIconMediator* icon = list->_icons[0];
    TableViewCell* first = list->_tableView->cellAtIndex(0);
    EXPECT_EQ(icon->getParent(), first);
    // Asking again for an entry already on show returns its present cell and does not move the
    // icon to another.
    EXPECT_EQ(list->tableCellAtIndex(list->_tableView, 0), first);
    // Scrolls entry 0 out of view and back. The cell showing it afterwards need not be the first
    // one, so the icon is compared with whichever cell the table now reports.
    list->_tableView->setContentOffset({-500, 0});
    list->_tableView->setContentOffset({0, 0});
    EXPECT_EQ(icon->getParent(), list->_tableView->cellAtIndex(0));
    // Changing cells must leave the icon entered in the scene, or its actions would stand still.
    EXPECT_TRUE(icon->isRunning());
}

TEST_F(ListMediatorTest, ATapThatTakesTheListAwayIsSafe) {
    // The click is reached by two routes, a plain tap and the end of a pull, and the list vanishes
    // in the middle of either.
    for (bool pulled : {false, true}) {
        makeList(true, true);
        // The cast holds because makeList fills the list with probe icons only. The hook reads the
        // list pointer when the click happens.
        static_cast<ProbeIcon*>(list->_icons[1])->whenClicked = [this] { list->removeFromParent(); };
        steps(1); // only the scene holds the list now: taking it away frees it
        touch(TouchPhase::Began, {150, 250});
        if (pulled)
            touch(TouchPhase::Moved, {230, 260});
        touch(TouchPhase::Ended, {230, 260});
        // Runs beyond the time of a bounce, so that any action left over from the touch would have
        // its turn after the list is gone.
        steps(framesFor(ScrollView::kBounceDuration) + 1);
        std::vector<std::string> lines = heard();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "click icon1"), lines.end()) << pulled;
        // Without this line in the journal the list would merely have been detached, and the test
        // would prove nothing about its end.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "delete icon1"), lines.end()) << pulled;
    }
}

TEST_F(ListMediatorTest, TheListGivesUpItsIconsWhenItGoes) {
    makeList(true, false, 2);
    list->removeFromParent();
    // One frame lets the release pool drop its references, after which nothing holds the list or
    // its icons.
    steps(1);
    std::vector<std::string> lines = heard();
    // Sorted because the order in which the icons are freed does not matter.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"delete icon0", "delete icon1"}));
}

// Adds real picture files for tests that build icons from sprites. Their sizes are the basis of
// the expected layout.
class ListIconLayoutTest : public ListMediatorTest {
  protected:
    void SetUp() override {
        ListMediatorTest::SetUp();
        // Comes after the base set-up, whose engine reset would otherwise point the file look-up
        // away from these pictures.
        assets.emplace();
        assets->writePicture("hair1.png", 60, 30);
        assets->writePicture("2ban_dressup.png", 90, 20);
        assets->writePicture("getfree.png", 24, 24);
    }
    void TearDown() override {
        ListMediatorTest::TearDown();
        assets.reset();
    }
    std::optional<TempAssets> assets;
};

TEST_F(ListIconLayoutTest, AnIconHoldsTwoCopiesOverThePlateAndTheBadgeAboveThem) {
    struct Case {
        const char* overlay;
        Size size;
    };
    // The badge case is 30 + 40 + 24 = 94 wide: half the picture's width, 40, and the badge. The
    // height of 30 + 50 = 80 does not depend on it.
    const Case cases[] = {{"", {60 + 40, 30 + 50}}, {"getfree.png", {30 + 40 + 24, 30 + 50}}};
    for (const Case& c : cases) {
        Sprite* picture = Sprite::create("hair1.png");
        // The icon gets only the sprite, and this is the name getFileName is expected to return.
        picture->setName("hair1.png");
        GameListIconMediator* icon =
            GameListIconMediator::initSprite(4, picture, c.overlay, "", "", RoomList::kPlate);
        EXPECT_EQ(icon->getnum(), 4);
        EXPECT_EQ(icon->getFileName(), "hair1.png");
        EXPECT_EQ(icon->getContentSize(), c.size) << c.overlay;
        EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
        int copies = 0;
        for (Node* child : icon->getChildren()) {
            if (child->getTag() == ListIconMediator::kPictureTag) {
                ++copies;
                EXPECT_EQ(child->getLocalZOrder(), 3);
                EXPECT_EQ(child->getPosition(), Vec2(0, 0));
            }
        }
        EXPECT_EQ(copies, 2);
        Node* plate = icon->getChildByName(RoomList::kPlate);
        ASSERT_NE(plate, nullptr);
        // The plate is found by name and carries no tag, so a search for the picture or badge tag
        // cannot return it.
        EXPECT_EQ(plate->getTag(), Node::INVALID_TAG);
        EXPECT_EQ(plate->getLocalZOrder(), 1);
        EXPECT_EQ(plate->getPosition(), Vec2(0, -15));
        Node* badge = icon->getChildByTag(ListIconMediator::kBadgeTag);
        EXPECT_EQ(badge != nullptr, *c.overlay != 0);
        if (badge) {
            EXPECT_EQ(badge->getLocalZOrder(), 4);
            EXPECT_EQ(badge->getPosition(), Vec2(0, 0));
            // A badge is also recorded in GameData, which is why the fixture has to forget shown
            // icons afterwards.
            EXPECT_TRUE(GameData::getInstance()->_iconTextSprites.contains(static_cast<Sprite*>(badge)));
        }
        EXPECT_EQ(icon->getReferenceCount(), 2u) << "one for the release pool, one for the list";
        // No list takes this icon over, so the test gives back the reference meant for one.
        icon->release();
    }
}

TEST_F(ListIconLayoutTest, RoomListsAreBuiltPlacedAndSlidOpen) {
    Node* room = Node::create();
    scene->addChild(room);
    Node* area = Node::create();
    area->setContentSize({200, 300});
    room->addChild(area);
    std::vector<ListIconMediator*> icons = RoomList::makeIcons(
        {{"hair1.png", false}, {"hair1.png", true}, {"hair1.png", false}, {"hair1.png", false}},
        RoomList::kPlate, true, room, true);
    // The flag beside each file name asks for a badge, and entry 1 alone has it set. Its number is
    // its index in the row.
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(GameData::getInstance()->_listIcons, icons);
    auto* second = static_cast<GameListIconMediator*>(icons[1]);
    EXPECT_EQ(second->getnum(), 1);
    EXPECT_EQ(second->getparentNode(), room);
    EXPECT_TRUE(second->getisvertical());
    EXPECT_NE(second->getChildByTag(ListIconMediator::kBadgeTag), nullptr);
    EXPECT_EQ(icons[0]->getChildByTag(ListIconMediator::kBadgeTag), nullptr);

    ListMediator* fresh = RoomList::makeList(icons, true, area->getContentSize(), true, true);
    // Dragging is off from the start, so that a finger cannot disturb the opening slide.
    EXPECT_FALSE(fresh->_tableView->_isTouchMoveEnabled);
    // Passed by address and cleared once the slide begins, so it has to live at least until the
    // delay has passed.
    bool waiting = true;
    RoomList::slideFreshList(room, area, fresh, &waiting);
    ListMediator* old = ListMediator::create();
    area->addChild(old, 0, RoomList::kListTag);
    // Placing the new list removes the one that carries the list tag in that area, so the area
    // holds one tagged list at a time.
    RoomList::place(area, fresh);
    EXPECT_EQ(RoomList::listIn(area), fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    // Counts as sliding from the moment it is scheduled, before the content has moved at all.
    EXPECT_TRUE(RoomList::isSliding(area));

    steps(framesFor(RoomList::kSlideDelay));
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(RoomList::isSliding(area));
    // The frame count is taken from the summed time, since rounding the two delays separately
    // could be a frame off. The next call subtracts the frames already run and stops one short, so
    // a single step then switches dragging on.
    const int movesBack = framesFor(RoomList::kSlideDelay + RoomList::kTouchMoveDelay);
    steps(movesBack - 1 - framesFor(RoomList::kSlideDelay));
    EXPECT_FALSE(fresh->_tableView->_isTouchMoveEnabled);
    steps(1);
    EXPECT_TRUE(fresh->_tableView->_isTouchMoveEnabled);
    steps(2);
    EXPECT_FALSE(RoomList::isSliding(area));
    // The slide ends at the lowest offset, where a vertical list shows its first entries.
    EXPECT_TRUE(near(fresh->_tableView->getContentOffset(), fresh->_tableView->minContainerOffset()));

    RoomList::forgetShownIcons();
    EXPECT_TRUE(GameData::getInstance()->_listIcons.empty());
    EXPECT_TRUE(GameData::getInstance()->_iconTextSprites.empty());
}

TEST_F(ListIconLayoutTest, ASlideThatIsNoLongerAwaitedDoesNotStart) {
    Node* room = Node::create();
    scene->addChild(room);
    Node* area = Node::create();
    area->setContentSize({200, 300});
    room->addChild(area);
    ListMediator* fresh =
        RoomList::makeList(RoomList::makeIcons({{"hair1.png", false}}, "", false, room, false), false,
                           area->getContentSize(), false, false);
    bool waiting = true;
    RoomList::slideFreshList(room, area, fresh, &waiting);
    RoomList::place(area, fresh);
    // Cleared during the delay. The slide looks at the flag when the delay is over and then gives
    // up.
    waiting = false;
    steps(framesFor(RoomList::kSlideDelay) + 1);
    EXPECT_FALSE(RoomList::isSliding(area));
}

// A panel 300 wide whose layout puts it in at x 768.
Node* rightEdgePanel() {
    // At x 768 with a width of 300, the panel's place outside is 768 + 150 = 918.
    Node* panel = Node::create();
    panel->setContentSize({300, 600});
    panel->setPosition(768, 500);
    return panel;
}

TEST_F(ListMediatorTest, TheSidePanelSlidesHalfItsWidthInAndOutAndTakesTheListAway) {
    Node* panel = rightEdgePanel();
    Node* area = Node::create();
    area->setName("area");
    area->setContentSize({200, 300});
    panel->addChild(area);
    area->addChild(ListMediator::create(), 0, RoomList::kListTag);

    SidePanel side;
    side.attach(scene, panel);
    side.findListArea("area", "panel.csb", {200, 300});
    EXPECT_EQ(side.listArea(), area);
    EXPECT_FALSE(side.isShown());
    // Attaching alone moves the panel out, without any frame having run.
    EXPECT_TRUE(near(panel->getPosition(), {918, 500})) << "out: half its width to the right";

    side.slideIn();
    EXPECT_TRUE(side.isIn());
    EXPECT_TRUE(side.isShown());
    EXPECT_TRUE(side.isMoving());
    int calls = 0;
    // A refused call drops its callback altogether; the final count of 1 shows that it was not
    // kept for later.
    EXPECT_FALSE(side.slideOut([&] { ++calls; })) << "not while it moves";
    EXPECT_TRUE(side.isIn());
    steps(framesFor(SidePanel::kSlideDuration));
    EXPECT_FALSE(side.isMoving());
    EXPECT_TRUE(near(panel->getPosition(), {768, 500}));

    EXPECT_TRUE(side.slideOut([&] { ++calls; }));
    // The panel stops counting as in as soon as the slide out is accepted. The list is taken away
    // and the callback run by the time the slide has ended.
    EXPECT_FALSE(side.isIn());
    EXPECT_TRUE(side.isMoving());
    steps(framesFor(SidePanel::kSlideDuration));
    EXPECT_TRUE(near(panel->getPosition(), {918, 500}));
    EXPECT_FALSE(side.isShown());
    EXPECT_EQ(RoomList::listIn(area), nullptr);
    EXPECT_EQ(calls, 1);
}

// Caught sliding in, the panel is put in its place at once, so that it can be sent out.
TEST_F(ListMediatorTest, TheSidePanelCaughtSlidingInEndsInPlace) {
    Node* panel = rightEdgePanel();
    SidePanel side;
    side.attach(scene, panel);
    side.slideIn();
    // Two frames leave the panel partway, so the next call has a movement to cut short.
    steps(2);
    side.finishSlidingIn();
    EXPECT_FALSE(side.isMoving());
    EXPECT_TRUE(near(panel->getPosition(), {768, 500}));
    // Accepted only because the panel no longer counts as moving. The callback may be null.
    EXPECT_TRUE(side.slideOut(nullptr));
}

} // namespace
