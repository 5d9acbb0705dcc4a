// The desktop host's notices and reward-video stand-in: drawn over the game without stopping it, gone
// after their time, the video reported watched at its end or when a click skips it.
#include "render/HeadlessView.h"

#include "HostOverlay.h"
#include "engine/image/Image.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class HostOverlayTest : public HeadlessViewTest {
  protected:
    void SetUp() override {
        HeadlessViewTest::SetUp();
        Director& director = Director::getInstance();
        director.runWithScene(Scene::create());
        director.step();
    }

    // The middle of the frame's row `y` counted from the bottom.
    Color4B drawnAt(int y) {
        Director::getInstance().drawScene();
        Image frame;
        EXPECT_TRUE(view->readFramePixels(frame));
        const std::uint8_t* p =
            frame.getData() + (static_cast<std::size_t>(kSize - 1 - y) * kSize + kSize / 2) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    static void play(HostOverlay& overlay, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            overlay.stepFrame(1.0f / 60);
    }
};

TEST_F(HostOverlayTest, ANoticeStandsOverTheGameForItsTimeAndGoes) {
    HostOverlay overlay(nullptr, kSize, kSize, "");
    const Color4B bare = drawnAt(20);
    overlay.notify("Velvira", "Saved to your photos");
    EXPECT_NE(drawnAt(20).r, bare.r) << "the notice is drawn over the game";
    EXPECT_TRUE(Director::getInstance().getRunningScene()->getChildren().empty()) << "and is no part of it";
    play(overlay, HostOverlay::kNoticeSeconds - 0.1f);
    EXPECT_NE(drawnAt(20).r, bare.r);
    play(overlay, 0.2f);
    EXPECT_EQ(drawnAt(20).r, bare.r);
}

TEST_F(HostOverlayTest, AVideoIsReportedWatchedAtItsEnd) {
    HostOverlay overlay(nullptr, kSize, kSize, "");
    int watched = 0;
    overlay.showRewardVideo([&] { ++watched; });
    EXPECT_TRUE(overlay.isVideoPlaying());
    play(overlay, HostOverlay::kVideoSeconds - 0.1f);
    EXPECT_EQ(watched, 0);
    play(overlay, 0.2f);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(overlay.isVideoPlaying());
    EXPECT_FALSE(overlay.takeClick({1, 1})) << "a click after the video is the game's";
}

TEST_F(HostOverlayTest, AClickSkipsTheVideoAndIsTakenByIt) {
    HostOverlay overlay(nullptr, kSize, kSize, "");
    int watched = 0;
    overlay.showRewardVideo([&] { ++watched; });
    play(overlay, 1);
    EXPECT_TRUE(overlay.takeClick({1, 1}));
    EXPECT_EQ(watched, 1);
    play(overlay, HostOverlay::kVideoSeconds);
    EXPECT_EQ(watched, 1);
}

struct AnswerCase {
    const char* name;
    float x; // of the click, as a share of the width (the buttons: keep playing left, quit right)
    bool quits;
};

class HostOverlayQuestion : public HostOverlayTest, public ::testing::WithParamInterface<AnswerCase> {};

// The back-key question is answered by a click on one of its buttons; a click beside them is taken but
// answers nothing, and the game goes on meanwhile.
TEST_P(HostOverlayQuestion, IsAnsweredByItsButtons) {
    const AnswerCase& c = GetParam();
    HostOverlay overlay(nullptr, kSize, kSize, "");
    int quit = 0;
    overlay.askToQuit([&] { ++quit; });
    EXPECT_TRUE(overlay.takeClick({kSize * 0.5f, kSize * 0.9f}));
    EXPECT_TRUE(overlay.isAsking());
    EXPECT_TRUE(overlay.takeClick({kSize * c.x, kSize * 0.45f}));
    EXPECT_FALSE(overlay.isAsking());
    EXPECT_EQ(quit, c.quits ? 1 : 0);
    EXPECT_FALSE(overlay.takeClick({kSize * c.x, kSize * 0.45f}));
}

INSTANTIATE_TEST_SUITE_P(Answers, HostOverlayQuestion,
                         ::testing::Values(AnswerCase{"keep_playing", 0.2f, false},
                                           AnswerCase{"quit", 0.8f, true}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HostOverlayTest, TheBackKeyKeepsPlaying) {
    HostOverlay overlay(nullptr, kSize, kSize, "");
    int quit = 0;
    overlay.askToQuit([&] { ++quit; });
    EXPECT_TRUE(overlay.takeBackKey());
    EXPECT_FALSE(overlay.isAsking());
    EXPECT_FALSE(overlay.takeBackKey());
    EXPECT_EQ(quit, 0);
}

} // namespace
