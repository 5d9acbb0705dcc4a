/*
 * Wraps each call from the host in a small function and hands it to the main-thread queue, where
 * ADManager handles it.
 */
#include "app/HostCallbacks.h"

#include "app/ADManager.h"
#include "engine/scheduler/MainThreadQueue.h"

using engine::MainThreadQueue;

namespace HostCallbacks {

void bannerShown() {
    MainThreadQueue::getInstance().runOnMainThread([] { ADManager::bannerCallBack(); });
}

void rewardCacheDone(bool done, int count) {
    // Captured by value, since the call may run after this function has returned.
    MainThreadQueue::getInstance().runOnMainThread(
        [done, count] { ADManager::cacheRewardDone(done, count); });
}

} // namespace HostCallbacks
