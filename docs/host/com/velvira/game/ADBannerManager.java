package com.velvira.game;

/** The banner's side: an advertisement network would call callback() once its banner is shown. */
public final class ADBannerManager {
    private ADBannerManager() {}

    /** A banner is shown over the top of the screen: the game moves its menu out of the way. */
    public static native void callback();
}
