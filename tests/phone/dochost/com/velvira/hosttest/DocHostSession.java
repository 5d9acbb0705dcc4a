package com.velvira.hosttest;

import static com.velvira.hosttest.Session.check;
import static com.velvira.hosttest.Session.expectState;
import static com.velvira.hosttest.Session.state;

import android.app.ActivityDriver;
import android.opengl.GLSurfaceView;
import android.view.MotionEvent;
import com.velvira.game.GameEngine;
import com.velvira.game.HostActivity;
import java.io.File;
import java.util.function.BooleanSupplier;

/**
 * The small host of docs/host, run as the system would run it (against the Android stand-ins): the
 * activity created and resumed, the game started from the application's package by the first surface,
 * frames at the real time's pace, the start button touched through the view's touch listener, a second
 * finger ignored, the background and back, a new surface, the back key, the end of the activity.
 * Arguments: the library, the asset pack, a folder for photos, the application's package.
 */
public final class DocHostSession {
    private static final long TIMEOUT_MILLIS = 30_000;

    private DocHostSession() {}

    public static void main(String[] args) {
        Session.run("The documented host", () -> play(args[2], args[3]));
    }

    private static void play(String photos, String applicationPackage) {
        HostActivity activity = new HostActivity();
        activity.getApplicationInfo().sourceDir = applicationPackage;
        activity.getResources().getDisplayMetrics().density = 2.5f;
        activity.driveExternalFiles(new File(photos));
        ActivityDriver.create(activity);
        ActivityDriver.resume(activity);
        GLSurfaceView view = (GLSurfaceView) activity.driveContentView();
        check(view.clientVersion == 2 && view.preservesContext, "an OpenGL ES 2 view that keeps its context");

        view.driveSurface(Session.WIDTH, Session.HEIGHT);
        expectState("window", "768x1024", "the first surface");
        expectState("density", "2.500000", "the first surface");
        drawUntil(view, () -> state().get("screen").equals("StartScene"), "the title");

        // A second finger while the first is down is not the game's: the start button still works.
        touch(view, MotionEvent.ACTION_DOWN, new int[] {4}, 384, 1024 - 132);
        touch(view, MotionEvent.ACTION_POINTER_DOWN | (1 << MotionEvent.ACTION_POINTER_INDEX_SHIFT),
              new int[] {4, 9}, 384, 1024 - 132, 50, 50);
        touch(view, MotionEvent.ACTION_MOVE, new int[] {4, 9}, 384, 1024 - 132, 60, 60);
        touch(view, MotionEvent.ACTION_POINTER_UP | (1 << MotionEvent.ACTION_POINTER_INDEX_SHIFT),
              new int[] {4, 9}, 384, 1024 - 132, 60, 60);
        touch(view, MotionEvent.ACTION_UP, new int[] {4}, 384, 1024 - 132);
        drawUntil(view, () -> state().get("screen").equals("GameScene"), "the skin-care room");

        // The background: the view draws nothing, the game stops; back, it goes on.
        ActivityDriver.pause(activity);
        String frames = state().get("frames");
        check(!view.driveFrame(), "no frames in the background");
        expectState("frames", frames, "in the background");
        ActivityDriver.resume(activity);
        drawUntil(view, () -> !state().get("frames").equals(frames), "frames again after the background");

        // A new surface, a new context, the same game.
        view.driveSurface(Session.WIDTH, Session.HEIGHT);
        drawUntil(view, () -> state().get("screen").equals("GameScene"), "the room after a new surface");

        activity.onBackPressed();
        drawUntil(view, () -> activity.finished, "the quit dialog asked for by the back key");

        ActivityDriver.pause(activity);
        ActivityDriver.destroy(activity);
        check(GameEngine.nativeDescribeState() == null, "the game is shut down with the activity");
    }

    private static void touch(GLSurfaceView view, int action, int[] ids, float... xy) {
        float[] xs = new float[ids.length];
        float[] ys = new float[ids.length];
        for (int i = 0; i < ids.length; ++i) {
            xs[i] = xy[2 * i];
            ys[i] = xy[2 * i + 1];
        }
        check(view.driveTouch(MotionEvent.drivePointers(action, ids, xs, ys)), "the view takes the touch");
    }

    /** Frames at about 60 Hz of real time until `reached`, within the timeout. */
    private static void drawUntil(GLSurfaceView view, BooleanSupplier reached, String what) {
        long end = System.currentTimeMillis() + TIMEOUT_MILLIS;
        while (!reached.getAsBoolean()) {
            check(System.currentTimeMillis() < end, "not reached in " + TIMEOUT_MILLIS + " ms: " + what);
            view.driveFrame();
            try {
                Thread.sleep(16);
            } catch (InterruptedException e) {
                throw new AssertionError("interrupted", e);
            }
        }
    }
}
