#pragma once

#include <string>

// What is on the screen and the game state the host takes part in, one "name=value" line each:
// screen (the classes of the running scene's layers, comma-separated), houseIndex, isRewardCacheDone,
// rewardCount, menuOffY, frames (the game's steps so far), window (the window's size, "WxH") and scene
// (a digest of the running scene's whole graph, as hexadecimal digits). For the host's instrumented tests and
// for diagnosis.
std::string describeScreenState();
