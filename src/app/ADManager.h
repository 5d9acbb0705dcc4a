#pragma once

#include <string>

// Advertisements, the back-key dialog and the reward videos live in the host application; these
// static operations call it. A host method that is missing is skipped.
class ADManager {
  public:
    static void showBanner();
    static void hideBanner();
    static void showCBInterstial();
    static void showAmobInterstial();
    static void showAlert();
    static void showRewardInterstial();

    // Host call-backs, on the main thread (HostCallbacks hands them over).
    static void bannerCallBack();
    static void cacheRewardDone(bool done, int count);

    static bool getCacheRewardState();

    // Where the call-backs reach the game above (the play scene sets them): the banner's offset for the
    // menu, and reward videos ready for the open room's badges. Null: nobody listens.
    static void (*bannerShown)(float menuOffset);
    static void (*rewardsCached)();

    static bool _isRewardCacheDone;
    static int rewardCount;

    // The host's class names, as its native-method interface knows them.
    static constexpr const char* HOST_HELPER = "HostHelper";
    static constexpr const char* HOST_ACTIVITY = "HostActivity";

    // Calls a static "()V" method of the host, if the host has it.
    static void callHostVoid(const char* className, const char* methodName);
    // Calls a static "()Ljava/lang/String;" method; empty when the host lacks it.
    static std::string callHostString(const char* className, const char* methodName);
};
