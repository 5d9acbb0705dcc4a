#include "render/HeadlessView.h"
#include "support/PushedInput.h"
#include "support/TempFolder.h"

#include "DesktopHost.h"
#include "GameInput.h"
#include "SessionScript.h"
#include "WindowFrames.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using velvira_test::pushKey;
using velvira_test::pushMouse;

namespace {

// A scene whose one node writes down every touch and key it hears.
class WindowInputTest : public HeadlessViewTest {
  protected:
    void SetUp() override {
        HeadlessViewTest::SetUp();
        Scene* scene = Scene::create();
        Node* listener = Node::create();
        scene->addChild(listener);
        auto* touches = EventListenerTouchOneByOne::create();
        auto note = [this](const char* phase, Touch* t) {
            heard.push_back(std::string(phase) + " " + std::to_string(int(t->getLocation().x)) + "," +
                            std::to_string(int(t->getLocation().y)));
        };
        touches->onTouchBegan = [=](Touch* t, Event*) {
            note("began", t);
            return true;
        };
        touches->onTouchMoved = [=](Touch* t, Event*) { note("moved", t); };
        touches->onTouchEnded = [=](Touch* t, Event*) { note("ended", t); };
        Director& director = Director::getInstance();
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, listener);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode code, Event*) {
            heard.push_back("key " + std::to_string(int(code)));
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, listener);
        director.runWithScene(scene);
        director.step();
    }

    std::vector<std::string> heard;
};

TEST_F(WindowInputTest, MouseIsTheFingerAndEscapeIsTheBackKey) {
    DesktopHost host("photos", nullptr);
    GameInput input;
    WindowFrames frames({kSize, kSize}, nullptr, host, input);
    pushMouse(SDL_MOUSEMOTION, 1, 1); // no button held: not a touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 12, 30);
    pushMouse(SDL_MOUSEBUTTONUP, 14, 40);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    ASSERT_TRUE(frames.advanceFrame());
    // Window rows count down from the top; the world's y counts up from the bottom.
    EXPECT_EQ(heard, (std::vector<std::string>{"began 10,44", "moved 12,34", "ended 14,24", "key 6"}));
}

// A game narrower than its window stands in the middle with bars beside it: the mouse is mapped through
// that fit, and a click on a bar lands on the game's nearest edge.
TEST_F(WindowInputTest, TheMouseIsMappedOntoTheGameAsItIsShown) {
    DesktopHost host("photos", nullptr);
    GameInput input;
    WindowFrames frames({kSize / 2, kSize}, view->getWindow(), host, input);
    pushMouse(SDL_MOUSEBUTTONDOWN, kSize / 4 + 10, 20);
    pushMouse(SDL_MOUSEMOTION, 2, 30);
    pushMouse(SDL_MOUSEBUTTONUP, kSize - 2, 40);
    ASSERT_TRUE(frames.advanceFrame());
    EXPECT_EQ(heard, (std::vector<std::string>{"began 10,44", "moved 0,34", "ended 32,24"}));
}

// A stall of most of a second that the run ends in, before the window caught up for a second: the saved
// session still says where the window lagged.
TEST_F(WindowInputTest, LagStillGoingWhenTheRunEndsIsNoted) {
    velvira_test::TempFolder temp;
    const std::string file = temp.file("session.script");
    SessionScript session(file, {1, kSize, kSize, 0});
    DesktopHost host("photos", nullptr);
    GameInput input;
    input.setSessionScript(&session);
    int frame = 0;
    WindowFrames frames({kSize, kSize}, nullptr, host, input, [&frame] {
        if (frame++ == 2)
            SDL_Delay(700);
    });
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(frames.advanceFrame());
    frames.endRun();
    input.setSessionScript(nullptr);
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_NE(text.str().find("# the window fell "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("over frames 2 to "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("still lagging when the run ended"), std::string::npos) << text.str();
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheRun) {
    DesktopHost host("photos", nullptr);
    GameInput input;
    WindowFrames frames({kSize, kSize}, nullptr, host, input);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frames.advanceFrame());
}

} // namespace
