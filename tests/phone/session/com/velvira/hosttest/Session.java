package com.velvira.hosttest;

import com.velvira.game.GameEngine;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Drives the library as a phone's host does: frames on this thread (the engine's main thread),
 * touches in view pixels, and checks of the host calls and of the library's state. Positions are
 * given in the game's design coordinates (a 768 x 1024 window, y upwards) and turned into view
 * pixels here.
 */
final class Session {
    static final int WIDTH = 768;
    static final int HEIGHT = 1024;
    private static final int FRAMES_PER_SECOND = 60;
    private static final long SECOND_NANOS = 1_000_000_000L;
    /** The host's frames so far at 60 Hz: each frame's time stamp is taken from it. */
    private static long hostFrames = 0;

    private Session() {}

    static void load(String libraryPath) {
        System.load(libraryPath);
    }

    static void start(String assetRoot) {
        GameEngine.nativeStart(assetRoot, null, WIDTH, HEIGHT);
    }

    /** The time stamp of the host's next frame at 60 Hz, as a screen's clock gives it. */
    static long nextFrameTime() {
        return hostFrames++ * SECOND_NANOS / FRAMES_PER_SECOND;
    }

    /** Frames on a 60 Hz screen: one game step each. */
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            GameEngine.nativeFrame(nextFrameTime());
    }

    /** A frame with the last frame's time stamp: drawn, with no game time passing. */
    static void sameFrameAgain() {
        GameEngine.nativeFrame((hostFrames - 1) * SECOND_NANOS / FRAMES_PER_SECOND);
    }

    static void seconds(double time) {
        frames((int) Math.round(time * FRAMES_PER_SECOND));
    }

    static void tap(float x, float y) {
        GameEngine.nativeTouch(GameEngine.TOUCH_DOWN, 0, x, HEIGHT - y);
        GameEngine.nativeTouch(GameEngine.TOUCH_UP, 0, x, HEIGHT - y);
    }

    /** One finger's `phase` at a point of the design. */
    static void touch(int phase, float x, float y) {
        GameEngine.nativeTouch(phase, 0, x, HEIGHT - y);
    }

    static Map<String, String> state() {
        String text = GameEngine.nativeDescribeState();
        check(text != null, "the library describes its state on the main thread");
        Map<String, String> values = new HashMap<>();
        for (String line : text.split("\n")) {
            int equals = line.indexOf('=');
            if (equals > 0)
                values.put(line.substring(0, equals), line.substring(equals + 1));
        }
        return values;
    }

    static void expectState(String name, String expected, String when) {
        String actual = state().get(name);
        check(expected.equals(actual), when + ": " + name + " is " + actual + ", expected " + expected);
    }

    /** The host calls since the last check are exactly these, in this order. */
    static void expectCalls(String when, String... expected) {
        List<String> actual = HostCalls.take();
        check(actual.equals(Arrays.asList(expected)),
              when + ": the host was called " + actual + ", expected " + Arrays.asList(expected));
    }

    static void check(boolean condition, String what) {
        if (!condition)
            throw new AssertionError(what);
    }

    /** Runs a session: any failure, or a Java exception the library left pending, fails the process. */
    static void run(String name, Runnable session) {
        try {
            session.run();
        } catch (Throwable failure) {
            System.err.println(name + " failed: " + failure);
            failure.printStackTrace();
            System.exit(1);
        }
        System.out.println(name + " passed");
    }
}
