#pragma once

namespace velvira_test {

// Puts the game's process-wide state (sound switch, current room, reward cache, game data, looping
// effects, star fields) back to how a new process starts, so that one scripted run cannot leak into
// the next in the same test process.
void resetGameStatics();

} // namespace velvira_test
