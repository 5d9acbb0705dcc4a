package com.velvira.game;

import com.velvira.hosttest.HostCalls;

/** The host activity's part of the bridge: the reward video and its call-back. */
public final class HostActivity {
    private HostActivity() {}

    public static void showCBRewardJNI() {
        HostCalls.record("HostActivity.showCBRewardJNI");
    }

    /** Whether a reward video is cached, and how many. */
    public static native void cacheRewardDone(boolean done, int count);
}
