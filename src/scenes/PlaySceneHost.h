#pragma once

// Connects what lies below the play scene to it: the rooms' host (the menu, the girl, the open room for
// list taps) and the host application's banner and reward call-backs. Done once, before any scene.
void installPlaySceneHooks();
