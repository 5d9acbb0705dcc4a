/*
 * Shows the host's notices and its quit question as SDL message boxes that belong to the game's
 * window.
 */
#include "SdlHostDialogs.h"

void SdlHostDialogs::notify(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), _window);
}

// True only for the Quit button: `chosen` starts as keep playing, and a box that cannot be shown
// also counts as that.
bool SdlHostDialogs::askToQuit() {
    enum { kKeepPlaying = 0, kQuit = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kKeepPlaying, "Keep playing"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kQuit, "Quit"},
    };
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_WARNING, _window, "Velvira", "Do you want to quit the game?", 2, buttons, nullptr,
    };
    int chosen = kKeepPlaying;
    if (SDL_ShowMessageBox(&box, &chosen) != 0)
        return false;
    return chosen == kQuit;
}
