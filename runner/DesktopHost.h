#pragma once

#include "engine/host/RecordingHost.h"

#include <string>

// What the desktop host shows a person at a window; a headless run has none.
class HostDialogs {
  public:
    virtual ~HostDialogs() = default;
    virtual void notify(const std::string& title, const std::string& text) = 0;
    // The back-key dialog: true when the player wants to quit.
    virtual bool askToQuit() = 0;
};

// The host application for a person at a computer. Every call is recorded (RecordingHost): photos get a
// new full path under the photo folder each time, saving, sharing and e-mailing are acknowledged, the
// back-key dialog asks whether to quit, advertisements are only recorded and a reward video counts as
// watched at once.
class DesktopHost : public engine::RecordingHost {
  public:
    // `dialogs` may be null (headless): the calls are then only recorded.
    DesktopHost(std::string photoDir, HostDialogs* dialogs);

    void setDialogs(HostDialogs* dialogs) { _dialogs = dialogs; }
    bool isQuitRequested() const { return _quitRequested; }
    bool isBannerShown() const { return _bannerShown; }
    const std::string& getLastPhotoPath() const { return _lastPhotoPath; }

  private:
    std::string nextPhotoPath();
    void acknowledge(const std::string& done);

    std::string _photoDir;
    HostDialogs* _dialogs;
    int _photoNumber = 0;
    std::string _lastPhotoPath;
    bool _quitRequested = false;
    bool _bannerShown = false;
};
