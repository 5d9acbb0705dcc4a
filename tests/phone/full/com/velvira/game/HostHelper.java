package com.velvira.game;

import com.velvira.hosttest.HostCalls;

/** A host with every method the library calls: each records its call. */
public final class HostHelper {
    /** What getSDPictures answers (null: the host has no path for the photo). */
    public static volatile String picturePath;
    /** Run inside showMessage, on the thread the library called it on (null: nothing). */
    public static volatile Runnable whileShowingMessage;

    private HostHelper() {}

    public static void showAdmobJNI() {
        HostCalls.record("HostHelper.showAdmobJNI");
    }

    public static void hideAdmobJNI() {
        HostCalls.record("HostHelper.hideAdmobJNI");
    }

    public static void showChartBoostJNI() {
        HostCalls.record("HostHelper.showChartBoostJNI");
    }

    public static void showAdmobInterstitialAdJNI() {
        HostCalls.record("HostHelper.showAdmobInterstitialAdJNI");
    }

    public static void showMessage() {
        HostCalls.record("HostHelper.showMessage");
        Runnable during = whileShowingMessage;
        if (during != null)
            during.run();
    }

    public static void savePrintScreen() {
        HostCalls.record("HostHelper.savePrintScreen");
    }

    public static void sharePrintScreen() {
        HostCalls.record("HostHelper.sharePrintScreen");
    }

    public static void sendEmailPrintScreen() {
        HostCalls.record("HostHelper.sendEmailPrintScreen");
    }

    public static String getSDPictures() {
        HostCalls.record("HostHelper.getSDPictures");
        return picturePath;
    }
}
