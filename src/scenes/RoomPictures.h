#pragma once

#include <string>
#include <vector>

// The title screen, for the look-up below: it is no room of HouseIndex.
inline constexpr int kTitleScreen = -1;

// Starts decoding, on the engine's threads, the pictures `house` (a HouseIndex, or kTitleScreen) shows
// first: those of the layouts it is built from and those it shows beyond them (picturesBeyondLayouts),
// and returns at once: called as the move into it starts, so that building it when the move ends, and
// opening its menu and lists, only takes the pictures over. The dress-up room's call also covers the
// magic-wand room, whose slide starts with its scene built; the show state's keeps the dress-up
// room's and adds the photo screen's.
void prefetchRoomPictures(int house);

// What a room shows that its layouts do not name: the menu's buttons, the page dots, the icons and
// plates of its lists, the outfit the girl is dressed in on entry, the photo screen in the show state.
std::vector<std::string> picturesBeyondLayouts(int house);
