// The native methods of the engine's Java class GameEngine (java/com/velvira/game/GameEngine.java),
// through which the host runs the game: start-up, the surface, the frames, touches, the back key, the
// lifecycle, the shutdown and a description of the state. PhoneGame does the work and checks the calls.
#include "PhoneGame.h"
#include "engine/jni/JavaVm.h"

#include <jni.h>

#include <optional>
#include <string>

extern "C" {

// `packFolder` null: `assetPath` is the asset pack's folder; else `assetPath` is a zip archive (the
// application's package) and `packFolder` the pack's folder inside it.
JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeStart(JNIEnv* env, jclass /*engineClass*/,
                                                                    jstring assetPath, jstring packFolder,
                                                                    jint width, jint height) {
    const std::optional<std::string> path = engine::jni::javaStringToUtf8(env, assetPath);
    const std::optional<std::string> folder =
        packFolder ? engine::jni::javaStringToUtf8(env, packFolder) : std::nullopt;
    PhoneGame::instance().start(path.value_or(std::string()), folder, width, height);
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeSurfaceCreated(JNIEnv* /*env*/,
                                                                             jclass /*engineClass*/) {
    PhoneGame::instance().surfaceCreated();
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeSurfaceChanged(JNIEnv* /*env*/,
                                                                             jclass /*engineClass*/,
                                                                             jint width, jint height,
                                                                             jfloat density) {
    PhoneGame::instance().surfaceChanged(width, height, density);
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeFrame(JNIEnv* /*env*/, jclass /*engineClass*/,
                                                                    jlong frameTimeNanos) {
    PhoneGame::instance().frame(frameTimeNanos);
}

// (x, y) in the view's pixels, y downwards as the phone reports them.
JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeTouch(JNIEnv* /*env*/, jclass /*engineClass*/,
                                                                    jint phase, jint pointerId, jfloat x,
                                                                    jfloat y) {
    PhoneGame::instance().touch(phase, pointerId, x, y);
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeBackKey(JNIEnv* /*env*/,
                                                                      jclass /*engineClass*/) {
    PhoneGame::instance().backKey();
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativePause(JNIEnv* /*env*/, jclass /*engineClass*/) {
    PhoneGame::instance().pause();
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeResume(JNIEnv* /*env*/,
                                                                     jclass /*engineClass*/) {
    PhoneGame::instance().resume();
}

JNIEXPORT void JNICALL Java_com_velvira_game_GameEngine_nativeShutdown(JNIEnv* /*env*/,
                                                                       jclass /*engineClass*/) {
    PhoneGame::instance().shutdown();
}

// Null when refused or called on a thread other than the engine's main thread.
JNIEXPORT jstring JNICALL Java_com_velvira_game_GameEngine_nativeDescribeState(JNIEnv* env,
                                                                               jclass /*engineClass*/) {
    const std::optional<std::string> state = PhoneGame::instance().describeState();
    return state ? env->NewStringUTF(state->c_str()) : nullptr;
}

} // extern "C"
