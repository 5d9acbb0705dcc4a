/*
 * Starts the game in a fixed order: engine_app_init() must run before Application::getInstance()
 * is asked for the application.
 */
#include "LaunchGame.h"

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"

using namespace engine;

void launchGame() {
    engine_app_init();
    Application* app = Application::getInstance();
    app->initGLContextAttrs();
    Director::getInstance().setOpenGLView(GLView::create("Velvira"));
    app->applicationDidFinishLaunching();
}
