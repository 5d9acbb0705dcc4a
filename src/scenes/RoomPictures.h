#pragma once

// The title screen, for the look-up below: it is no room of HouseIndex.
inline constexpr int kTitleScreen = -1;

// Starts decoding, on the engine's threads, the pictures of the layouts `house` (a HouseIndex, or
// kTitleScreen) is built from, and returns at once: called as the move into it starts, so that building
// it when the move ends only takes the pictures over. The dress-up room's call also covers the
// magic-wand room, whose slide starts with its scene built.
void prefetchRoomPictures(int house);
