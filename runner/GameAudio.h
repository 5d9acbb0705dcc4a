#pragma once

// Installs the game's sound backend: SDL_mixer in a window, the recording backend headless (no audio
// device). With no sound device the window run says so once and goes on silent.
void installGameAudio(bool headless);
