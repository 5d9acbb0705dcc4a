#pragma once

// The host's two call-backs as the game receives them. The host may call on any of its threads; each
// call is handed to the engine's main thread (engine::MainThreadQueue) and runs there, at once when it
// arrives on the main thread. The phone library's exported native methods and the desktop runner
// both come in here.
namespace HostCallbacks {

// `callback()` of ADBannerManager: a banner is now shown.
void bannerShown();
// `cacheRewardDone(boolean, int)` of HostActivity: whether a reward video is cached, and how many.
void rewardCacheDone(bool done, int count);

} // namespace HostCallbacks
