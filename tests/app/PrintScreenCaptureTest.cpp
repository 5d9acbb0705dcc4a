// The photo's capture is as large as the window, also when the phone's host resized the window since
// the last photo.
#include "tests/engine/EngineTestSupport.h"

#include "app/GameStatics.h"
#include "engine/render/RenderTexture.h"
#include "scenes/PrintScreenManager.h"

using namespace engine;

namespace {
class PrintScreenCaptureTest : public enginetest::EngineTest {
  protected:
    void TearDown() override {
        GameStatics::reset();
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(PrintScreenCaptureTest, TheCaptureFollowsTheWindowsSize) {
    RenderTexture* first = PrintScreenManager::getInstance()->printScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 768);
    EXPECT_EQ(first->getPixelsHigh(), 1024);
    EXPECT_EQ(PrintScreenManager::getInstance()->printScreen(), first); // kept for the next photo

    director().setWinSize({540, 960});
    RenderTexture* resized = PrintScreenManager::getInstance()->printScreen();
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->getPixelsWide(), 540);
    EXPECT_EQ(resized->getPixelsHigh(), 960);
}
