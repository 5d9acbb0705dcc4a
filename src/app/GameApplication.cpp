/*
 * Starts and stops the game for the engine. The start hook creates the application object;
 * launching then sets up the view, a rate of 60 frames a second and the logo scene. Going to the
 * background stops the director's animation and coming back restarts it.
 */
#include "app/GameApplication.h"

#include "app/GameStatics.h"
#include "app/LogoMediator.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

using namespace engine;

// The engine's native start hook: the one application object, never deleted by the game.
void engine::engine_app_init() {
    Log::debug("main", "engine_app_init");
    new GameApplication();
}

GameApplication::~GameApplication() {
    GameStatics::reset();
}

bool GameApplication::applicationDidFinishLaunching() {
    Director& director = Director::getInstance();
    // A view that was set beforehand is kept.
    if (!director.getOpenGLView())
        director.setOpenGLView(GLView::create("My Game"));
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(LogoMediator::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
}

void GameApplication::initGLContextAttrs() {
    Application::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}
