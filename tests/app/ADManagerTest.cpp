// The host bridge. Each ADManager call reaches its host class, method and signature; a
// missing method is skipped; the host's two call-backs record the reward state and the banner offset.
#include "tests/app/AppTestSupport.h"

#include "app/HostCallbacks.h"

using namespace engine;
using apptest::Lookup;

namespace {
// Adds nothing to AppTest; it only gives the suite its own name. Each test therefore starts with a
// recording host that has the game's methods, and with the reward flag, reward count and banner
// offset cleared by resetGame().
class ADManagerTest : public apptest::AppTest {};
} // namespace

TEST_F(ADManagerTest, EachCallReachesItsHostClassMethodAndSignature) {
    struct Case {
        void (*call)();
        const char* className;
        const char* methodName;
    };
    // Only the reward ad is asked of HostActivity; the other five go to HostHelper. The names are
    // compared as exact strings, so the spelling here has to match what ADManager passes.
    const Case cases[] = {
        {ADManager::showBanner, "HostHelper", "showAdmobJNI"},
        {ADManager::hideBanner, "HostHelper", "hideAdmobJNI"},
        {ADManager::showCBInterstial, "HostHelper", "showChartBoostJNI"},
        {ADManager::showAmobInterstial, "HostHelper", "showAdmobInterstitialAdJNI"},
        {ADManager::showAlert, "HostHelper", "showMessage"},
        {ADManager::showRewardInterstial, "HostActivity", "showCBRewardJNI"},
    };
    for (const Case& c : cases) {
        // Both records are emptied before each case, so the size checks below prove that one
        // ADManager call makes exactly one look-up and one host call, and index 0 is always the
        // current case.
        host->lookups.clear();
        host->clearCalls();
        c.call();
        ASSERT_EQ(host->lookups.size(), 1u) << c.methodName;
        EXPECT_EQ(host->lookups[0], (Lookup{c.className, c.methodName, "()V"}));
        ASSERT_EQ(host->calls().size(), 1u) << c.methodName;
        EXPECT_EQ(host->calls()[0].className, c.className);
        EXPECT_EQ(host->calls()[0].methodName, c.methodName);
    }
}

TEST_F(ADManagerTest, AHostMethodIsRunWhenCalled) {
    auto bridge = std::make_unique<RecordingHost>();
    int shown = 0;
    // The counter lives in the test and the host method is a lambda that raises it, so this shows
    // that the method's body runs, not merely that a call was noted. The fixture's host pointer
    // still refers to the bridge from SetUp and is not used here.
    bridge->addVoidMethod("HostHelper", "showAdmobJNI", [&] { ++shown; });
    NativeBridge::setInstance(std::move(bridge));
    ADManager::showBanner();
    ADManager::showBanner();
    EXPECT_EQ(shown, 2);
}

TEST_F(ADManagerTest, AMissingHostMethodIsSkipped) {
    // Swaps in a host with no methods and points host at it, so its look-up list starts empty and
    // the count of three below covers just the three calls that follow.
    installHost(false);
    ADManager::showBanner();
    ADManager::hideBanner();
    ADManager::showRewardInterstial();
    EXPECT_EQ(host->lookups.size(), 3u); // looked up ...
    EXPECT_TRUE(host->calls().empty());  // ... and not called
    // Comes after the size check because a string call makes a look-up of its own, which would
    // raise the count to four.
    EXPECT_EQ(ADManager::callHostString("HostHelper", "getSDPictures"), "");
}

TEST_F(ADManagerTest, AMethodWithAnotherSignatureIsNotTheSameMethod) {
    installHost(false);
    // The name is the same but the return type differs, so a match by name alone would find this
    // method and record a call.
    host->addStringMethod("HostHelper", "showAdmobJNI", [] { return std::string("x"); });
    ADManager::showBanner(); // "()V" is asked for; only "()Ljava/lang/String;" exists
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(ADManagerTest, AStringMethodsResultIsConverted) {
    EXPECT_EQ(ADManager::callHostString("HostHelper", "getSDPictures"), "/tmp/photo.png");
    EXPECT_EQ(host->lookups.back(), (Lookup{"HostHelper", "getSDPictures", "()Ljava/lang/String;"}));
}

TEST_F(ADManagerTest, WithoutAnInstalledHostNothingIsFoundAndNothingCrashes) {
    // With the bridge gone, the fixture's host pointer is no longer used; the test can check only
    // return values.
    NativeBridge::setInstance(nullptr);
    ADManager::showBanner();
    EXPECT_EQ(ADManager::callHostString("HostHelper", "getSDPictures"), "");
}

TEST_F(ADManagerTest, ACachedRewardRecordsCountAndFlagAndLogs) {
    EXPECT_FALSE(ADManager::getCacheRewardState());
    ADManager::cacheRewardDone(true, 3);
    EXPECT_TRUE(ADManager::getCacheRewardState());
    EXPECT_TRUE(ADManager::_isRewardCacheDone);
    EXPECT_EQ(ADManager::rewardCount, 3);
    // back() needs at least one line, so an empty log has to end the test here.
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back().text, "_isRewardCacheDone = true :3");
    EXPECT_EQ(Log::lines().back().level, LogLevel::Debug);
}

TEST_F(ADManagerTest, NoCachedRewardClearsTheFlagStoresTheCountAndLogs) {
    // Sets the flag first, so that the false call has something to clear.
    ADManager::cacheRewardDone(true, 2);
    ADManager::cacheRewardDone(false, 0);
    EXPECT_FALSE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 0);
    EXPECT_EQ(Log::lines().back().text, "_isRewardCacheDone = false");
    // The count is stored even when the flag is false.
    ADManager::cacheRewardDone(false, 5);
    EXPECT_EQ(ADManager::rewardCount, 5);
    EXPECT_FALSE(ADManager::getCacheRewardState());
}

TEST_F(ADManagerTest, TheHostsRewardEntryPointRunsCacheRewardDone) {
    HostCallbacks::rewardCacheDone(true, 4);
    EXPECT_TRUE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 4);
    EXPECT_EQ(Log::lines().back().text, "_isRewardCacheDone = true :4");
    // The count is passed as 1, yet the logged text for false carries no count, unlike the ":4"
    // above.
    HostCallbacks::rewardCacheDone(false, 1);
    EXPECT_FALSE(ADManager::getCacheRewardState());
    EXPECT_EQ(Log::lines().back().text, "_isRewardCacheDone = false");
}

TEST_F(ADManagerTest, TheBannerCallBackSetsTheMenuOffsetBySmallScale) {
    struct Case {
        float w, h, offset;
    };
    // The expected offset is -100 times the smaller of width/768 and height/1024. For 1080 x 1920
    // these are 1.40625 and 1.875, giving -140.625; for 1536 x 1024 they are 2 and 1, giving -100,
    // so there the height decides.
    for (Case c : {Case{768, 1024, -100.0f}, Case{1080, 1920, -140.625f}, Case{600, 1024, -78.125f},
                   Case{1536, 1024, -100.0f}}) {
        window(c.w, c.h);
        // Back to zero, so that a value left by the previous case cannot pass for this one; the
        // first and last cases expect the same -100.
        GameScene::menuOffY = 0;
        ADManager::bannerCallBack(); // no play scene: only the offset is recorded
        EXPECT_FLOAT_EQ(GameScene::menuOffY, c.offset) << c.w << " x " << c.h;
    }
}

TEST_F(ADManagerTest, TheHostsBannerEntryPointRunsTheBannerCallBack) {
    window(1080, 1920);
    HostCallbacks::bannerShown();
    EXPECT_FLOAT_EQ(GameScene::menuOffY, -140.625f);
}
