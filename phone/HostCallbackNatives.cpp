// The native methods of the host's classes ADBannerManager and HostActivity (both static). The host
// may call them on any thread; HostCallbacks hands them to the engine's main thread.
#include "app/HostCallbacks.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_velvira_game_ADBannerManager_callback(JNIEnv* /*env*/, jclass /*hostClass*/) {
    HostCallbacks::bannerShown();
}

JNIEXPORT void JNICALL Java_com_velvira_game_HostActivity_cacheRewardDone(JNIEnv* /*env*/,
                                                                          jclass /*hostClass*/, jboolean done,
                                                                          jint count) {
    HostCallbacks::rewardCacheDone(done == JNI_TRUE, static_cast<int>(count));
}

} // extern "C"
