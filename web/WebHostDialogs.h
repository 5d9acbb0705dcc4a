#pragma once

#include "DesktopHost.h"

// The desktop host's notices and the back-key dialog in the page; photos are offered as downloads. There
// are no reward videos to show on a page: one asked for counts as watched at once.
class WebHostDialogs : public HostDialogs {
  public:
    void notify(const std::string& title, const std::string& text) override;
    void askToQuit(std::function<void()> quit) override;
    void showRewardVideo(std::function<void()> watched) override;
    void offerPhoto(const std::string& path) override;
};
