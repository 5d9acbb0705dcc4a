/*
 * Passes requests for banners, full-screen ads, the alert and reward videos to static methods of
 * the host, looked up by class name, method name and signature at each call. The show and hide
 * requests go through callHostVoid(), which first finishes any picture file still being written.
 * News from the host comes back through bannerCallBack() and cacheRewardDone(), which pass it on
 * through two function pointers that may be null.
 */
#include "app/ADManager.h"

#include "app/GameStatics.h"
#include "engine/base/Log.h"
#include "engine/host/NativeBridge.h"
#include "engine/image/PictureFileWriter.h"
#include "toolkit/GameOther.h"

using namespace engine;

bool ADManager::_isRewardCacheDone = false;
int ADManager::rewardCount = 0;
void (*ADManager::bannerShown)(float) = nullptr;
void (*ADManager::rewardsCached)() = nullptr;
// A reset clears the reward state only; the two listener pointers stay as they were set.
static const GameStatics::Join joinAds([] {
    ADManager::_isRewardCacheDone = false;
    ADManager::rewardCount = 0;
});

void ADManager::callHostVoid(const char* className, const char* methodName) {
    // The host may save, share or send the photo just written: it gets the whole file.
    PictureFileWriter::shared().finish();
    NativeBridge& bridge = NativeBridge::getInstance();
    if (auto method = bridge.getStaticMethodInfo(className, methodName, "()V"))
        bridge.callStaticVoidMethod(*method);
}

std::string ADManager::callHostString(const char* className, const char* methodName) {
    // Finished here too, for the same reason as in callHostVoid().
    PictureFileWriter::shared().finish();
    NativeBridge& bridge = NativeBridge::getInstance();
    if (auto method = bridge.getStaticMethodInfo(className, methodName, "()Ljava/lang/String;"))
        return bridge.callStaticStringMethod(*method);
    return {};
}

void ADManager::showBanner() {
    callHostVoid(HOST_HELPER, "showAdmobJNI");
}
void ADManager::hideBanner() {
    callHostVoid(HOST_HELPER, "hideAdmobJNI");
}
void ADManager::showCBInterstial() {
    callHostVoid(HOST_HELPER, "showChartBoostJNI");
}
void ADManager::showAmobInterstial() {
    callHostVoid(HOST_HELPER, "showAdmobInterstitialAdJNI");
}
void ADManager::showAlert() {
    callHostVoid(HOST_HELPER, "showMessage");
}
void ADManager::showRewardInterstial() {
    callHostVoid(HOST_ACTIVITY, "showCBRewardJNI");
}

void ADManager::bannerCallBack() {
    // Negative and scaled with the window: a small scale of 1.5 gives an offset of -150.
    float offset = GameOther::getWindowSmallScale() * -100.0f;
    if (bannerShown)
        bannerShown(offset);
}

void ADManager::cacheRewardDone(bool done, int count) {
    // Stored whatever done says, and before the listener runs, so that a listener reading
    // rewardCount sees the new number.
    rewardCount = count;
    if (done) {
        Log::debug("ADManager", formatString("_isRewardCacheDone = true :%d", count));
        _isRewardCacheDone = true;
        // The room on stage puts badges back on what is still locked.
        if (rewardsCached)
            rewardsCached();
    } else {
        Log::debug("ADManager", "_isRewardCacheDone = false");
        _isRewardCacheDone = false;
    }
}

bool ADManager::getCacheRewardState() {
    return _isRewardCacheDone;
}
