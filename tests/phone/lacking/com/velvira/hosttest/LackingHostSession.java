package com.velvira.hosttest;

import static com.velvira.hosttest.Session.check;
import static com.velvira.hosttest.Session.expectCalls;
import static com.velvira.hosttest.Session.expectState;
import static com.velvira.hosttest.Session.frames;
import static com.velvira.hosttest.Session.seconds;
import static com.velvira.hosttest.Session.tap;

import com.velvira.game.GameEngine;
import java.io.File;
import java.util.Arrays;

/**
 * The same way through the game against a host that lacks most methods, has no HostActivity and
 * whose back-key dialog throws: the game goes on, and no Java exception is left pending (one would
 * be thrown here, at the native call that left it). Arguments as for FullHostSession.
 */
public final class LackingHostSession {
    private LackingHostSession() {}

    public static void main(String[] args) {
        Session.run("The session with a lacking host", () -> play(args[0], args[1], new File(args[2])));
    }

    private static void play(String library, String assets, File photos) {
        Session.load(library);
        Session.start(assets);
        frames(1);
        expectCalls("the logo", "HostHelper.hideAdmobJNI");
        seconds(1.5);
        expectState("screen", "StartScene", "after the logo's 1.5 s");

        tap(384, 132); // the start button
        seconds(4);
        expectState("screen", "GameScene", "a room without banner and interstitial methods");
        expectCalls("the skin-care room");

        GameEngine.nativeBackKey();
        frames(1);
        expectCalls("a back-key dialog that throws", "HostHelper.showMessage");
        frames(1);
        expectState("screen", "GameScene", "after the dialog threw");

        tap(58, 951); // the menu
        seconds(1.1);
        tap(58, 633); // the photo button
        seconds(0.6);
        expectState("screen", "GameScene,PrintScreen", "the photo screen");
        expectCalls("the photo screen opens", "HostHelper.hideAdmobJNI");
        tap(538, 128); // save: no path method with the right signature, so nothing is written
        seconds(0.5);
        expectCalls("saving", "HostHelper.savePrintScreen");
        check(photos.list().length == 0, "nothing is written: " + Arrays.asList(photos.list()));
        tap(708, 964); // close
        seconds(0.3);
        expectState("screen", "GameScene", "the photo screen closed");
        expectCalls("the photo screen closes");
    }
}
