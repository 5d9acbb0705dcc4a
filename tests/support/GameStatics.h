#pragma once

namespace velvira_test {

// Stops the looping effects a test left playing and puts the game's process-wide state back to how a
// new process starts (GameStatics::reset()), so that one scripted run cannot leak into the next in the
// same test process.
void resetGameStatics();

} // namespace velvira_test
