/*
 * Loads one small layout under several window sizes, scale modes and anchor names, and checks the
 * scale, position and anchor point the root comes back with. The window size lives in the
 * Director, so a test sets it before loading, and the expected numbers follow from it and the
 * layout's 768 × 1024 size. The stored scale 0.5 and position (11, 22) act as markers: where they
 * are still found, the loader has left that property alone. The last tests cover layouts that
 * cannot be had, and finding children by name in a loaded root.
 */
#include "scenes/GameReaderManager.h"

#include "TempAssets.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A design-sized root that stores its own scale and position, so that "not placed" and "not scaled" show.
constexpr const char* kLayout = R"({"type": "node", "size": [768, 1024], "scale": 0.5, "position": [11, 22],
    "children": [
        {"type": "sprite", "name": "button"},
        {"type": "node", "name": "panel", "children": [{"type": "sprite", "name": "deep"}]}
    ]})";

// Gives each test its own copy of the layout and puts the shared window size and log back
// afterwards.
class GameReaderManagerTest : public ::testing::Test {
  protected:
    // Written as "fit.json" while the tests ask for "fit.csb": the loader must find the one under
    // the name of the other.
    void SetUp() override { assets.write("fit.json", kLayout); }
    // The Director and the log outlive a test, so a window of 1536 × 2048 left standing would
    // change the numbers of the next one. The log is cleared last, which also drops lines written
    // during the reset.
    void TearDown() override {
        Director::getInstance().setWinSize({768, 1024});
        Director::getInstance().reset();
        Log::clear();
    }
    TempAssets assets;
};

struct Window {
    float width, height;
};

} // namespace

// Each axis has a ratio of window to layout: for 1080 × 1920 these are 1080 / 768 = 1.40625 and
// 1920 / 1024 = 1.875. Modes 0 and 2 expect the smaller on both axes, modes 1 and 3 the larger,
// and mode 4 each axis its own. At 1536 × 2048 both ratios are 2, so the modes agree.
TEST_F(GameReaderManagerTest, ScaleModesOnPhoneAndTabletWindows) {
    struct Case {
        Window window;
        int mode;
        // The final scale, which replaces the stored 0.5 and is not multiplied by it: the
        // design-sized window expects 1.
        float sx, sy;
    } cases[] = {
        {{768, 1024}, 0, 1, 1},
        {{768, 1024}, 1, 1, 1},
        {{768, 1024}, 2, 1, 1},
        {{768, 1024}, 3, 1, 1},
        {{768, 1024}, 4, 1, 1},
        {{1080, 1920}, 0, 1.40625f, 1.40625f},
        {{1080, 1920}, 1, 1.875f, 1.875f},
        {{1080, 1920}, 2, 1.40625f, 1.40625f},
        {{1080, 1920}, 3, 1.875f, 1.875f},
        {{1080, 1920}, 4, 1.40625f, 1.875f},
        {{720, 1280}, 0, 0.9375f, 0.9375f},
        {{720, 1280}, 1, 1.25f, 1.25f},
        {{720, 1280}, 2, 0.9375f, 0.9375f},
        {{720, 1280}, 3, 1.25f, 1.25f},
        {{720, 1280}, 4, 0.9375f, 1.25f},
        {{1536, 2048}, 0, 2, 2},
        {{1536, 2048}, 1, 2, 2},
        {{1536, 2048}, 2, 2, 2},
        {{1536, 2048}, 3, 2, 2},
        {{1536, 2048}, 4, 2, 2},
        // Outside 0-4 the layout's own scale stays.
        {{1080, 1920}, 5, 0.5f, 0.5f},
        {{1080, 1920}, -1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // Has to come before the load, since the scale is worked out from the window size at that
        // time.
        Director::getInstance().setWinSize({c.window.width, c.window.height});
        Node* node = GameReaderManager::getNodeReaderFile("fit.csb", "none", c.mode);
        ASSERT_NE(node, nullptr);
        // Exact comparison of floats works here because the ratios in the table, such as 1.40625 =
        // 45 / 32, have exact binary forms.
        EXPECT_EQ(node->getScaleX(), c.sx) << c.window.width << "x" << c.window.height << " mode " << c.mode;
        EXPECT_EQ(node->getScaleY(), c.sy) << c.window.width << "x" << c.window.height << " mode " << c.mode;
        // The root comes back detached; adding it to a scene is left to the caller.
        EXPECT_EQ(node->getParent(), nullptr);
    }
}

// Positions depend on the scaled size. In a 1080 × 1920 window mode 0 makes the root 1080 × 1440,
// so "bottom" puts its middle at 1440 / 2 = 720 and "left_center" its lower edge at (1920 - 1440)
// / 2 = 240. Mode 1 makes it 1440 wide, so "right_center" starts at 1080 - 1440 = -360 and the
// overhang leaves the window on the left.
TEST_F(GameReaderManagerTest, AnchorsPlaceTheScaledRoot) {
    // Expected positions of "center", "bottom", "bottom_left", "right_center", "left_center".
    struct Case {
        Window window;
        int mode;
        Vec2 center, bottom, bottomLeft, rightCenter, leftCenter;
    } cases[] = {
        {{768, 1024}, 0, {384, 512}, {384, 512}, {0, 0}, {0, 0}, {0, 0}},
        {{768, 1024}, 1, {384, 512}, {384, 512}, {0, 0}, {0, 0}, {0, 0}},
        {{768, 1024}, 2, {384, 512}, {384, 512}, {0, 0}, {0, 0}, {0, 0}},
        {{1080, 1920}, 0, {540, 960}, {540, 720}, {0, 0}, {0, 240}, {0, 240}},
        {{1080, 1920}, 1, {540, 960}, {540, 960}, {0, 0}, {-360, 0}, {0, 0}},
        {{1080, 1920}, 2, {540, 960}, {540, 720}, {0, 0}, {0, 240}, {0, 240}},
        {{1080, 1920}, 4, {540, 960}, {540, 960}, {0, 0}, {0, 0}, {0, 0}},
        {{720, 1280}, 0, {360, 640}, {360, 480}, {0, 0}, {0, 160}, {0, 160}},
        {{720, 1280}, 1, {360, 640}, {360, 640}, {0, 0}, {-240, 0}, {0, 0}},
        {{720, 1280}, 2, {360, 640}, {360, 480}, {0, 0}, {0, 160}, {0, 160}},
        {{720, 1280}, 4, {360, 640}, {360, 640}, {0, 0}, {0, 0}, {0, 0}},
        {{1536, 2048}, 0, {768, 1024}, {768, 1024}, {0, 0}, {0, 0}, {0, 0}},
        {{1536, 2048}, 1, {768, 1024}, {768, 1024}, {0, 0}, {0, 0}, {0, 0}},
        {{1536, 2048}, 2, {768, 1024}, {768, 1024}, {0, 0}, {0, 0}, {0, 0}},
        {{1536, 2048}, 4, {768, 1024}, {768, 1024}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Director::getInstance().setWinSize({c.window.width, c.window.height});
        // "center" and "bottom" hold the root by its middle, so their positions name that middle;
        // the other three names hold it by the lower-left corner.
        struct Expectation {
            const char* anchor;
            Vec2 position;
            Vec2 anchorPoint;
        } expectations[] = {
            {"center", c.center, {0.5f, 0.5f}},
            {"bottom", c.bottom, {0.5f, 0.5f}},
            {"bottom_left", c.bottomLeft, {0, 0}},
            {"right_center", c.rightCenter, {0, 0}},
            {"left_center", c.leftCenter, {0, 0}},
            // Names compare exactly: capitals match none and leave the stored place.
            {"CENTER", {11, 22}, {0, 0}},
            {"", {11, 22}, {0, 0}},
        };
        for (const Expectation& e : expectations) {
            // Loaded anew for each name, so that a check does not read the place given for the
            // name before.
            Node* node = GameReaderManager::getNodeReaderFile("fit.csb", e.anchor, c.mode);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getPosition(), e.position)
                << c.window.width << "x" << c.window.height << " mode " << c.mode << " " << e.anchor;
            EXPECT_EQ(node->getAnchorPoint(), e.anchorPoint)
                << c.window.width << "x" << c.window.height << " mode " << c.mode << " " << e.anchor;
        }
    }
}

TEST_F(GameReaderManagerTest, MissingLayoutGivesNull) {
    EXPECT_EQ(GameReaderManager::getNodeReaderFile("nowhere.csb", "center", 0), nullptr);
    // A null file name is accepted and answered like a missing file.
    EXPECT_EQ(GameReaderManager::getNodeReaderFile(nullptr, "center", 0), nullptr);
}

// Look-ups go one level down, compare names exactly and answer null for a null parent.
TEST_F(GameReaderManagerTest, ChildLookUpsSearchDirectChildrenOnly) {
    Node* root = GameReaderManager::getNodeReaderFile("fit.csb", "center", 0);
    ASSERT_NE(root, nullptr);
    Node* panel = GameReaderManager::getNodeFromParent(root, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "panel");
    // "deep" exists, but under "panel", which the search does not enter.
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root, "deep"), nullptr);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root, "Panel"), nullptr);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(nullptr, "panel"), nullptr);

    // The sprite look-up also checks the kind of the child it finds, so a name alone is not
    // enough.
    Sprite* button = GameReaderManager::getSpriteFromParent(root, "button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "button");
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "panel"), nullptr); // a plain node
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "deep"), nullptr);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "nothing"), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 2u); // look-ups never create
}
