#pragma once

#include "engine/base/Geometry.h"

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

// The window asked for, made small enough for the display it opens on (video started).
Size windowSizeWithinDisplay(const Size& wanted);
// Where a frame of `frame` pixels is shown fitted whole in a drawable of width × height pixels, from its
// lower-left corner as GL counts.
Rect fittedFrameFromBottom(const Size& frame, int width, int height);

} // namespace engine
