/*
 * Runs the engine for a phone host through two kinds of entry. The calls of the rendering side
 * take the RenderingCall guard, check the running flag and their arguments, and then work on the
 * engine directly. Touches, the back key, pause and resume check the flag and post a task to the
 * MainThreadQueue, so their work on the engine happens on the thread that start bound. A start has
 * to succeed before the other calls do anything, and a shutdown makes the next start possible.
 */
#include "PhoneGame.h"

#include "PhoneView.h"
#include "ScreenState.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/openal/GameSoundOutput.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GameEnd.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/MainThreadQueue.h"

#include <cmath>
#include <iterator>
#include <random>

using namespace engine;

namespace {
constexpr const char* kTag = "phone";
constexpr const char* kViewName = "Velvira";
// GameEngine.TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, TOUCH_CANCEL.
constexpr TouchPhase kTouchPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                       TouchPhase::Cancelled};

// Only writes the log line; the caller still has to return by itself.
void refuse(const char* call, const std::string& why) {
    Log::warning(kTag, std::string("GameEngine.") + call + ": " + why);
}
} // namespace

// One call on the rendering side at a time: a second thread that comes in while one is inside is
// turned away instead of racing it through the engine.
class PhoneGame::RenderingCall {
  public:
    // exchange sets the flag and gives its old value in one step, so of two threads arriving
    // together just one reads false and enters. The flag does not remember its thread, which is
    // why a nested call on the same thread is turned away too.
    RenderingCall(PhoneGame& game, const char* call)
        : _game(game), _entered(!game._inRenderingCall.exchange(true)) {
        if (!_entered)
            refuse(call,
                   "called while another call of the rendering side runs (on another thread, or this call "
                   "made from inside it): refused");
    }
    // Only the guard that entered clears the flag. If a refused one cleared it, a third call could
    // enter while the first is still inside.
    ~RenderingCall() {
        if (_entered)
            _game._inRenderingCall.store(false);
    }
    // Not copyable, because the copy's destructor would clear the flag while the original is still
    // inside.
    RenderingCall(const RenderingCall&) = delete;
    RenderingCall& operator=(const RenderingCall&) = delete;
    explicit operator bool() const { return _entered; }

  private:
    PhoneGame& _game;
    bool _entered;
};

PhoneGame& PhoneGame::instance() {
    static PhoneGame game;
    return game;
}

// Reads an atomic flag, so the calls that may come on any thread can ask without taking the guard.
bool PhoneGame::isRunning(const char* call) {
    if (_running.load())
        return true;
    refuse(call, "the game is not running (before nativeStart or after nativeShutdown): refused");
    return false;
}

// Both bounds are allowed and both sides must pass: 16 x 8192 is accepted, 15 x 800 is refused.
bool PhoneGame::viewSizeIsSane(const char* call, int width, int height) {
    auto sane = [](int side) { return side >= kMinViewSide && side <= kMaxViewSide; };
    if (sane(width) && sane(height))
        return true;
    refuse(call, "the view is " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels, outside " + std::to_string(kMinViewSide) + " to " +
                     std::to_string(kMaxViewSide) + " a side: refused");
    return false;
}

// The checks that can refuse come before the game is launched, and the running flag is set last.
// Until then, touches and pauses from other threads are refused instead of being queued for a game
// that is half set up. A start that returns early leaves the flag false, so the host may try
// again.
void PhoneGame::start(const std::string& assetPath, const std::optional<std::string>& archiveFolder,
                      int width, int height) {
    RenderingCall inside(*this, "nativeStart");
    if (!inside)
        return;
    if (_running.load()) {
        refuse("nativeStart", "the game is running already: refused");
        return;
    }
    if (assetPath.empty()) {
        refuse("nativeStart", "no asset path: the game is not started");
        return;
    }
    if (!viewSizeIsSane("nativeStart", width, height)) {
        refuse("nativeStart", "the game is not started");
        return;
    }
    FileUtils& files = FileUtils::getInstance();
    if (archiveFolder) {
        std::string error;
        if (!files.setAssetArchive(assetPath, *archiveFolder, error)) {
            refuse("nativeStart", error + ": the game is not started");
            return;
        }
    } else {
        files.setAssetRoot(assetPath);
    }
    // The thread that starts the game becomes the main thread; describeState answers on this one
    // alone.
    MainThreadQueue::getInstance().bindToCurrentThread();
    // Every start plays as the first one in a fresh process does.
    Random::seed(std::mt19937::default_seed);
    Director& director = Director::getInstance();
    director.setWinSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // The host draws once a frame, after the game's steps of that frame.
    director.setDrawsEveryFrame(false);
    installGameSoundOutput(true);
    engine_app_init();
    Application* app = Application::getInstance();
    app->initGLContextAttrs();
    // The factory has to be in place, and the window size set, before GLView::create on the next
    // line: the factory reads that size from the director.
    usePhoneView();
    director.setOpenGLView(GLView::create(kViewName));
    app->applicationDidFinishLaunching();
    // Restarted after the launch, so the time spent loading is not played as steps in the first
    // frame.
    _clock.restart();
    _density = 1.0f;
    _running.store(true);
}

void PhoneGame::surfaceCreated() {
    RenderingCall inside(*this, "nativeSurfaceCreated");
    if (!inside || !isRunning("nativeSurfaceCreated"))
        return;
    // A new surface comes with a new GL context: whatever the old one held is gone, and the renderer
    // rebuilds it from the engine's pixels on its next draw.
    if (GLView* view = Director::getInstance().getOpenGLView())
        view->getRenderer().contextLost();
}

void PhoneGame::surfaceChanged(int width, int height, float density) {
    RenderingCall inside(*this, "nativeSurfaceChanged");
    if (!inside || !isRunning("nativeSurfaceChanged") ||
        !viewSizeIsSane("nativeSurfaceChanged", width, height))
        return;
    // NaN compares false with everything, so the second test alone would let it through; isfinite
    // also stops infinity.
    if (!std::isfinite(density) || density <= 0.0f) {
        refuse("nativeSurfaceChanged", "the density " + std::to_string(density) +
                                           " is not a positive number: "
                                           "refused");
        return;
    }
    _density = density;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    // With an unchanged size only the density is taken over and the view stays. A turn from 1080 x
    // 1920 to 1920 x 1080 makes a new view.
    if (Director::getInstance().getWinSize() != size)
        resizeView(width, height);
}

// As on start: the window takes the view's size, and what is laid out from now on is laid out for it.
void PhoneGame::resizeView(int width, int height) {
    Director& director = Director::getInstance();
    // Set before the view is created, because the view factory takes its size from the director.
    director.setWinSize(Size(static_cast<float>(width), static_cast<float>(height)));
    director.setOpenGLView(GLView::create(kViewName));
    if (Application* app = Application::getInstance())
        app->applicationScreenSizeChanged(width, height);
}

void PhoneGame::frame(std::int64_t frameTimeNanos) {
    RenderingCall inside(*this, "nativeFrame");
    if (!inside || !isRunning("nativeFrame"))
        return;
    // Each accepted frame allows one more log line about a bad touch.
    _saidBadTouch.store(false);
    Director& director = Director::getInstance();
    if (!director.isAnimating()) {
        // In the background only the handed-over calls run (one may be the resume); the time away is
        // not played afterwards.
        director.step();
        _clock.restart();
    } else {
        // The clock turns the host's time stamp into the number of fixed steps now due. With 2
        // due, the game steps twice and is drawn once; with 0 due, the unchanged state is drawn
        // again.
        for (int steps = _clock.stepsFor(frameTimeNanos); steps > 0; --steps)
            director.step();
    }
    director.drawScene();
}

void PhoneGame::shutdown() {
    RenderingCall inside(*this, "nativeShutdown");
    if (!inside || !isRunning("nativeShutdown"))
        return;
    // Cleared before the game is taken down, so calls arriving from other threads meanwhile are
    // refused and queue nothing more.
    _running.store(false);
    // The JNI bridge came with the library's loading and serves the next start.
    endGame(HostBridgeAtEnd::Kept);
    FileUtils::getInstance().setAssetRoot(""); // start set it: lets go of an archive
}

// The thread is checked before the guard is taken. Otherwise a caller on another thread could hold
// the guard for a moment and cause the rendering thread's frame to be refused.
std::optional<std::string> PhoneGame::describeState() {
    if (!isRunning("nativeDescribeState") || !MainThreadQueue::getInstance().isMainThread())
        return std::nullopt;
    RenderingCall inside(*this, "nativeDescribeState");
    if (!inside)
        return std::nullopt;
    return describeScreenState() + "density=" + std::to_string(_density) + "\n";
}

void PhoneGame::touch(int phase, int pointerId, float x, float y) {
    if (!isRunning("nativeTouch"))
        return;
    // The phase is used as an index below, so it must lie within the table: 0 to 3 pass, -1 and 4
    // do not.
    if (phase < 0 || phase >= static_cast<int>(std::size(kTouchPhases)) || pointerId < 0 ||
        !std::isfinite(x) || !std::isfinite(y)) {
        if (!_saidBadTouch.exchange(true))
            refuse("nativeTouch", "phase " + std::to_string(phase) + ", pointer " +
                                      std::to_string(pointerId) + " at (" + std::to_string(x) + ", " +
                                      std::to_string(y) +
                                      ") is no touch: dropped (and any more until the next frame)");
        return;
    }
    const TouchPhase touchPhase = kTouchPhases[phase];
    // Moves are queued under their pointer's id, the other phases under kKeep.
    MainThreadQueue::getInstance().runOnMainThread(
        [touchPhase, pointerId, x, y] {
            Director& director = Director::getInstance();
            // The host's y grows downwards and the world's upwards: in a window 1920 high, y = 100
            // becomes 1820. The height is read when the task runs, so a resize in between is taken
            // into account.
            Vec2 world(x, director.getWinSize().height - y);
            director.getEventDispatcher().queueTouch(touchPhase, pointerId, world);
        },
        touchPhase == TouchPhase::Moved ? pointerId : BoundedQueue<MainThreadQueue::Task>::kKeep);
}

void PhoneGame::backKey() {
    if (!isRunning("nativeBackKey"))
        return;
    // The host reports one back key, so press and release are queued in a single task and no other
    // task comes between them.
    MainThreadQueue::getInstance().runOnMainThread([] {
        EventDispatcher& input = Director::getInstance().getEventDispatcher();
        input.queueKey(KeyCode::BACK, true);
        input.queueKey(KeyCode::BACK, false);
    });
}

void PhoneGame::pause() {
    if (!isRunning("nativePause"))
        return;
    // In the background nothing sounds, whatever the game itself paused.
    MainThreadQueue::getInstance().runOnMainThread([] {
        AudioEngine::getInstance().pauseOutput();
        if (Application* app = Application::getInstance())
            app->applicationDidEnterBackground();
    });
}

void PhoneGame::resume() {
    if (!isRunning("nativeResume"))
        return;
    // Mirrors pause: the sound output comes back first, then the application is told, if there is
    // one.
    MainThreadQueue::getInstance().runOnMainThread([] {
        AudioEngine::getInstance().resumeOutput();
        if (Application* app = Application::getInstance())
            app->applicationWillEnterForeground();
    });
}
