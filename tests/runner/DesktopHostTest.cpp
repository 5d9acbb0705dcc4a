#include "support/ScriptRun.h"

#include "DesktopHost.h"
#include "app/ADManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

class FakeDialogs : public HostDialogs {
  public:
    void notify(const std::string&, const std::string& text) override { notices.push_back(text); }
    void askToQuit(std::function<void()> quit) override {
        ++asked;
        if (answer)
            quit();
    }
    void showRewardVideo(std::function<void()> watched) override { videos.push_back(std::move(watched)); }
    std::vector<std::string> notices;
    std::vector<std::function<void()>> videos;
    int asked = 0;
    bool answer = false;
};

std::string callString(engine::RecordingHost& host, const char* method) {
    auto info = host.getStaticMethodInfo(ADManager::HOST_HELPER, method, "()Ljava/lang/String;");
    return info ? host.callStaticStringMethod(*info) : "<missing>";
}

void callVoid(engine::RecordingHost& host, const char* className, const char* method) {
    auto info = host.getStaticMethodInfo(className, method, "()V");
    ASSERT_TRUE(info.has_value()) << method;
    host.callStaticVoidMethod(*info);
}

TEST(DesktopHost, EveryPhotoGetsANewPathInAFolderItMakes) {
    velvira_test::TempFolder temp;
    std::string folder = temp.file("photos/today");
    DesktopHost host(folder, nullptr);
    std::string first = callString(host, "getSDPictures");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::path(first).is_absolute());
    EXPECT_EQ(fs::path(first).parent_path(), fs::absolute(folder));
    EXPECT_EQ(fs::path(first).extension(), ".png");

    std::ofstream(temp.file("photos/today/velvira-0003.png")) << "an older photo";
    std::string second = callString(host, "getSDPictures");
    std::string third = callString(host, "getSDPictures");
    EXPECT_NE(second, first);
    EXPECT_EQ(fs::path(third).filename(), "velvira-0004.png"); // the older photo is kept
    EXPECT_EQ(host.countCalls("getSDPictures"), 3u);
}

// A link standing under the next photo's name, even one to nowhere, is passed over: no photo is
// written outside the folder.
TEST(DesktopHost, APhotoIsNeverMadeThroughALink) {
    velvira_test::TempFolder temp;
    const std::string folder = temp.file("photos");
    fs::create_directories(folder);
    const fs::path outside = temp.file("outside.png");
    fs::create_symlink(outside, fs::path(folder) / "velvira-0001.png");
    DesktopHost host(folder, nullptr);
    EXPECT_EQ(fs::path(callString(host, "getSDPictures")).filename(), "velvira-0002.png");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(fs::is_symlink(fs::path(folder) / "velvira-0001.png"));
}

// Two runs sharing a photo folder each take numbers nobody else has.
TEST(DesktopHost, RunsSharingAPhotoFolderNeverShareAPhoto) {
    velvira_test::TempFolder temp;
    const std::string folder = temp.file("photos");
    DesktopHost one(folder, nullptr);
    DesktopHost other(folder, nullptr);
    std::set<std::string> paths;
    for (int i = 0; i < 20; ++i) {
        paths.insert(callString(one, "getSDPictures"));
        paths.insert(callString(i % 3 ? other : one, "getSDPictures"));
    }
    EXPECT_EQ(paths.size(), 40u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 40);
}

TEST(DesktopHost, BackKeyDialogQuitsOnlyWhenThePlayerSaysSo) {
    FakeDialogs dialogs;
    DesktopHost host("photos", &dialogs);
    callVoid(host, ADManager::HOST_HELPER, "showMessage");
    EXPECT_FALSE(host.isQuitRequested());
    dialogs.answer = true;
    callVoid(host, ADManager::HOST_HELPER, "showMessage");
    EXPECT_TRUE(host.isQuitRequested());
    EXPECT_EQ(dialogs.asked, 2);
}

TEST(DesktopHost, HeadlessBackKeyDialogIsOnlyRecorded) {
    DesktopHost host("photos", nullptr);
    callVoid(host, ADManager::HOST_HELPER, "showMessage");
    EXPECT_FALSE(host.isQuitRequested());
    EXPECT_EQ(host.countCalls("showMessage"), 1u);
}

TEST(DesktopHost, SavingSharingAndMailingNameThePhoto) {
    velvira_test::TempFolder temp;
    FakeDialogs dialogs;
    DesktopHost host(temp.path(), &dialogs);
    std::string photo = callString(host, "getSDPictures");
    for (const char* method : {"savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"})
        callVoid(host, ADManager::HOST_HELPER, method);
    ASSERT_EQ(dialogs.notices.size(), 3u);
    for (const std::string& notice : dialogs.notices)
        EXPECT_NE(notice.find(photo), std::string::npos) << notice;
}

TEST(DesktopHost, AnswersEveryHostMethodOfTheGame) {
    DesktopHost host("photos", nullptr);
    for (const char* method :
         {"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI", "showAdmobInterstitialAdJNI", "showMessage",
          "savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"})
        EXPECT_TRUE(host.getStaticMethodInfo(ADManager::HOST_HELPER, method, "()V").has_value()) << method;
    EXPECT_TRUE(host.getStaticMethodInfo(ADManager::HOST_ACTIVITY, "showCBRewardJNI", "()V").has_value());
    EXPECT_TRUE(host.getStaticMethodInfo(ADManager::HOST_HELPER, "getSDPictures", "()Ljava/lang/String;"));
    callVoid(host, ADManager::HOST_HELPER, "showAdmobJNI");
    EXPECT_TRUE(host.isBannerShown());
    callVoid(host, ADManager::HOST_HELPER, "hideAdmobJNI");
    EXPECT_FALSE(host.isBannerShown());
}

// At a window the host calls back as a phone's does: a banner shown is reported once until it is hidden,
// and each reward video watched is reported with the videos still cached. Headless it never calls back.
TEST(DesktopHost, CallsBackForBannersAndWatchedVideosOnlyWhenAsked) {
    DesktopHost headless("photos", nullptr);
    callVoid(headless, ADManager::HOST_HELPER, "showAdmobJNI");
    callVoid(headless, ADManager::HOST_ACTIVITY, "showCBRewardJNI");
    EXPECT_TRUE(headless.takeCallbacks().empty());

    DesktopHost window("photos", nullptr);
    window.makeCallbacks(2);
    callVoid(window, ADManager::HOST_HELPER, "showAdmobJNI");
    callVoid(window, ADManager::HOST_HELPER, "showAdmobJNI");
    for (int watched = 0; watched < 3; ++watched)
        callVoid(window, ADManager::HOST_ACTIVITY, "showCBRewardJNI");
    callVoid(window, ADManager::HOST_HELPER, "hideAdmobJNI");
    callVoid(window, ADManager::HOST_HELPER, "showAdmobJNI");
    std::vector<std::string> made;
    for (const HostCallback& c : window.takeCallbacks())
        made.push_back(c.kind == HostCallback::Kind::Banner
                           ? "banner"
                           : "reward " + std::to_string(c.cached) + " " + std::to_string(c.count));
    EXPECT_EQ(made, (std::vector<std::string>{"banner", "reward 1 1", "reward 0 0", "reward 0 0", "banner"}));
    EXPECT_TRUE(window.takeCallbacks().empty());
}

} // namespace

namespace {

// With dialogs the video is played first: it is reported watched when it ends, not when it is asked for.
TEST(DesktopHost, ReportsARewardVideoWatchedWhenItHasEnded) {
    FakeDialogs dialogs;
    DesktopHost window("photos", &dialogs);
    window.makeCallbacks(2);
    callVoid(window, ADManager::HOST_ACTIVITY, "showCBRewardJNI");
    ASSERT_EQ(dialogs.videos.size(), 1u);
    EXPECT_TRUE(window.takeCallbacks().empty());
    dialogs.videos[0]();
    std::vector<HostCallback> made = window.takeCallbacks();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, HostCallback::Kind::Reward);
    EXPECT_TRUE(made[0].cached);
    EXPECT_EQ(made[0].count, 1);
}

} // namespace
