/*
 * Exercises the GameOther helpers that put short-lived sprites on a node, and the one that copies
 * a sprite, inside a running scene. The arrow and the stars are tracked by static members of
 * GameOther and the reward badges by the GameData singleton, so this state outlives a single test
 * and the fixture empties it. Pictures of known sizes are written to disk first, because the
 * expected positions follow from them. Time passes only through steps(), so each effect is checked
 * at a chosen frame.
 */
#include "app/ADManager.h"
#include "app/GameData.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/layout/TempAssets.h"
#include "toolkit/GameOther.h"

#include <optional>

using namespace engine;

namespace {

class GameOtherEffectsTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.emplace(); // after the engine reset, which points the look-up back at "."
        assets->writePicture("arrow.png", 40, 60);
        assets->writePicture("getfree.png", 20, 10);
        assets->writePicture("starEffect.png", 8, 8);
        assets->writePicture("tool.png", 30, 50);
        layer = Layer::create();
        Scene* scene = Scene::create();
        scene->addChild(layer);
        runScene(scene);
    }
    // The static star list and badge list refer to sprites, so both are emptied while the engine
    // is still up. The picture files go last, after the engine has let go of the scene.
    void TearDown() override {
        GameOther::clearEffect();
        GameData::getInstance()->_rewardLockSprites.clear();
        ADManager::_isRewardCacheDone = false;
        EngineTest::TearDown();
        assets.reset();
    }

    // Optional so that it can be built after the engine reset in SetUp rather than together with
    // the fixture.
    std::optional<TempAssets> assets;
    Layer* layer = nullptr;
};

} // namespace

TEST_F(GameOtherEffectsTest, ArrowIsPlacedByItsSizeAndPulsesForThreeSeconds) {
    // The expected y is the whole number 170 although the target's y is 200.7, so a change in how
    // the fraction is handled shows here.
    GameOther::arrowFunc(layer, {100, 200.7f}, 0);
    Sprite* arrow = GameOther::arrowSprite;
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), Vec2(125, 170));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 225);
    EXPECT_EQ(arrow->getName(), "noclick");
    EXPECT_EQ(arrow->getLocalZOrder(), 10);

    GameOther::arrowFunc(layer, {300, 300}, 1); // a second arrow while one is shown: nothing
    EXPECT_EQ(GameOther::arrowSprite, arrow);
    EXPECT_EQ(arrow->getPosition(), Vec2(125, 170));
    EXPECT_EQ(layer->getChildrenCount(), 1u);

    // Three seconds are 180 frames at 60 a second: after 179 the arrow is still there, and two
    // more frames take it past the end.
    steps(179);
    EXPECT_EQ(GameOther::arrowSprite, arrow);
    steps(2);
    EXPECT_EQ(GameOther::arrowSprite, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    // A new arrow is accepted because the end of the first one set arrowSprite back to null. The
    // last argument selects the other placement: above the target, at y 160 for 100, and turned to
    // 135 degrees.
    GameOther::arrowFunc(layer, {100, 100}, 1);
    ASSERT_NE(GameOther::arrowSprite, nullptr);
    EXPECT_EQ(GameOther::arrowSprite->getPosition(), Vec2(125, 160));
    EXPECT_FLOAT_EQ(GameOther::arrowSprite->getRotation(), 135);
}

TEST_F(GameOtherEffectsTest, ArrowIsForgottenWhenItsParentLeaves) {
    Node* parent = Node::create();
    layer->addChild(parent);
    GameOther::arrowFunc(parent, {100, 100}, 0);
    ASSERT_NE(GameOther::arrowSprite, nullptr);
    // Only the parent is removed, never the arrow itself. Were the static pointer left set, the
    // next arrowFunc call would take an arrow to be on show and do nothing.
    parent->removeFromParent();
    EXPECT_EQ(GameOther::arrowSprite, nullptr);
    GameOther::arrowFunc(layer, {50, 50}, 0);
    EXPECT_NE(GameOther::arrowSprite, nullptr);
}

TEST_F(GameOtherEffectsTest, RewardBadgeOnlyWithACachedVideoAndUpright) {
    Sprite* tool = Sprite::create("tool.png");
    layer->addChild(tool, 3);
    tool->setRotation(20);
    // No video is cached yet, so this call must leave neither a child nor an entry in the list.
    GameOther::setRewardLockSprite(tool);
    EXPECT_FALSE(GameOther::isRewardLock(tool));
    EXPECT_TRUE(GameData::getInstance()->_rewardLockSprites.empty());

    ADManager::_isRewardCacheDone = true;
    GameOther::setRewardLockSprite(tool);
    // The repeated call must not add a second badge, hence the counts of one below.
    GameOther::setRewardLockSprite(tool);
    ASSERT_TRUE(GameOther::isRewardLock(tool));
    EXPECT_EQ(tool->getChildrenCount(), 1u);
    Node* badge = tool->getChildByName("RewardLock");
    // The badge turns by -20 to cancel the tool's 20 degrees. It sits at (15, 25), the middle of
    // the 30 × 50 picture, and takes over the tool's z-order of 3.
    EXPECT_FLOAT_EQ(badge->getRotation(), -20);
    EXPECT_EQ(badge->getPosition(), Vec2(15, 25));
    EXPECT_EQ(badge->getLocalZOrder(), 3);
    ASSERT_EQ(GameData::getInstance()->_rewardLockSprites.size(), 1u);
    EXPECT_EQ(GameData::getInstance()->_rewardLockSprites[0], badge);
}

TEST_F(GameOtherEffectsTest, StarFieldsSplitSixteenAndFourteenAndClearTogether) {
    director().setWinSize({1536, 2048}); // small scale 2
    Node* field = Node::create();
    field->setContentSize({400, 300});
    layer->addChild(field);
    GameOther::starEffect(field);
    // Each call adds 30 stars, even on the same field, so two calls give 60.
    GameOther::starEffect(field);
    ASSERT_EQ(GameOther::starVector.size(), 60u);
    EXPECT_EQ(field->getChildrenCount(), 60u);
    for (Sprite* star : GameOther::starVector) {
        EXPECT_FLOAT_EQ(star->getScale(), 2.0f);
        Vec2 p = star->getPosition();
        EXPECT_TRUE(p.x >= 0 && p.x < 400 && p.y >= 0 && p.y < 300);
    }
    steps(30); // the first half of each twinkle
    int growing = 0, shrinking = 0;
    // Looks at the stars of the first call only, entries 0 to 29. Each comparison adds 0 or 1,
    // with a small tolerance because the scales are interpolated.
    for (std::size_t i = 0; i < 30; ++i) {
        float s = GameOther::starVector[i]->getScale();
        growing += std::abs(s - 0.6f) < 1e-4f;
        shrinking += std::abs(s - 0.1f) < 1e-4f;
    }
    EXPECT_EQ(growing, 16);
    EXPECT_EQ(shrinking, 14);

    GameOther::clearEffect();
    EXPECT_TRUE(GameOther::starVector.empty());
    EXPECT_EQ(field->getChildrenCount(), 0u);
}

TEST_F(GameOtherEffectsTest, ClearingStarsWhoseSceneIsGoneIsSafe) {
    GameOther::starEffect(layer);
    director().replaceScene(Scene::create());
    steps(2); // the old scene and its layer are gone; the list holds the last references
    // The stars have outlived the node they were added to, so clearing has to work from the list
    // without relying on that parent.
    GameOther::clearEffect();
    EXPECT_TRUE(GameOther::starVector.empty());
}

TEST_F(GameOtherEffectsTest, CloneCopiesVisibleChildrenOnly) {
    Sprite* tool = Sprite::create("tool.png");
    tool->setRotation(15);
    tool->setFlippedX(true);
    tool->setAnchorPoint({0.2f, 0.8f});
    tool->setScale(3);
    tool->setName("lotion");
    Sprite* cap = Sprite::create("arrow.png");
    cap->setTag(7);
    cap->setName("cap");
    cap->setPosition(4, 5);
    cap->setScale(0.5f);
    // A child of a child, there to show that copying stops one level down: the cap's copy ends up
    // with no children.
    cap->addChild(Sprite::create("tool.png"));
    Sprite* hidden = Sprite::create("arrow.png");
    hidden->setVisible(false);
    tool->addChild(cap);
    tool->addChild(hidden);

    Sprite* copy = GameOther::cloneSprite(tool);
    EXPECT_EQ(copy->getTexture(), tool->getTexture());
    EXPECT_FLOAT_EQ(copy->getRotation(), 15);
    EXPECT_TRUE(copy->isFlippedX());
    EXPECT_EQ(copy->getAnchorPoint(), Vec2(0.2f, 0.8f));
    EXPECT_EQ(copy->getName(), "lotion");
    EXPECT_FLOAT_EQ(copy->getScale(), 1); // the sprite's own scale is not copied
    ASSERT_EQ(copy->getChildrenCount(), 1u);
    Node* capCopy = copy->getChildren()[0];
    EXPECT_EQ(capCopy->getTag(), 7);
    EXPECT_EQ(capCopy->getName(), "cap");
    EXPECT_EQ(capCopy->getPosition(), Vec2(4, 5));
    // Unlike the scale of the copied sprite itself, a child's scale is carried over.
    EXPECT_FLOAT_EQ(capCopy->getScale(), 0.5f);
    EXPECT_EQ(capCopy->getChildrenCount(), 0u);
}
