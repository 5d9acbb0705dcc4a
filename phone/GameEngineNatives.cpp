// The native methods of the engine's Java class GameEngine (java/com/velvira/game/GameEngine.java),
// through which the host runs the game: start-up, the frames, touches, the back key, the lifecycle
// and a description of the state. The thread that starts the engine and runs its frames is the
// engine's main thread; touches, the back key and the lifecycle may come from any thread and are
// handed to it (they take effect in its next frame).
#include "PhoneView.h"
#include "ScreenState.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jni/JavaVm.h"
#include "engine/openal/GameSoundOutput.h"
#include "engine/platform/Application.h"
#include "engine/scheduler/MainThreadQueue.h"

#include <jni.h>

#include <iterator>
#include <optional>
#include <string>

using namespace engine;

namespace {
constexpr int kTouchId = 0;
// GameEngine.TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, TOUCH_CANCEL.
constexpr TouchPhase kTouchPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                       TouchPhase::Cancelled};

void onMainThread(MainThreadQueue::Task task) {
    MainThreadQueue::getInstance().runOnMainThread(std::move(task));
}
} // namespace

extern "C" {

// The start-up entry, on the host's rendering thread with its GL context current: the asset folder, the
// view's size in pixels, the sound device, then the engine's native start hook and the launch, as the
// engine does it on every platform.
JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeStart(JNIEnv* env, jclass /*engineClass*/,
                                                                    jstring assetRoot, jint width,
                                                                    jint height) {
    std::optional<std::string> root = jni::javaStringToUtf8(env, assetRoot);
    MainThreadQueue::getInstance().bindToCurrentThread();
    FileUtils::getInstance().setAssetRoot(root.value_or(std::string()));
    Director::getInstance().setWinSize(Size(static_cast<float>(width), static_cast<float>(height)));
    usePhoneView(width, height);
    installGameSoundOutput(true);
    engine_app_init();
    Application* app = Application::getInstance();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeFrame(JNIEnv* /*env*/, jclass /*engineClass*/) {
    Director::getInstance().step();
}

// (x, y) in the view's pixels, y downwards as the phone reports them.
JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeTouch(JNIEnv* /*env*/, jclass /*engineClass*/,
                                                                    jint phase, jfloat x, jfloat y) {
    if (phase < 0 || phase >= static_cast<jint>(std::size(kTouchPhases)))
        return;
    TouchPhase touchPhase = kTouchPhases[phase];
    onMainThread([touchPhase, x, y] {
        Director& director = Director::getInstance();
        Vec2 world(x, director.getWinSize().height - y);
        director.getEventDispatcher().queueTouch(touchPhase, kTouchId, world);
    });
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeBackKey(JNIEnv* /*env*/,
                                                                      jclass /*engineClass*/) {
    onMainThread([] {
        EventDispatcher& input = Director::getInstance().getEventDispatcher();
        input.queueKey(KeyCode::BACK, true);
        input.queueKey(KeyCode::BACK, false);
    });
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativePause(JNIEnv* /*env*/, jclass /*engineClass*/) {
    // In the background nothing sounds, whatever the game itself paused.
    onMainThread([] {
        AudioEngine::getInstance().pauseOutput();
        if (Application* app = Application::getInstance())
            app->applicationDidEnterBackground();
    });
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeResume(JNIEnv* /*env*/,
                                                                     jclass /*engineClass*/) {
    onMainThread([] {
        AudioEngine::getInstance().resumeOutput();
        if (Application* app = Application::getInstance())
            app->applicationWillEnterForeground();
    });
}

// Null when called on a thread other than the engine's main thread.
JNIEXPORT jstring JNICALL Java_com_velvira_game_GameEngine_nativeDescribeState(JNIEnv* env,
                                                                               jclass /*engineClass*/) {
    if (!MainThreadQueue::getInstance().isMainThread())
        return nullptr;
    return env->NewStringUTF(describeScreenState().c_str());
}

} // extern "C"
