package com.velvira.game;

/** The banner's call-back: a banner is now shown. */
public final class ADBannerManager {
    private ADBannerManager() {}

    public static native void callback();
}
