#pragma once

// Start-up as the host does it: the native start hook makes the application, then the surface
// attributes, the view (so the window carries the game's name), then the launch.
void launchGame();
