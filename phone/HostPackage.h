#pragma once

// The Java package of the host application's classes (HostHelper, HostActivity, ADBannerManager,
// GameEngine), in the VM's notation. The exported native methods' names carry it too
// (Java_com_velvira_game_...), so it changes only together with them and exports.map.
inline constexpr const char* kHostPackagePath = "com/velvira/game";
