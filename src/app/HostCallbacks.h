#pragma once

// The entry points the host calls back through. `env` and `thiz` are the native-method interface's
// environment and calling object; the game does not read them.
extern "C" {
void Java_com_velvira_game_ADBannerManager_callback(void* env, void* thiz);
void Java_com_velvira_game_HostActivity_cacheRewardDone(void* env, void* thiz, unsigned char done, int count);
}
