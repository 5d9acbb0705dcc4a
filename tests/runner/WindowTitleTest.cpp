/*
 * Runs the game in a window, reads the title from the hook called before a frame, while the window
 * is still open, and then ends the run.
 */
#include "support/GameStatics.h"
#include "support/GraphicsDrivers.h"

#include "Runner.h"
#include "engine/director/Director.h"
#include "engine/sdl/SdlWindowed.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowTitle, NamesTheGame) {
    velvira_test::keepGraphicsDriversLoaded(); // SDL's off-screen video driver stands in for the display
    velvira_test::resetGameStatics();
    RunnerOptions options;
    options.assets = defaultAssetFolder();
    options.seed = 1;
    std::string title;
    options.beforeWindowFrame = [&] {
        auto* view = dynamic_cast<engine::SdlWindowed*>(engine::Director::getInstance().getOpenGLView());
        // Without a window the title stays empty and the comparison at the end fails.
        if (view && view->getWindow())
            title = SDL_GetWindowTitle(view->getWindow());
        // Nothing else ends this run: it has no script, so the hook itself asks to quit.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    RunResult r = runVelvira(options);
    velvira_test::resetGameStatics();
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    EXPECT_EQ(title, "Velvira");
}

} // namespace
