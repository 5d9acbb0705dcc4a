#pragma once

#include "engine/host/RecordingHost.h"

#include <functional>
#include <string>
#include <vector>

class GameInput;

// What the desktop host shows a person at a window; a headless run has none.
class HostDialogs {
  public:
    virtual ~HostDialogs() = default;
    virtual void notify(const std::string& title, const std::string& text) = 0;
    // The back-key dialog; `quit` runs once if the player chooses to quit.
    virtual void askToQuit(std::function<void()> quit) = 0;
    // Plays a reward video, or what stands in for one; `watched` runs once when it has ended.
    virtual void showRewardVideo(std::function<void()> watched) = 0;
    // The photo at `path` was saved, shared or sent: a page offers it for download (on a desktop it is
    // already in the photo folder).
    virtual void offerPhoto(const std::string& /*path*/) {}
};

// A call-back of the host to the game: a reward video cached (or not), a banner shown.
struct HostCallback {
    enum class Kind { Reward, Banner };
    Kind kind = Kind::Banner;
    bool cached = false;
    int count = 0;
};

// The host application for a person at a computer. Every call is recorded (RecordingHost): photos get a
// new file under the photo folder each time, created there with the next free number, saving, sharing and
// e-mailing are acknowledged once the photo is complete (a photo that could not be made or written is
// reported as not saved, shared or sent, in the log and to the person, and its number is taken again),
// the back-key dialog asks whether to quit, advertisements are only recorded and
// a reward video is played by the dialogs (at once watched without them). At a window it also calls back
// as a phone's host would: a banner asked for is reported shown, and a reward video is reported watched,
// with the videos still cached, when it has ended. Call-backs wait for the end of the frame, as on a
// phone, where they reach the game's thread between frames.
class DesktopHost : public engine::RecordingHost {
  public:
    // `dialogs` may be null (headless): the calls are then only recorded.
    DesktopHost(std::string photoDir, HostDialogs* dialogs);

    void setDialogs(HostDialogs* dialogs) { _dialogs = dialogs; }
    // From now on call back, with `rewardVideos` reward videos cached.
    void makeCallbacks(int rewardVideos);
    // The call-backs made since the last time, oldest first.
    std::vector<HostCallback> takeCallbacks();
    // Takes them and hands them to the game, between frames as a phone's host does.
    void deliverCallbacks(GameInput& input);
    bool isQuitRequested() const { return _quitRequested; }
    bool isBannerShown() const { return _bannerShown; }
    const std::string& getLastPhotoPath() const { return _lastPhotoPath; }

  private:
    // Numbers tried for one photo before giving up on the folder.
    static constexpr int kMostPhotoTries = 100000;

    // Creates the next free photo file and gives its full path (empty when none can be made).
    std::string nextPhotoPath();
    // Why the last photo is not there to save, share or send (it could not be made or written); empty when
    // it is complete. Waits for the picture writer.
    std::string lastPhotoProblem();
    // The save, share or e-mail call: `done` with the photo, or `notDone` with why there is none.
    void acknowledge(const std::string& done, const std::string& notDone);
    void rewardVideoWatched();

    std::string _photoDir;
    HostDialogs* _dialogs;
    int _photoNumber = 0;
    std::string _lastPhotoPath;
    std::string _photoProblem; // why the last photo could not be made or written
    bool _quitRequested = false;
    bool _bannerShown = false;
    bool _makesCallbacks = false;
    int _rewardVideos = 0;
    std::vector<HostCallback> _callbacks;
};
