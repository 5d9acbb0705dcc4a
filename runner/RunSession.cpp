/*
 * Sets up the view, the sound output, the desktop host and the event record for one run, in that
 * order, and hands the teardown to endGame. The record is built last because it needs the host.
 */
#include "RunSession.h"

#include "engine/gles/EglGLView.h"
#include "engine/openal/GameSoundOutput.h"
#include "engine/platform/GameEnd.h"
#include "engine/platform/WindowFit.h"
#include "engine/sdl/SdlGLView.h"
#include "engine/sdl/SdlGlesGLView.h"

using namespace engine;

RunSession::RunSession(const RunnerOptions& options) {
    if (options.headless) {
        if (options.renderer == RendererChoice::Sdl)
            useSdlGLView({options.width, options.height, true});
        else
            useEglGLView(options.width, options.height);
    } else {
        // The game keeps its portrait shape; the window opens as asked and shows it fitted.
        const Size window(static_cast<float>(options.width), static_cast<float>(options.height));
        // Headless runs take the asked size as it is; in a window the game's size is worked out
        // from the window's and the two are passed on separately.
        const Size game = WindowFit::portraitGame(window);
        const int gameWidth = static_cast<int>(game.width), gameHeight = static_cast<int>(game.height);
        if (options.renderer == RendererChoice::Sdl)
            useSdlGLView({gameWidth, gameHeight, false, options.width, options.height});
        else
            useSdlGlesGLView(gameWidth, gameHeight, window);
    }
    installGameSoundOutput(!options.headless);
    auto host = std::make_unique<DesktopHost>(options.photoDir, nullptr);
    // The plain pointer is taken before the move, since ownership passes to the bridge on the next
    // line.
    _host = host.get();
    NativeBridge::setInstance(std::move(host));
    _record = std::make_unique<EventRecord>(_host, options.record);
}

RunSession::~RunSession() {
    // The record listens to the host and the sound until they go.
    endGame(HostBridgeAtEnd::Removed, [this] { _record.reset(); });
}
