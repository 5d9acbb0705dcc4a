#include "support/GameStatics.h"
#include "support/GraphicsDrivers.h"
#include "support/PushedInput.h"
#include "support/TempFolder.h"

#include "NodeFinder.h"
#include "Runner.h"
#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/platform/WindowFit.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlWindowed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace velvira_test;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

// A world point as a pixel of the window as it is shown there (fitted into a display that may be smaller
// than the game): rows count down from the top.
void pushMouseAtWorld(Uint32 type, float x, float y) {
    auto* view = dynamic_cast<engine::SdlWindowed*>(engine::Director::getInstance().getOpenGLView());
    ASSERT_NE(view, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(view->getWindow(), &width, &height);
    engine::WindowFit fit({kWidth, kHeight}, {static_cast<float>(width), static_cast<float>(height)});
    engine::Vec2 at = fit.toWindow({x, y});
    pushMouse(type, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

void pushTapOn(const std::string& name, bool byPicture) {
    engine::Node* scene = engine::Director::getInstance().getRunningScene();
    engine::Node* node = byPicture ? findSpriteShowing(scene, name) : findNodeNamed(scene, name);
    ASSERT_NE(node, nullptr) << name;
    engine::Vec2 at = boxCentreInWorld(*node);
    pushMouseAtWorld(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    pushMouseAtWorld(SDL_MOUSEBUTTONUP, at.x, at.y);
}

// Player input by the frame it arrives in: into the skin-care room, the face mask painted with mouse
// drags, a page swipe with a jump past the window's edge, the back key, the menu, the next room.
std::map<int, std::function<void()>> playerInput() {
    const int room = 140;        // on the title screen
    const int play = room + 240; // the room's intro is over
    return {
        {room, [] { pushTapOn("begin2_start", false); }},
        {play, [] { pushMouseAtWorld(SDL_MOUSEBUTTONDOWN, 165, 110); }},
        {play + 12, [] { pushMouseAtWorld(SDL_MOUSEMOTION, 330, 560); }},
        {play + 13,
         [] {
             pushMouseAtWorld(SDL_MOUSEMOTION, 384, 600);
             pushMouseAtWorld(SDL_MOUSEMOTION, 438, 560);
         }},
        {play + 15, [] { pushMouseAtWorld(SDL_MOUSEBUTTONUP, 384, 500); }},
        {play + 40, [] { pushMouseAtWorld(SDL_MOUSEBUTTONDOWN, 384, 30); }},
        {play + 42, [] { pushMouseAtWorld(SDL_MOUSEMOTION, -5000, 30); }},
        {play + 43, [] { pushMouseAtWorld(SDL_MOUSEBUTTONUP, 84, 30); }},
        {play + 70,
         [] {
             pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
             pushKey(SDL_KEYUP, SDLK_ESCAPE);
         }},
        {play + 75, [] { pushTapOn("anniu3.png", true); }},
        {play + 140, [] { pushTapOn("anniu2.png", true); }},
        {play + 220, [] { pushKey(SDL_QUIT); }},
    };
}

// A window session driven by pushed input events and saved as a script; the script replayed headless
// ends in the same scene, state and event record, byte for byte.
TEST(SessionReplay, AWindowSessionReplaysHeadlessByteForByte) {
    keepGraphicsDriversLoaded(); // SDL's off-screen video driver stands in for the display
    TempFolder folder("session");
    RunnerOptions window;
    window.assets = defaultAssetFolder();
    window.seed = 77;
    window.rewardCount = 1;
    window.photoDir = folder.file("photos");
    window.saveSession = folder.file("session.script");
    window.dumpAtExit = folder.file("window.json");
    std::map<int, std::function<void()>> input = playerInput();
    int frame = 0;
    window.beforeWindowFrame = [&] {
        if (auto found = input.find(frame++); found != input.end())
            found->second();
    };
    resetGameStatics();
    RunResult played = runVelvira(window);
    ASSERT_EQ(played.exitStatus, kExitOk) << played.error;

    RunnerOptions replay;
    replay.assets = window.assets;
    replay.headless = true;
    replay.script = window.saveSession;
    replay.photoDir = window.photoDir;
    replay.dumpAtExit = folder.file("replay.json");
    resetGameStatics();
    RunResult replayed = runVelvira(replay);
    ASSERT_EQ(replayed.exitStatus, kExitOk) << replayed.error;
    resetGameStatics();

    const std::string script = engine::FileUtils::getInstance().getStringFromFile(window.saveSession);
    EXPECT_NE(script.find("seed 77\nwindow 768x1024\nreward-count 1\n"), std::string::npos) << script;
    // Mapped through a window that may be scaled to fit the display: the jump ends on the left edge.
    EXPECT_NE(script.find("move 0 "), std::string::npos) << "the jump is clamped to the window";
    EXPECT_NE(script.find("key back down\nkey back up\n"), std::string::npos);
    EXPECT_NE(script.find("host banner\n"), std::string::npos) << "the room's banner is reported shown";
    const std::string windowDump = engine::FileUtils::getInstance().getStringFromFile(window.dumpAtExit);
    ASSERT_FALSE(windowDump.empty());
    EXPECT_TRUE(windowDump == engine::FileUtils::getInstance().getStringFromFile(replay.dumpAtExit))
        << "the replay ended elsewhere; script:\n"
        << script;
}

} // namespace
