package com.velvira.hosttest;

import static com.velvira.hosttest.Session.check;
import static com.velvira.hosttest.Session.state;

import com.velvira.game.GameEngine;
import com.velvira.game.HostHelper;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A host that calls the library as it must not: before the start and after the shutdown, with view
 * sizes out of bounds, touches at no real position, a frame from a second thread while one runs,
 * floods of touches while no frame runs. Each call is refused with a line in the library's log (each
 * expected line is printed as "expect-log: TEXT" and checked against the log) and the game lives on.
 * Arguments as for FullHostSession.
 */
public final class HostileHostSession {
    private static final String NOT_RUNNING =
        ": the game is not running (before nativeStart or after nativeShutdown): refused";
    private static final long SECOND = 1_000_000_000L;
    private static long clock = 0;

    private HostileHostSession() {}

    /** One hostile call and the line the library logs for it. */
    private record Case(String name, Runnable call, String log) {}

    public static void main(String[] args) {
        Session.run("The session with a hostile host", () -> play(args[0], args[1]));
    }

    private static void play(String library, String assets) {
        Session.load(library);
        Case[] beforeStart = {
            new Case("a frame", () -> GameEngine.nativeFrame(0), "nativeFrame" + NOT_RUNNING),
            new Case("a touch", () -> GameEngine.nativeTouch(GameEngine.TOUCH_DOWN, 0, 10, 10),
                     "nativeTouch" + NOT_RUNNING),
            new Case("the back key", GameEngine::nativeBackKey, "nativeBackKey" + NOT_RUNNING),
            new Case("a pause", GameEngine::nativePause, "nativePause" + NOT_RUNNING),
            new Case("a resume", GameEngine::nativeResume, "nativeResume" + NOT_RUNNING),
            new Case("a surface", GameEngine::nativeSurfaceCreated, "nativeSurfaceCreated" + NOT_RUNNING),
            new Case("a surface size", () -> GameEngine.nativeSurfaceChanged(768, 1024, 1),
                     "nativeSurfaceChanged" + NOT_RUNNING),
            new Case("a shutdown", GameEngine::nativeShutdown, "nativeShutdown" + NOT_RUNNING),
            new Case("a state", () -> check(GameEngine.nativeDescribeState() == null, "no state before the start"),
                     "nativeDescribeState" + NOT_RUNNING),
            badStart(100000, 100000),
            badStart(Integer.MAX_VALUE, Integer.MAX_VALUE),
            badStart(0, 0),
            badStart(-768, 1024),
            badStart(15, 1024),
            badStart(768, 8193),
            new Case("a start with no asset path", () -> GameEngine.nativeStart(null, null, 768, 1024),
                     "GameEngine.nativeStart: no asset path: the game is not started"),
            new Case("a start from no archive", () -> GameEngine.nativeStart(assets + "/none.apk", "assets", 768, 1024),
                     "cannot open the archive \"" + assets + "/none.apk\""),
        };
        for (Case hostile : beforeStart) {
            run(hostile);
            check(GameEngine.nativeDescribeState() == null, hostile.name + " did not start the game");
        }

        // The smallest and the largest view start.
        GameEngine.nativeStart(assets, null, 16, 16);
        expectAlive("the smallest view");
        GameEngine.nativeShutdown();
        GameEngine.nativeStart(assets, null, 8192, 8192);
        expectAlive("the largest view");
        GameEngine.nativeShutdown();

        GameEngine.nativeStart(assets, null, Session.WIDTH, Session.HEIGHT);
        for (int frame = 0; frame < 120; ++frame)
            expectAlive("the start");
        check(state().get("screen").equals("StartScene"), "the title after 2 s: " + state());
        Case[] whileRunning = {
            new Case("a second start", () -> GameEngine.nativeStart(assets, null, 768, 1024),
                     "GameEngine.nativeStart: the game is running already: refused"),
            new Case("a surface too large", () -> GameEngine.nativeSurfaceChanged(100000, 100000, 2),
                     "GameEngine.nativeSurfaceChanged: the view is 100000 x 100000 pixels, outside 16 to 8192 a "
                         + "side: refused"),
            new Case("a density of no number", () -> GameEngine.nativeSurfaceChanged(768, 1024, Float.NaN),
                     "GameEngine.nativeSurfaceChanged: the density nan is not a positive number: refused"),
            badTouch(GameEngine.TOUCH_DOWN, 0, Float.NaN, 10, "phase 0, pointer 0 at (nan, 10.000000)"),
            badTouch(GameEngine.TOUCH_MOVE, 0, 10, Float.POSITIVE_INFINITY, "phase 1, pointer 0 at (10.000000, inf)"),
            badTouch(GameEngine.TOUCH_UP, 0, Float.NEGATIVE_INFINITY, 10, "phase 2, pointer 0 at (-inf, 10.000000)"),
            badTouch(7, 0, 10, 10, "phase 7, pointer 0 at (10.000000, 10.000000)"),
            badTouch(GameEngine.TOUCH_DOWN, -1, 10, 10, "phase 0, pointer -1 at (10.000000, 10.000000)"),
            new Case("a frame from a second thread while one runs", HostileHostSession::frameFromASecondThread,
                     "GameEngine.nativeFrame: called while another call of the rendering side runs (on another "
                         + "thread, or this call made from inside it): refused"),
            new Case("ten thousand touch pairs while no frame runs", HostileHostSession::tapFlood,
                     "16384 host calls wait for a frame: further calls are refused"),
            new Case("a million moves while no frame runs", HostileHostSession::moveFlood,
                     "more than 1024 host calls wait for a frame: a finger's moves are merged"),
        };
        for (Case hostile : whileRunning) {
            run(hostile);
            check(state().get("window").equals("768x1024"), hostile.name + " left the window as it was");
            expectAlive(hostile.name);
        }

        GameEngine.nativeShutdown();
        Case[] afterShutdown = {
            new Case("a frame after the shutdown", () -> GameEngine.nativeFrame(clock), "nativeFrame" + NOT_RUNNING),
            new Case("a touch after the shutdown", () -> GameEngine.nativeTouch(GameEngine.TOUCH_UP, 0, 1, 1),
                     "nativeTouch" + NOT_RUNNING),
            new Case("a second shutdown", GameEngine::nativeShutdown, "nativeShutdown" + NOT_RUNNING),
        };
        for (Case hostile : afterShutdown)
            run(hostile);
        GameEngine.nativeStart(assets, null, Session.WIDTH, Session.HEIGHT);
        expectAlive("a start after it all");
        GameEngine.nativeShutdown();
    }

    private static Case badStart(int width, int height) {
        return new Case("a start at " + width + " x " + height,
                        () -> GameEngine.nativeStart("assets", null, width, height),
                        "GameEngine.nativeStart: the view is " + width + " x " + height
                            + " pixels, outside 16 to 8192 a side: refused");
    }

    private static Case badTouch(int phase, int pointer, float x, float y, String touch) {
        return new Case("a touch: " + touch, () -> GameEngine.nativeTouch(phase, pointer, x, y),
                        "GameEngine.nativeTouch: " + touch + " is no touch: dropped");
    }

    private static void run(Case hostile) {
        System.out.println("expect-log: " + hostile.log);
        hostile.call.run();
    }

    /** A frame runs and the state answers: the game lives. */
    private static void expectAlive(String after) {
        long before = Long.parseLong(state().get("frames"));
        clock += SECOND / 60;
        GameEngine.nativeFrame(clock);
        long now = Long.parseLong(state().get("frames"));
        check(now > before, "the game runs frames after " + after + ": " + before + " then " + now);
    }

    /** The back key makes the game ask the host to show its quit dialog, inside a frame. */
    private static void frameFromASecondThread() {
        HostHelper.whileShowingMessage = () -> {
            callOnAnotherThread(() -> GameEngine.nativeFrame(clock + SECOND));
            // The rendering thread itself, inside the frame, is turned away too.
            GameEngine.nativeFrame(clock + SECOND);
        };
        try {
            GameEngine.nativeBackKey();
            clock += SECOND / 60;
            GameEngine.nativeFrame(clock);
        } finally {
            HostHelper.whileShowingMessage = null;
        }
        check(HostCalls.take().contains("HostHelper.showMessage"), "the back key asked for the quit dialog");
    }

    private static void tapFlood() {
        callOnAnotherThread(() -> {
            for (int i = 0; i < 10000; ++i) {
                GameEngine.nativeTouch(GameEngine.TOUCH_DOWN, 0, 700, 1000);
                GameEngine.nativeTouch(GameEngine.TOUCH_UP, 0, 700, 1000);
            }
        });
    }

    private static void moveFlood() {
        long before = residentKilobytes();
        callOnAnotherThread(() -> {
            GameEngine.nativeTouch(GameEngine.TOUCH_DOWN, 0, 700, 1000);
            for (int i = 0; i < 1_000_000; ++i)
                GameEngine.nativeTouch(GameEngine.TOUCH_MOVE, 0, 700 - i % 600, 1000 - i % 900);
            GameEngine.nativeTouch(GameEngine.TOUCH_UP, 0, 100, 100);
        });
        long grown = residentKilobytes() - before;
        check(grown < 64 * 1024, "a million moves waiting for a frame take " + grown + " kB");
    }

    private static void callOnAnotherThread(Runnable call) {
        Thread other = new Thread(call, "hostile host");
        other.start();
        try {
            other.join();
        } catch (InterruptedException e) {
            throw new AssertionError("interrupted", e);
        }
    }

    /** The process's resident memory (Linux). */
    private static long residentKilobytes() {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/self/status")))
                if (line.startsWith("VmRSS:"))
                    return Long.parseLong(line.replaceAll("[^0-9]", ""));
        } catch (IOException e) {
            throw new AssertionError("cannot read the process's memory", e);
        }
        throw new AssertionError("no VmRSS in /proc/self/status");
    }
}
