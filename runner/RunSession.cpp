#include "RunSession.h"

#include "GameAudio.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowFit.h"
#include "engine/sdl/SdlGLView.h"

using namespace engine;

RunSession::RunSession(const RunnerOptions& options) {
    if (options.headless) {
        useSdlGLView({options.width, options.height, true});
    } else {
        // The game keeps its portrait shape; the window opens as asked and shows it fitted.
        const Size game =
            WindowFit::portraitGame({static_cast<float>(options.width), static_cast<float>(options.height)});
        useSdlGLView({static_cast<int>(game.width), static_cast<int>(game.height), false, options.width,
                      options.height});
    }
    installGameAudio(options.headless);
    auto host = std::make_unique<DesktopHost>(options.photoDir, nullptr);
    _host = host.get();
    NativeBridge::setInstance(std::move(host));
    _record = std::make_unique<EventRecord>(_host, options.record);
}

RunSession::~RunSession() {
    Director::getInstance().reset();
    delete Application::getInstance();
    _record.reset();
    NativeBridge::setInstance(nullptr);
    AudioEngine::setInstance(nullptr);
    GLView::setFactory(nullptr);
}

void launchGame() {
    engine_app_init();
    Application* app = Application::getInstance();
    app->initGLContextAttrs();
    Director::getInstance().setOpenGLView(GLView::create("Velvira"));
    app->applicationDidFinishLaunching();
}
