#pragma once

#include <SDL2/SDL.h>

namespace engine {

// A view shown in an SDL window, whichever renderer draws it.
class SdlWindowed {
  public:
    // Null when headless.
    virtual SDL_Window* getWindow() const = 0;

  protected:
    ~SdlWindowed() = default;
};

} // namespace engine
