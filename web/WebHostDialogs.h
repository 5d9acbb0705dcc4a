#pragma once

#include "DesktopHost.h"

// The desktop host's notices and the back-key dialog in the page; photos are offered as downloads.
class WebHostDialogs : public HostDialogs {
  public:
    void notify(const std::string& title, const std::string& text) override;
    bool askToQuit() override;
    void offerPhoto(const std::string& path) override;
};
