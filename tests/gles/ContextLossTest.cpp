/*
 * Plays the same scripted eyeliner stroke twice, once undisturbed and once with the EGL context
 * replaced while the pencil is held halfway. The frame drawn after the loss must equal the one
 * before it, and the finished stroke must equal the undisturbed one, byte for byte. This rests on
 * both games running alike, so each starts from reset statics and the same random seed. They share
 * the engine's singletons and therefore must not be alive together.
 */
#include "FrameDriver.h"
#include "RunSession.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "support/GameStatics.h"
#include "support/TempFolder.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/gles/EglGLView.h"
#include "engine/image/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Into the makeup room and halfway along the upper lid with the eyeliner pencil, still held.
const char* const kToThePencil = R"(wait 2
tap @begin2_start
wait 4
tap @pic:anniu3.png
wait 1.1
tap @pic:anniu4.png
wait 0.3
tap @pic:anniu2.png
wait 4
down 384 30
move 84 30
up 84 30
wait 0.3
down 384 30
move 84 30
up 84 30
wait 0.3
down 384 30
move 84 30
up 84 30
wait 0.3
down @eyeliner_pencil4
wait 0.2
move 374 568
wait 0.04
move 396 568
wait 0.04
move 418 568
wait 0.04
)";
// The rest of the stroke.
const char* const kOnAlongTheLid = R"(move 440 568
wait 0.04
move 462 568
wait 0.04
move 484 568
wait 0.04
up 484 568
wait 0.5
)";

// The game played headless by the GLES renderer in an EGL context of its own.
class PlayedGame {
  public:
    // The statics are reset and the seed and asset root set before the game is launched, so
    // nothing left by an earlier game can change the picture.
    PlayedGame() {
        velvira_test::resetGameStatics();
        engine::Random::seed(1);
        engine::FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
        RunnerOptions options;
        options.headless = true;
        options.photoDir = _folder.file("photos");
        _session = std::make_unique<RunSession>(options);
        launchGame();
        engine::Director::getInstance().setDrawsEveryFrame(false);
    }
    ~PlayedGame() {
        // The session goes first, while the statics it may use are still there; the folder,
        // declared first, is destroyed last.
        _session.reset();
        velvira_test::resetGameStatics();
    }
    void play(const char* text) {
        Script script;
        ScriptError bad;
        // A failed ASSERT returns from play() alone; the calling test goes on with its next line.
        ASSERT_TRUE(parseScript(text, script, bad)) << describeScriptError("test", bad);
        ScriptPlayer player(_frames, _session->record(), _folder.path().string());
        ASSERT_EQ(player.play(script), ScriptPlayer::Outcome::Done) << player.error();
    }
    engine::EglGLView* view() const {
        return dynamic_cast<engine::EglGLView*>(engine::Director::getInstance().getOpenGLView());
    }
    // Draws one more scene itself, so a call is also a step of the run. The pixels are copied out
    // because the Image ends with the function.
    std::vector<std::uint8_t> drawFrame() const {
        engine::Director::getInstance().drawScene();
        engine::Image picture;
        EXPECT_TRUE(view()->readFramePixels(picture));
        return {picture.getData(), picture.getData() + picture.getDataLen()};
    }

  private:
    velvira_test::TempFolder _folder;
    std::unique_ptr<RunSession> _session;
    HeadlessFrames _frames;
};

TEST(GlesContextLoss, TheFrameAfterANewContextIsTheSameAndPaintingGoesOn) {
    std::vector<std::uint8_t> withoutLoss;
    {
        PlayedGame game;
        game.play(kToThePencil);
        ASSERT_NE(game.view(), nullptr);
        // The picture is not needed, but the other game draws a frame at this point too, and the
        // two runs must stay in step.
        game.drawFrame();
        game.play(kOnAlongTheLid);
        withoutLoss = game.drawFrame();
    }
    PlayedGame game;
    game.play(kToThePencil);
    const std::vector<std::uint8_t> before = game.drawFrame();
    ASSERT_TRUE(game.view()->remakeContext());
    // The renderer has to be told before the next draw, as the names of its GL objects belong to
    // the old context.
    game.view()->getRenderer().contextLost();
    EXPECT_TRUE(game.drawFrame() == before) << "the frame after the context was lost differs";
    game.play(kOnAlongTheLid);
    const std::vector<std::uint8_t> after = game.drawFrame();
    // Without this check, a stroke that paints nothing in either run would pass the comparison
    // below.
    EXPECT_FALSE(after == before) << "the stroke went on without a trace";
    EXPECT_TRUE(after == withoutLoss) << "the stroke after the loss differs from one without it";
}

} // namespace
