package com.velvira.hosttest;

import static com.velvira.hosttest.Session.check;
import static com.velvira.hosttest.Session.expectState;
import static com.velvira.hosttest.Session.state;

import com.velvira.game.GameEngine;
import java.util.Map;

/**
 * The library as a GLSurfaceView's renderer drives it: the surface created and changed, frames with
 * the screen's time stamps, the shutdown and a second start. The same play at 120 Hz and at 30 Hz
 * reaches the same scene; a size change during the logo lays the title out as a start at that size
 * does; the game runs from the asset pack inside a zip archive, as from the application's package.
 * Arguments: the library, the asset pack's folder, a folder for photos, a zip archive holding the pack
 * at assets/pack.
 */
public final class SurfaceHostSession {
    private static final long SECOND = 1_000_000_000L;
    /** The game step before which the start button is tapped: the title is up by then. */
    private static final long TAP_BEFORE_STEP = 120;
    /** The host's clock: every frame of the session is later than the one before. */
    private static long clock = 5 * SECOND;

    private SurfaceHostSession() {}

    public static void main(String[] args) {
        Session.run("The session with a surface host", () -> play(args[0], args[1], args[3]));
    }

    private static void play(String library, String assets, String packageArchive) {
        Session.load(library);
        GameEngine.nativeStart(assets, null, Session.WIDTH, Session.HEIGHT);
        surface(Session.WIDTH, Session.HEIGHT, 2.0f);
        expectState("window", "768x1024", "the surface as large as the start");
        expectState("density", "2.000000", "the surface's density");
        Map<String, String> at120 = playIntoTheRoom(120);
        GameEngine.nativeShutdown();
        check(GameEngine.nativeDescribeState() == null, "no state after the shutdown");

        // Started again, the game is new: the same play on a 30 Hz screen reaches the same scene.
        GameEngine.nativeStart(assets, null, Session.WIDTH, Session.HEIGHT);
        surface(Session.WIDTH, Session.HEIGHT, 1.0f);
        Map<String, String> at30 = playIntoTheRoom(30);
        expectSameScene(at120, at30, "120 Hz and 30 Hz");
        GameEngine.nativeShutdown();

        // From the archive, as from the application's package.
        GameEngine.nativeStart(packageArchive, "assets/pack", Session.WIDTH, Session.HEIGHT);
        surface(Session.WIDTH, Session.HEIGHT, 2.0f);
        expectSameScene(at120, playIntoTheRoom(60), "the folder and the archive");
        GameEngine.nativeShutdown();

        // A size change while the logo is up: the title is laid out as on a start at that size.
        GameEngine.nativeStart(assets, null, 1080, 1920);
        surface(1080, 1920, 3.0f);
        Map<String, String> bornLarge = playFor(60, 2.0);
        GameEngine.nativeShutdown();
        GameEngine.nativeStart(assets, null, Session.WIDTH, Session.HEIGHT);
        surface(Session.WIDTH, Session.HEIGHT, 2.0f);
        playFor(60, 0.5);
        surface(540, 960, 1.5f);
        expectState("window", "540x960", "the first size change");
        playFor(60, 0.5);
        surface(1080, 1920, 3.0f);
        expectState("window", "1080x1920", "the second size change");
        expectState("density", "3.000000", "the second size change");
        Map<String, String> grown = playFor(60, 1.0);
        check(grown.get("screen").equals("StartScene"), "the title after the size changes: " + grown);
        expectSameScene(bornLarge, grown, "a start at 1080 x 1920 and a change to it");
        GameEngine.nativeShutdown();
    }

    /** GLSurfaceView's onSurfaceCreated and onSurfaceChanged. */
    private static void surface(int width, int height, float density) {
        GameEngine.nativeSurfaceCreated();
        GameEngine.nativeSurfaceChanged(width, height, density);
    }

    /**
     * 6.5 s of frames at `hertz` from a fresh start: the logo, the title, the start button tapped before
     * step TAP_BEFORE_STEP, the skin-care room's opening scroll.
     */
    private static Map<String, String> playIntoTheRoom(int hertz) {
        long start = clock;
        boolean tapped = false;
        for (long frame = 0; frame <= 6.5 * hertz; ++frame) {
            if (!tapped && Long.parseLong(state().get("frames")) >= TAP_BEFORE_STEP - 1) {
                Session.tap(384, 132);
                tapped = true;
            }
            GameEngine.nativeFrame(start + frame * SECOND / hertz);
        }
        clock = start + 7 * SECOND;
        Map<String, String> reached = state();
        check(reached.get("screen").equals("GameScene"), "in the room at " + hertz + " Hz: " + reached);
        check(reached.get("frames").equals("391"), "6.5 s are 390 steps after the first: " + reached);
        return reached;
    }

    /** `seconds` of frames at `hertz`. */
    private static Map<String, String> playFor(int hertz, double seconds) {
        long start = clock;
        long frames = Math.round(seconds * hertz);
        for (long frame = 1; frame <= frames; ++frame)
            GameEngine.nativeFrame(start + frame * SECOND / hertz);
        clock = start + frames * SECOND / hertz;
        return state();
    }

    private static void expectSameScene(Map<String, String> one, Map<String, String> other, String what) {
        for (String name : new String[] {"screen", "frames", "window", "houseIndex", "scene"})
            check(one.get(name).equals(other.get(name)),
                  what + " give different " + name + ": " + one.get(name) + " and " + other.get(name));
    }
}
