package com.velvira.game;

import com.velvira.hosttest.HostCalls;

/**
 * A host that lacks most of the methods: no banner, no interstitials, no sharing, a photo path
 * method with another signature, and a back-key dialog that throws. There is no HostActivity.
 */
public final class HostHelper {
    private HostHelper() {}

    public static void hideAdmobJNI() {
        HostCalls.record("HostHelper.hideAdmobJNI");
    }

    public static void showMessage() {
        HostCalls.record("HostHelper.showMessage");
        throw new IllegalStateException("the dialog cannot be shown");
    }

    public static void savePrintScreen() {
        HostCalls.record("HostHelper.savePrintScreen");
    }

    /** Not the method the library looks for: it takes an argument. */
    public static String getSDPictures(String folder) {
        HostCalls.record("HostHelper.getSDPictures(String)");
        return folder + "/photo.png";
    }
}
