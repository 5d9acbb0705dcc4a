// The native methods the host calls, on the engine's main thread. The names follow the
// native-method interface's rule for the host classes ADBannerManager and HostActivity.
#include "app/HostCallbacks.h"
#include "app/ADManager.h"

extern "C" {

void Java_com_velvira_game_ADBannerManager_callback(void* /*env*/, void* /*thiz*/) {
    ADManager::bannerCallBack();
}

void Java_com_velvira_game_HostActivity_cacheRewardDone(void* /*env*/, void* /*thiz*/, unsigned char done,
                                                        int count) {
    ADManager::cacheRewardDone(done != 0, count);
}

} // extern "C"
