package com.velvira.hosttest;

import static com.velvira.hosttest.Session.check;
import static com.velvira.hosttest.Session.expectCalls;
import static com.velvira.hosttest.Session.expectState;
import static com.velvira.hosttest.Session.frames;
import static com.velvira.hosttest.Session.seconds;
import static com.velvira.hosttest.Session.state;
import static com.velvira.hosttest.Session.tap;

import com.velvira.game.ADBannerManager;
import com.velvira.game.GameEngine;
import com.velvira.game.HostActivity;
import com.velvira.game.HostHelper;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/**
 * A short game session against a host that has every method: the logo, the title, the skin-care
 * room, the banner and reward call-backs (also from another thread), the back key, two photos (the
 * host first without a path, then with one full of non-ASCII characters) and the lifecycle, heard
 * through the sound the library renders (VELVIRA_AUDIO_CAPTURE).
 * Arguments: the library, the asset pack, an empty folder for the photos, the pack in a zip archive (not
 * used here) and the tests' EGL surface library.
 */
public final class FullHostSession {
    private static final byte[] PNG_SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

    private FullHostSession() {}

    public static void main(String[] args) {
        Session.run("The session with a full host", () -> play(args[0], args[1], new File(args[2]), args[4]));
    }

    /** Pixels of the title screen that no particle or butterfly reaches, as the desktop draws them. */
    private static final int[][] TITLE_PIXELS = {
        {40, 40, 217, 65, 143},    // the curtain, top left
        {384, 132, 216, 27, 114},  // a letter of the title
        {384, 892, 255, 255, 255}, // the start button's arrow
        {700, 500, 212, 68, 136},  // the curtain, right
    };

    private static void expectTitlePixels() {
        byte[] rgba = TestSurface.readPixels();
        check(rgba != null && rgba.length == Session.WIDTH * Session.HEIGHT * 4, "the surface's pixels are read");
        for (int[] pixel : TITLE_PIXELS) {
            int at = (pixel[1] * Session.WIDTH + pixel[0]) * 4;
            for (int channel = 0; channel < 3; ++channel) {
                int got = rgba[at + channel] & 0xff;
                check(Math.abs(got - pixel[2 + channel]) <= 6,
                      "the title screen at (" + pixel[0] + ", " + pixel[1] + "), channel " + channel + ": " + got
                          + ", expected " + pixel[2 + channel]);
            }
        }
    }

    private static void play(String library, String assets, File photos, String surfaceLibrary) {
        // The host's rendering thread has its GL context current before the engine starts.
        TestSurface.load(surfaceLibrary);
        check(TestSurface.makeCurrent(Session.WIDTH, Session.HEIGHT), "an EGL pbuffer is current");
        Session.load(library);
        // A call-back before the engine starts waits for its first frame.
        HostActivity.cacheRewardDone(true, 1);
        Session.start(assets);
        expectState("rewardCount", "0", "start-up, before the first frame");
        expectCalls("start-up, before the first frame");
        SoundCapture sound = SoundCapture.fromEnvironment();
        check(sound != null, "the session is heard through VELVIRA_AUDIO_CAPTURE");
        frames(1);
        expectState("rewardCount", "1", "the first frame");
        expectState("screen", "LogoMediator", "the first frame");
        expectCalls("the logo", "HostHelper.hideAdmobJNI");
        seconds(1.5);
        expectState("screen", "StartScene", "after the logo's 1.5 s");
        expectCalls("the title screen");
        // A silent logo, then the title's music (a fifth of full scale) in the last frame.
        int frame = SoundCapture.FRAMES_PER_GAME_FRAME;
        check(sound.frames() == 91 * frame, "one frame's sound a frame: " + sound.frames() + " frames");
        check(sound.silent(0, 80 * frame), "the logo is silent");
        double title = sound.level(90 * frame, 91 * frame);
        check(title > 0.05, "the title's music is heard: level " + title);
        expectTitlePixels();

        tap(384, 132); // the start button
        seconds(4);
        expectState("screen", "GameScene", "after the start button");
        expectState("houseIndex", "1", "after the start button");
        expectCalls("the skin-care room", "HostHelper.showAdmobJNI", "HostHelper.showChartBoostJNI");

        // Call-backs on the main thread run at once.
        ADBannerManager.callback();
        expectState("menuOffY", "-100", "the banner call-back");
        HostActivity.cacheRewardDone(false, 0);
        expectState("isRewardCacheDone", "false", "no video cached");
        expectState("rewardCount", "0", "no video cached");
        HostActivity.cacheRewardDone(true, 2);
        expectState("isRewardCacheDone", "true", "two videos cached");
        expectState("rewardCount", "2", "two videos cached");

        // From another thread they wait for the main thread's next frame.
        callFromAnotherThread(() -> HostActivity.cacheRewardDone(false, 5));
        expectState("isRewardCacheDone", "true", "a call-back from another thread, before the next frame");
        frames(1);
        expectState("isRewardCacheDone", "false", "a call-back from another thread, after the next frame");
        expectState("rewardCount", "5", "a call-back from another thread, after the next frame");
        expectCalls("the call-backs");

        GameEngine.nativeBackKey();
        frames(1);
        expectCalls("the back key", "HostHelper.showMessage");

        // The first photo: the host has no path, so nothing is written, but it is still asked to save.
        HostHelper.picturePath = null;
        openPhotoScreen();
        tap(538, 128); // save
        seconds(0.5);
        expectCalls("saving without a path", "HostHelper.getSDPictures", "HostHelper.savePrintScreen");
        check(photos.list().length == 0, "nothing is written without a path: " + Arrays.asList(photos.list()));
        closePhotoScreen();

        // The second photo goes where the host says, however the path is spelt.
        Path photo = photos.toPath().resolve("Фото ☀ \uD834\uDD1E.png");
        HostHelper.picturePath = photo.toString();
        openPhotoScreen();
        tap(538, 128); // save
        seconds(0.5);
        expectCalls("saving", "HostHelper.getSDPictures", "HostHelper.savePrintScreen");
        checkIsPng(photo);
        tap(230, 128); // e-mail: the same capture is not written again
        seconds(0.5);
        expectCalls("e-mailing", "HostHelper.sendEmailPrintScreen");
        check(photos.list().length == 1, "one file for one capture: " + Arrays.asList(photos.list()));
        closePhotoScreen();

        // The lifecycle: no frames and no sound while in the background.
        String before = state().get("frames");
        int heard = sound.frames();
        check(sound.level(heard - 30 * frame, heard) > 0.02, "the room's music plays before the pause");
        GameEngine.nativePause();
        frames(10);
        expectState("frames", before, "in the background");
        check(sound.silent(heard + frame, heard + 10 * frame), "nothing sounds in the background");
        GameEngine.nativeResume();
        frames(1);
        expectState("frames", String.valueOf(Long.parseLong(before) + 1), "back in the foreground");
        expectState("screen", "GameScene", "back in the foreground");
        expectCalls("the lifecycle");
        seconds(0.5);
        double back = sound.level(sound.frames() - 20 * frame, sound.frames());
        check(back > 0.02, "the music goes on in the foreground: level " + back);
    }

    private static void openPhotoScreen() {
        tap(58, 851); // the menu, moved down by the banner
        seconds(1.1);
        tap(58, 533); // the photo button
        seconds(0.6);
        expectState("screen", "GameScene,PrintScreen", "the photo screen");
        expectCalls("the photo screen opens", "HostHelper.hideAdmobJNI");
    }

    private static void closePhotoScreen() {
        tap(708, 964);
        seconds(0.3);
        expectState("screen", "GameScene", "the photo screen closed");
        expectCalls("the photo screen closes", "HostHelper.showAdmobJNI", "HostHelper.showChartBoostJNI");
    }

    private static void callFromAnotherThread(Runnable call) {
        Thread host = new Thread(call, "host call-back");
        host.start();
        try {
            host.join();
        } catch (InterruptedException e) {
            throw new AssertionError("interrupted", e);
        }
    }

    private static void checkIsPng(Path photo) {
        check(Files.isRegularFile(photo), "the photo is written at the host's path " + photo);
        try {
            byte[] head = Arrays.copyOf(Files.readAllBytes(photo), PNG_SIGNATURE.length);
            check(Arrays.equals(head, PNG_SIGNATURE), "the photo is a PNG picture");
        } catch (IOException e) {
            throw new AssertionError("cannot read " + photo, e);
        }
    }
}
