/*
 * Checks what happens when a room's tool is picked up, dragged and let go. The fixture sets up a
 * small stage: a girl with a mask layer, closed eyes and a mouth layer, and a room whose panel
 * holds the tools. A test adds a tool, names it the drop target, begins a touch, and may then
 * move, release or let frames pass. It reads the outcome from the dragged copy, the shared
 * DrawImageManager and the recorded sounds, as the tool's name decides which picture, stroke and
 * sound it gets.
 */
#include "toolkit/GameDropMediator.h"
#include "app/GameSoundManager.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/layout/TempAssets.h"
#include "toolkit/GameOther.h"

#include <optional>

using namespace engine;

namespace {

// A room standing in for the real ones: it counts the sprayer's call to slide the lemons off.
class TestRoom : public GameDropMediator {
  public:
    static TestRoom* create() { return createAutoreleased<TestRoom>(); }
    int lemonChecks = 0;

  protected:
    void checkLemonVisible() override { ++lemonChecks; }
};

class GameDropMediatorTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioEngine::setInstance(nullptr);
        assets.emplace();
        // Written before any sprite asks for them. Some are not loaded by the fixture itself but
        // by the mediator on a pick-up, such as "mask1.png" for "puff1_mask", so a test of another
        // tool may need its picture added here.
        for (const char* picture : {"tool.png", "mianmo_kongbai.png", "mask1.png", "mouth_makeup.png",
                                    "mouth2.png", "_bitie_sqj.png", "shower_mask2.png"})
            assets->writePicture(picture, 40, 40);
        GameScene::_houseIndex = HOUSE_SHOW; // a girl mediator that loads no layout
        Scene* scene = Scene::create();
        girl = GameMain::create();
        // Set by hand, because no layout supplies it here.
        girl->_girlNode = Node::create();
        girl->addChild(girl->_girlNode);
        Sprite* maskLayer = Sprite::create("mianmo_kongbai.png");
        maskLayer->setName("mianmo_kongbai");
        // The stroke tests touch at (310, 510), ten units from this position on each axis.
        maskLayer->setPosition(300, 500);
        girl->_girlNode->addChild(maskLayer);
        closedEyes = Node::create();
        closedEyes->setName("biyan_mask");
        closedEyes->setVisible(false);
        girl->_girlNode->addChild(closedEyes);
        Node* face = Node::create();
        face->setName("face_kongbai_makeup");
        girl->_girlNode->addChild(face);
        // The mouth sits one level deeper than the mask, under the face node, so the lipstick test
        // also covers finding a layer inside another.
        Sprite* mouth = Sprite::create("mouth_makeup.png");
        mouth->setName("mouth_makeup");
        face->addChild(mouth);
        scene->addChild(girl);
        room = TestRoom::create();
        panel = Node::create();
        panel->setPosition(100, 50);
        room->addChild(panel);
        scene->addChild(room);
        runScene(scene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The effects are stopped while the engine that plays them is still in place; the
        // pictures' folder goes last.
        GameSoundManager::getInstance()->stopAllEffect();
        AudioEngine::setInstance(nullptr);
        assets.reset();
    }

    // The position is in the panel's space: the default (20, 30) is (120, 80) in the room, as the
    // panel stands at (100, 50).
    Sprite* addTool(const std::string& name, const Vec2& position = {20, 30}) {
        Sprite* tool = Sprite::create("tool.png");
        tool->setName(name);
        tool->setPosition(position);
        panel->addChild(tool);
        return tool;
    }
    // The same touch object is moved on each call, so an earlier pointer from here shows the
    // newest point too.
    Touch* touchAt(const Vec2& p) {
        touch.setTouchInfo(0, p);
        return &touch;
    }
    // Makes `tool` the dragged tool and lifts it at p, as a room does.
    void pickUp(Sprite* tool, const Vec2& p) {
        // The target has to be set first, since onBegin lifts whatever tool the room holds as its
        // target.
        room->setDropTargetNode(tool);
        room->onBegin(touchAt(p));
    }
    // Counts all the room's children but the panel, so a test that added another node straight to
    // the room would have it counted as a copy.
    std::size_t copies() const {
        std::size_t n = 0;
        for (Node* child : room->getChildren())
            n += child != panel;
        return n;
    }
    // The cast is valid only while the current engine is a RecordingAudioEngine, so a test must
    // not install another kind before calling this.
    RecordingAudioEngine& audio() { return static_cast<RecordingAudioEngine&>(AudioEngine::getInstance()); }

    std::optional<TempAssets> assets;
    GameMain* girl = nullptr;
    Node* closedEyes = nullptr;
    TestRoom* room = nullptr;
    Node* panel = nullptr;
    Touch touch;
};

} // namespace

TEST_F(GameDropMediatorTest, OneCopyAtATimeAtTheBigWindowScale) {
    Sprite* tool = addTool("towel");
    tool->setScale(0.4f);
    pickUp(tool, {200, 200});
    // Picking up again without a release must replace the first copy: the count stays at 1, and
    // the copy left stands at the second point.
    pickUp(tool, {220, 240});
    EXPECT_EQ(copies(), 1u);
    Sprite* copy = room->getDropIcon();
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(copy->getName(), "towel");
    EXPECT_EQ(copy->getLocalZOrder(), 1);
    EXPECT_EQ(copy->getPosition(), Vec2(220, 240));
    EXPECT_FLOAT_EQ(copy->getScale(), GameOther::getWindowBigScale());
    room->onMove(touchAt({260, 280}));
    EXPECT_EQ(copy->getPosition(), Vec2(260, 280));
}

TEST_F(GameDropMediatorTest, CopyAlwaysTakesTheBigScale) {
    director().setWinSize({1080, 1920});
    Sprite* tool = addTool("towel");
    tool->setScale(3);
    pickUp(tool, {10, 10});
    // 1.875 is 1920 / 1024, the height's ratio; the width's would be 1080 / 768, about 1.41. The
    // tool's own scale of 3 plays no part.
    EXPECT_FLOAT_EQ(room->getDropIcon()->getScale(), 1.875f);
}

TEST_F(GameDropMediatorTest, ReleasedToolFliesBackInAThirdOfASecond) {
    Sprite* tool = addTool("towel");
    pickUp(tool, {400, 400});
    room->onEnd(touchAt({400, 400}));
    Sprite* copy = room->getDropIcon();
    ASSERT_NE(copy, nullptr);
    // The two checks bracket the flight: the copy is still there after 17 steps and gone after 19.
    // At 1/60 s a step that is about 0.3 s, so a small change of the duration fails here.
    steps(17);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(copies(), 1u);
    steps(2);
    EXPECT_EQ(copies(), 0u);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(room->getDropTargetNode(), nullptr);
}

// Three names, three ways to end a drag: the towels reappear at once in their old place, the
// earring stays where it was dropped, and the cup's copy goes but the cup stays hidden. The tools
// share one room, so each part must end with no copy left before the next begins.
TEST_F(GameDropMediatorTest, ReleaseRulesByName) {
    Sprite* towel = addTool("PaperTowels");
    pickUp(towel, {400, 400});
    room->onEnd(touchAt({400, 400}));
    EXPECT_EQ(copies(), 0u); // at once, no fly-back
    EXPECT_TRUE(towel->isVisible());
    EXPECT_EQ(towel->getPosition(), Vec2(20, 30));

    Sprite* earring = addTool("left_erding2");
    pickUp(earring, {400, 400});
    room->onEnd(touchAt({400, 400}));
    EXPECT_EQ(copies(), 0u);
    EXPECT_TRUE(earring->isVisible());
    // The release at (400, 400) less the panel's place (100, 50) gives (300, 350).
    EXPECT_EQ(earring->getPosition(), Vec2(300, 350)); // the copy's place in the panel's space

    Sprite* cup = addTool("chabei");
    pickUp(cup, {400, 400});
    room->onEnd(touchAt({400, 400}));
    // One step more than the 19 after which a returning copy is gone, so the cup is hidden for
    // good and not just during a flight.
    steps(20);
    EXPECT_EQ(copies(), 0u);
    EXPECT_FALSE(cup->isVisible());

    room->onEndCallBack(); // no drop target: shows and hides nothing
    EXPECT_FALSE(cup->isVisible());
}

TEST_F(GameDropMediatorTest, NoseStripBoxStaysVisibleAndDragsItsStrip) {
    Sprite* box = addTool("bitiehe_JQ");
    pickUp(box, {400, 400});
    EXPECT_TRUE(box->isVisible());
    // The copy does not take the box's own "tool.png", unlike an ordinary clone.
    EXPECT_EQ(room->getDropIcon()->getPictureName(), "_bitie_sqj.png");
}

TEST_F(GameDropMediatorTest, CloneCopiesChildrenButNotGrandchildren) {
    Sprite* tool = addTool("bottle");
    // Unequal scales show that the two axes are copied separately and not as one number.
    tool->setScale(2, 3);
    tool->setFlippedY(true);
    Sprite* cap = Sprite::create("tool.png");
    // The cap carries several settings at once, so that the checks below can tell which of them a
    // child's copy keeps. Its own child has to be left behind.
    cap->setName("cap");
    cap->setFlippedX(true);
    cap->setFlippedY(true);
    cap->setVisible(false);
    cap->setRotation(30);
    cap->addChild(Sprite::create("tool.png"));
    Sprite* label = Sprite::create("tool.png");
    label->setName("label");
    tool->addChild(cap);
    tool->addChild(label);

    Sprite* copy = GameDropMediator::cloneSprite(tool);
    EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 3);
    // The vertical flip survives on the tool itself, while the same flip on its child is lost; the
    // two levels are checked apart for that reason.
    EXPECT_TRUE(copy->isFlippedY());
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    auto* capCopy = static_cast<Sprite*>(copy->getChildByName("cap"));
    ASSERT_NE(capCopy, nullptr);
    EXPECT_FALSE(capCopy->isVisible());
    EXPECT_TRUE(capCopy->isFlippedX());
    EXPECT_FALSE(capCopy->isFlippedY()); // the vertical flip is not copied
    EXPECT_FLOAT_EQ(capCopy->getRotation(), 30);
    EXPECT_EQ(capCopy->getChildrenCount(), 0u);
    EXPECT_NE(copy->getChildByName("label"), nullptr);
}

TEST_F(GameDropMediatorTest, MaskPuffStartsACopyStrokeWithSoundAndClosedEyes) {
    Sprite* puff = addTool("puff1_mask");
    pickUp(puff, {310, 510});
    DrawImageManager* painter = DrawImageManager::getInstance();
    // The painter is shared by the whole process. The pick-up alone must have pointed it at the
    // girl's layer, given it the picture to paint with and chosen the way of painting.
    EXPECT_EQ(painter->getSprite(), girl->_girlNode->getChildByName("mianmo_kongbai"));
    EXPECT_EQ(painter->getDrawImage(), painter->getDrawImageIcon("mask1.png"));
    EXPECT_EQ(painter->getInitImage(), painter->getInitImageIcon("mianmo_kongbai.png"));
    EXPECT_EQ(painter->getDrawType(), DRAW_COPY);
    EXPECT_EQ(painter->getRadius(), 30);
    EXPECT_TRUE(painter->getIsAuto());
    ASSERT_FALSE(audio().playingLoops().empty());
    // The last recorded call has to be this sound, so a sound played after it during the pick-up
    // would fail the test.
    EXPECT_EQ(audio().calls().back().file, "mianmo.mp3");
    EXPECT_TRUE(closedEyes->isVisible());
    EXPECT_EQ(room->lemonChecks, 0);
}

TEST_F(GameDropMediatorTest, SprayerWashesWithoutGapFillingAndSlidesTheLemonsOff) {
    Sprite* shower = addTool("shower_mask1");
    pickUp(shower, {310, 510});
    DrawImageManager* painter = DrawImageManager::getInstance();
    EXPECT_EQ(painter->getDrawType(), DRAW_CLEAR);
    // The puff's stroke has this on, so the two tests together show that the setting follows the
    // tool.
    EXPECT_FALSE(painter->getIsAuto());
    EXPECT_EQ(room->getDropIcon()->getPictureName(), "shower_mask2.png");
    // The copy hangs from the touch by this point: in the 40 x 40 test picture it is 34 from the
    // left and 16 from the bottom.
    EXPECT_EQ(room->getDropIcon()->getAnchorPoint(), Vec2(0.85f, 0.4f));
    EXPECT_EQ(audio().calls().back().file, "penshui.mp3");
    // Exactly one call for one pick-up; the puff makes none.
    EXPECT_EQ(room->lemonChecks, 1);
    EXPECT_TRUE(closedEyes->isVisible());
}

TEST_F(GameDropMediatorTest, LipstickPaintsItsFaceLayerWithoutSound) {
    Sprite* lipstick = addTool("lipstick2");
    pickUp(lipstick, {310, 510});
    DrawImageManager* painter = DrawImageManager::getInstance();
    Node* face = girl->_girlNode->getChildByName("face_kongbai_makeup");
    EXPECT_EQ(painter->getSprite(), face->getChildByName("mouth_makeup"));
    EXPECT_EQ(painter->getDrawImage(), painter->getDrawImageIcon("mouth2.png"));
    // Half the puff's radius of 30.
    EXPECT_EQ(painter->getRadius(), 15);
    EXPECT_TRUE(audio().playingLoops().empty());
    EXPECT_FALSE(closedEyes->isVisible());
}

TEST_F(GameDropMediatorTest, MissingLayerStartsNoStrokeButTheSoundAndEyesFollow) {
    // Removed before the pick-up, so the mediator finds no layer to paint on. The sound and the
    // closed eyes must not depend on a stroke having started.
    girl->_girlNode->removeChildByName("mianmo_kongbai");
    Sprite* puff = addTool("puff2_mask");
    pickUp(puff, {310, 510});
    // Expecting null also needs the painter to be free of any stroke from an earlier test, here
    // and in the last test.
    EXPECT_EQ(DrawImageManager::getInstance()->getSprite(), nullptr);
    EXPECT_EQ(DrawImageManager::getInstance()->getDrawImage(), nullptr);
    EXPECT_FALSE(audio().playingLoops().empty());
    EXPECT_TRUE(closedEyes->isVisible());
}

TEST_F(GameDropMediatorTest, UnknownToolIsClonedUnturnedWithoutAStroke) {
    Sprite* tool = addTool("hairband");
    pickUp(tool, {310, 510});
    Sprite* copy = room->getDropIcon();
    // Compares the texture objects themselves: the clone shows the tool's own picture, not one
    // chosen by name.
    EXPECT_EQ(copy->getTexture(), tool->getTexture());
    // A turn would run as an action on the copy, so none running means that it was left as it is.
    EXPECT_EQ(copy->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(DrawImageManager::getInstance()->getSprite(), nullptr);
}
