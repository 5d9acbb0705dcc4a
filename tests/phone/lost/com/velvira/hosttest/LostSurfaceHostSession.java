package com.velvira.hosttest;

import static com.velvira.hosttest.Session.check;
import static com.velvira.hosttest.Session.expectState;
import static com.velvira.hosttest.Session.frames;
import static com.velvira.hosttest.Session.seconds;
import static com.velvira.hosttest.Session.state;
import static com.velvira.hosttest.Session.tap;

import com.velvira.game.GameEngine;
import java.util.Map;

/**
 * The surface lost in the skin-care room, after a mask was rubbed over the face: its EGL context and
 * pbuffer destroyed, a new pair made current, the surface created and changed again at the same size, as
 * Android does. The next frame, with no game time passing, shows every pixel as before: the textures and
 * the painted face are remade in the new context from the engine's pixels.
 * Arguments: the library, the asset pack, a folder for photos (not used), the pack in a zip archive (not
 * used) and the tests' EGL surface library.
 */
public final class LostSurfaceHostSession {
    private LostSurfaceHostSession() {}

    public static void main(String[] args) {
        Session.run("The session with a lost surface", () -> play(args[0], args[1], args[4]));
    }

    private static void play(String library, String assets, String surfaceLibrary) {
        TestSurface.load(surfaceLibrary);
        check(TestSurface.makeCurrent(Session.WIDTH, Session.HEIGHT), "an EGL pbuffer is current");
        Session.load(library);
        Session.start(assets);
        surface();
        seconds(2.5);
        expectState("screen", "StartScene", "after the logo");
        tap(384, 132); // the start button
        seconds(4);
        expectState("screen", "GameScene", "after the start button");

        // The mint puff lifted from the strip and rubbed over the face.
        Session.touch(GameEngine.TOUCH_DOWN, 165, 110);
        seconds(0.2);
        float[][] strokes = {{330, 560}, {384, 600}, {438, 560}, {384, 520}, {330, 560}, {438, 600}};
        for (float[] point : strokes) {
            Session.touch(GameEngine.TOUCH_MOVE, point[0], point[1]);
            frames(2);
        }
        Session.touch(GameEngine.TOUCH_UP, 438, 600);
        seconds(0.5);

        Map<String, String> painted = state();
        check(painted.get("screen").startsWith("GameScene"), "in the room: " + painted);
        byte[] before = TestSurface.readPixels();
        check(before != null && before.length == Session.WIDTH * Session.HEIGHT * 4, "the surface's pixels are read");
        check(!uniform(before), "the room is drawn on the surface");
        Session.sameFrameAgain();
        expectSamePixels(before, TestSurface.readPixels(), "the same frame drawn again");

        TestSurface.release();
        check(TestSurface.makeCurrent(Session.WIDTH, Session.HEIGHT), "a new EGL pbuffer is current");
        surface();
        Session.sameFrameAgain();
        expectSamePixels(before, TestSurface.readPixels(), "the first frame on the new surface");
        for (String name : new String[] {"screen", "frames", "window"})
            check(painted.get(name).equals(state().get(name)), "on the new surface: " + name + " is "
                                                                    + state().get(name) + ", was " + painted.get(name));
        GameEngine.nativeShutdown();
        TestSurface.release();
    }

    /** GLSurfaceView's onSurfaceCreated and onSurfaceChanged. */
    private static void surface() {
        GameEngine.nativeSurfaceCreated();
        GameEngine.nativeSurfaceChanged(Session.WIDTH, Session.HEIGHT, 2.0f);
    }

    private static boolean uniform(byte[] rgba) {
        for (int i = 4; i < rgba.length; ++i)
            if (rgba[i] != rgba[i % 4])
                return false;
        return true;
    }

    private static void expectSamePixels(byte[] expected, byte[] actual, String when) {
        check(actual != null && actual.length == expected.length, when + ": the surface's pixels are read");
        int differing = 0, first = -1;
        for (int i = 0; i < expected.length; ++i)
            if (expected[i] != actual[i]) {
                if (first < 0)
                    first = i;
                ++differing;
            }
        if (differing == 0)
            return;
        int pixel = first / 4;
        throw new AssertionError(when + ": " + differing + " bytes differ, the first at (" + pixel % Session.WIDTH
                                 + ", " + pixel / Session.WIDTH + "): " + (actual[first] & 0xff) + ", expected "
                                 + (expected[first] & 0xff));
    }
}
