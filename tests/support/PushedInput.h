#pragma once

#include <SDL2/SDL.h>

namespace velvira_test {

// Input for a window run, pushed into SDL's event queue as the mouse and keyboard would: `type` is
// SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP (left button) or SDL_MOUSEMOTION at window pixel (x, y).
inline void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// SDL_KEYDOWN or SDL_KEYUP of `key`; any other type (SDL_QUIT) is pushed as it is.
inline void pushKey(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

} // namespace velvira_test
