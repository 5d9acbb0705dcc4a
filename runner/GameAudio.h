#pragma once

// Installs the game's sound backend. Until the SDL_mixer backend is part of the runner the recording
// backend serves both modes: a window run says once that the game is silent.
void installGameAudio(bool headless);
