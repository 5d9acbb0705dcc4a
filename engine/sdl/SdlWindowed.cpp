/*
 * Sizes a window to its display and places a fitted frame in a drawable, both through WindowFit.
 */
#include "engine/sdl/SdlWindowed.h"

#include "engine/platform/WindowFit.h"

namespace engine {

Size windowSizeWithinDisplay(const Size& wanted) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return wanted;
    return WindowFit::windowWithin(wanted, {static_cast<float>(usable.w), static_cast<float>(usable.h)});
}

Rect fittedFrameFromBottom(const Size& frame, int width, int height) {
    const Rect shown = WindowFit(frame, {static_cast<float>(width), static_cast<float>(height)}).shown();
    // Flips y: a frame whose top-down bottom edge is at 550 of 600 starts 50 above the lower edge.
    return {shown.origin.x, static_cast<float>(height) - shown.getMaxY(), shown.size.width,
            shown.size.height};
}

} // namespace engine
