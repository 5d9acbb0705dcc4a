#pragma once

#include "DesktopHost.h"

#include <SDL2/SDL.h>

// The desktop host's notices and the back-key dialog as SDL message boxes over the game's window.
class SdlHostDialogs : public HostDialogs {
  public:
    explicit SdlHostDialogs(SDL_Window* window) : _window(window) {}
    void notify(const std::string& title, const std::string& text) override;
    bool askToQuit() override;

  private:
    SDL_Window* _window;
};
