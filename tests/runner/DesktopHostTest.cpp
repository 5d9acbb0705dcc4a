/*
 * Calls the desktop host as the game does, looking up a method by class, name and signature and
 * then invoking it, and checks the files, notices, log lines and callbacks that follow. A photo
 * passes through three steps in order: getSDPictures gives a path, the engine's picture writer
 * fills it, and the save, share and mail methods, which take no argument, report on that photo. A
 * host built with a null dialogs pointer runs headless; FakeDialogs plays the player otherwise.
 * The last test sends a script through the whole game instead of calling the host directly.
 */
#include "support/ReadOnlyFolder.h"
#include "support/ScriptRun.h"

#include "DesktopHost.h"
#include "app/ADManager.h"
#include "engine/base/Log.h"
#include "engine/image/PictureFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// Records what the host asks of the player. The quit question is answered at once, as `answer`
// says, while the end of a video is left to the test.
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
    // The host's completion functions, kept uncalled: calling one plays the part of its video
    // reaching the end.
    std::vector<std::function<void()>> videos;
    int asked = 0;
    bool answer = false;
};

// An empty string is a real answer of getSDPictures, given when no photo can be made, so a failed
// lookup returns a text of its own.
std::string callString(engine::RecordingHost& host, const char* method) {
    auto info = host.getStaticMethodInfo(ADManager::HOST_HELPER, method, "()Ljava/lang/String;");
    return info ? host.callStaticStringMethod(*info) : "<missing>";
}

// A failed ASSERT returns from this helper only: the call is skipped and the test is marked
// failed, but the calling test goes on.
void callVoid(engine::RecordingHost& host, const char* className, const char* method) {
    auto info = host.getStaticMethodInfo(className, method, "()V");
    ASSERT_TRUE(info.has_value()) << method;
    host.callStaticVoidMethod(*info);
}

TEST(DesktopHost, EveryPhotoGetsANewPathInAFolderItMakes) {
    velvira_test::TempFolder temp;
    // Neither level of this path exists yet, so the host has to make both.
    std::string folder = temp.file("photos/today");
    DesktopHost host(folder, nullptr);
    std::string first = callString(host, "getSDPictures");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::path(first).is_absolute());
    EXPECT_EQ(fs::path(first).parent_path(), fs::absolute(folder));
    EXPECT_EQ(fs::path(first).extension(), ".png");

    // Takes number 3 behind the host's back, after it has given out its first path. The second
    // path still comes before it; the third must step over it to 4.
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
    // The link's target does not exist, and an existence check that follows links would call the
    // name free. The link itself has to count as taken.
    fs::create_symlink(outside, fs::path(folder) / "velvira-0001.png");
    DesktopHost host(folder, nullptr);
    EXPECT_EQ(fs::path(callString(host, "getSDPictures")).filename(), "velvira-0002.png");
    // A file opened for writing through the link would have appeared here.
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
        // `other` gets this turn unless i is a multiple of 3, so the hosts advance unevenly: `one`
        // takes 27 paths and `other` 13. Neither can rely on its own count to know the next free
        // number.
        paths.insert(callString(i % 3 ? other : one, "getSDPictures"));
    }
    EXPECT_EQ(paths.size(), 40u);
    // Nothing was written to the paths, yet the folder holds 40 entries: asking for a path already
    // creates its file, which holds the number from then on.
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

// The photo as the game writes it: a small picture through the engine's writer, at `level`.
bool writePhoto(const std::string& path, int level = engine::kPhotoLevel) {
    std::string why;
    // A 4 by 4 picture of 4 bytes a pixel, 64 bytes in all. The reason for a failure is dropped
    // here; the tests look for it in the host's notices.
    return engine::PictureFileWriter::shared().write(path, 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200),
                                                     level, engine::kPhotoFilter, why);
}

// With the error code a missing folder gives an empty list instead of an exception, which the case
// that removes the folder needs. Directory order is unspecified, so the callers compare lists of
// one name at most.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(DesktopHost, SavingSharingAndMailingNameThePhoto) {
    velvira_test::TempFolder temp;
    FakeDialogs dialogs;
    DesktopHost host(temp.path(), &dialogs);
    std::string photo = callString(host, "getSDPictures");
    ASSERT_TRUE(writePhoto(photo));
    // These methods are given no path: the host has to remember the one it handed out last.
    for (const char* method : {"savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"})
        callVoid(host, ADManager::HOST_HELPER, method);
    ASSERT_EQ(dialogs.notices.size(), 3u);
    EXPECT_EQ(dialogs.notices[0], "Saved to your photos: " + photo);
    EXPECT_EQ(dialogs.notices[1], "Shared: " + photo);
    EXPECT_EQ(dialogs.notices[2], "Ready to send by e-mail: " + photo);
}

// The step at which the photo fails: making its file, encoding the picture, opening a file whose
// folder has vanished, or no write at all.
enum class PhotoFault { ReadOnlyFolder, CannotBeEncoded, FolderGone, NeverWritten };

struct PhotoFailure {
    const char* name;
    PhotoFault fault;
    const char* says; // part of every notice, after "Not saved: " and the like
};

class PhotoThatFails : public testing::TestWithParam<PhotoFailure> {};

// A photo that cannot be made or written is told as not saved, shared or sent, leaves no file, and the
// next photo takes the first number again and is saved.
TEST_P(PhotoThatFails, IsToldAsAFailureAndLeavesNoFile) {
    const PhotoFailure& c = GetParam();
    velvira_test::TempFolder temp;
    const fs::path folder = temp.path() / "photos";
    fs::create_directories(folder);
    FakeDialogs dialogs;
    DesktopHost host(folder.string(), &dialogs);
    {
        // Filled for one case only. It is destroyed at the end of this block, so the folder can be
        // written again when the next photo is made below.
        std::optional<velvira_test::ReadOnlyFolder> readOnly;
        if (c.fault == PhotoFault::ReadOnlyFolder) {
            readOnly.emplace(folder);
            // Some users, such as root, may write whatever the permission bits say; the fault
            // cannot be produced for them.
            if (!readOnly->holds())
                GTEST_SKIP() << "this file system lets this user write into a read-only folder";
        }
        const std::string photo = callString(host, "getSDPictures");
        EXPECT_EQ(photo.empty(), c.fault == PhotoFault::ReadOnlyFolder);
        // Removed after the path was given out, so the failure comes from the write and not from
        // getSDPictures.
        if (c.fault == PhotoFault::FolderGone)
            fs::remove_all(folder);
        // Level 13 is refused by the writer, so that picture is not encoded. The read-only case
        // has no path to write to, and NeverWritten leaves the file as getSDPictures made it.
        if (c.fault == PhotoFault::CannotBeEncoded || c.fault == PhotoFault::FolderGone)
            writePhoto(photo, c.fault == PhotoFault::CannotBeEncoded ? 13 : engine::kPhotoLevel);
        for (const char* method : {"savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"})
            callVoid(host, ADManager::HOST_HELPER, method);
    }
    ASSERT_EQ(dialogs.notices.size(), 3u);
    const char* verbs[] = {"Not saved: ", "Not shared: ", "Not ready to send: "};
    for (std::size_t i = 0; i < 3; ++i) {
        // A search allowed to match at position 0 only, which makes it a test of how the notice
        // starts.
        EXPECT_EQ(dialogs.notices[i].rfind(verbs[i], 0), 0u) << dialogs.notices[i];
        EXPECT_NE(dialogs.notices[i].find(c.says), std::string::npos) << dialogs.notices[i];
    }
    // "Not saved: " is 11 characters, so this rebuilds the first notice: the log must carry the
    // same text the player was shown.
    EXPECT_TRUE(engine::Log::contains("host", std::string("Not saved: ") + dialogs.notices[0].substr(11)));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(namesIn(folder).empty()) << namesIn(folder).front();

    dialogs.notices.clear();
    const std::string next = callString(host, "getSDPictures");
    // The failed photo's file is gone, so number 1 is free again. Where the folder was removed,
    // the host has to make it anew first.
    EXPECT_EQ(fs::path(next).filename(), "velvira-0001.png");
    ASSERT_TRUE(writePhoto(next));
    callVoid(host, ADManager::HOST_HELPER, "savePrintScreen");
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Saved to your photos: " + next});
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"velvira-0001.png"});
}

// Three rows match from the file name through the reason, so the notice must name the right photo.
// The read-only row stops before the path and leaves the system's reason open. The names become
// parts of test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Table, PhotoThatFails,
    testing::Values(PhotoFailure{"ReadOnlyFolder", PhotoFault::ReadOnlyFolder, "cannot make the photo \""},
                    PhotoFailure{"PictureCannotBeEncoded", PhotoFault::CannotBeEncoded,
                                 "velvira-0001.png\": no compression level 13"},
                    PhotoFailure{"FolderGoneBeforeTheWrite", PhotoFault::FolderGone,
                                 "velvira-0001.png\": No such file or directory"},
                    PhotoFailure{"NeverWritten", PhotoFault::NeverWritten,
                                 "velvira-0001.png\": the game wrote nothing to it"}),
    [](const testing::TestParamInfo<PhotoFailure>& info) { return std::string(info.param.name); });

TEST(DesktopHost, AnswersEveryHostMethodOfTheGame) {
    DesktopHost host("photos", nullptr);
    for (const char* method :
         {"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI", "showAdmobInterstitialAdJNI", "showMessage",
          "savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"})
        EXPECT_TRUE(host.getStaticMethodInfo(ADManager::HOST_HELPER, method, "()V").has_value()) << method;
    // The reward video is looked up on the activity class, the other methods on the helper class.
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
    // Both hosts here have no dialogs; what sets them apart is that makeCallbacks is called on the
    // second one only.
    DesktopHost headless("photos", nullptr);
    callVoid(headless, ADManager::HOST_HELPER, "showAdmobJNI");
    callVoid(headless, ADManager::HOST_ACTIVITY, "showCBRewardJNI");
    EXPECT_TRUE(headless.takeCallbacks().empty());

    DesktopHost window("photos", nullptr);
    // Starts with 2 videos cached. The three watched below leave 1, then 0, and then still 0, not
    // -1: "reward 1 1", "reward 0 0", "reward 0 0".
    window.makeCallbacks(2);
    callVoid(window, ADManager::HOST_HELPER, "showAdmobJNI");
    callVoid(window, ADManager::HOST_HELPER, "showAdmobJNI");
    for (int watched = 0; watched < 3; ++watched)
        callVoid(window, ADManager::HOST_ACTIVITY, "showCBRewardJNI");
    // Hiding the banner lets the next showing be reported again, so three showings give two banner
    // callbacks, one on each side of the rewards.
    callVoid(window, ADManager::HOST_HELPER, "hideAdmobJNI");
    callVoid(window, ADManager::HOST_HELPER, "showAdmobJNI");
    std::vector<std::string> made;
    for (const HostCallback& c : window.takeCallbacks())
        made.push_back(c.kind == HostCallback::Kind::Banner
                           ? "banner"
                           : "reward " + std::to_string(c.cached) + " " + std::to_string(c.count));
    EXPECT_EQ(made, (std::vector<std::string>{"banner", "reward 1 1", "reward 0 0", "reward 0 0", "banner"}));
    // Taking the callbacks empties the queue, so none is delivered twice.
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
    // Ends the video. Only now is one callback queued, with 2 - 1 = 1 video left.
    dialogs.videos[0]();
    std::vector<HostCallback> made = window.takeCallbacks();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, HostCallback::Kind::Reward);
    EXPECT_TRUE(made[0].cached);
    EXPECT_EQ(made[0].count, 1);
}

} // namespace

namespace {

// The real game at the photo screen with a photo folder it cannot write into: the save is logged as not
// done, in the run's record too, and no file is left; with the folder writable again the same steps save
// the first photo.
TEST(DesktopHostRun, APhotoThatCannotBeMadeIsRecordedAsNotSaved) {
    const std::string toThePhotoAndSave = "wait 1.7\ntap @begin2_start\nwait 4.0\n"
                                          "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu8.png\nwait 0.6\n"
                                          "tap @pic:print_photos.png\nwait 0.5\n";
    velvira_test::TempFolder temp;
    const fs::path folder = temp.path() / "photos";
    fs::create_directories(folder);
    velvira_test::ScriptRunOptions options;
    options.photoDir = folder.string();
    // The texts logged under the "host" tag during a run, in the order they were recorded.
    auto hostWarnings = [](const velvira_test::ScriptRun& run) {
        std::vector<std::string> said;
        for (const nlohmann::json& e : run.eventsOf("log"))
            if (e["tag"] == "host")
                said.push_back(e["text"]);
        return said;
    };
    {
        // Lasts to the end of this block, so the second run finds the folder writable.
        velvira_test::ReadOnlyFolder readOnly(folder);
        if (!readOnly.holds())
            GTEST_SKIP() << "this file system lets this user write into a read-only folder";
        velvira_test::ScriptRun run = velvira_test::runScript(toThePhotoAndSave, options);
        ASSERT_EQ(run.exitStatus, 0) << run.error;
        const std::vector<std::string> said = hostWarnings(run);
        // One warning comes from asking for the path and one from the save that follows, which
        // repeats the first in full as its reason.
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(
            said[0].rfind("cannot make the photo \"" + (folder / "velvira-0001.png").string() + "\": ", 0),
            0u)
            << said[0];
        EXPECT_EQ(said[1], "Not saved: " + said[0]);
    }
    EXPECT_TRUE(namesIn(folder).empty());
    velvira_test::ScriptRun run = velvira_test::runScript(toThePhotoAndSave, options);
    ASSERT_EQ(run.exitStatus, 0) << run.error;
    EXPECT_TRUE(hostWarnings(run).empty());
    // The failed run used up no number: the photo saved now is still the first.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"velvira-0001.png"});
}

} // namespace
