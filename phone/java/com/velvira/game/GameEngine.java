package com.velvira.game;

/**
 * The game engine's native methods, as the host application calls them. The thread that calls
 * {@link #nativeStart}, the surface methods, {@link #nativeFrame} and {@link #nativeShutdown} (the
 * rendering thread) is the engine's main thread; the touch, back-key and lifecycle methods may be
 * called from any thread and take effect in the next frame. A call the library cannot take (before
 * the start, after the shutdown, with values out of bounds, from a second thread while the rendering
 * thread is inside the library) is refused with a line in the log.
 */
public final class GameEngine {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    private GameEngine() {}

    /**
     * Starts the game on a view of width x height pixels (16 to 8192 a side). With {@code packFolder}
     * null, {@code assetPath} is the asset pack's folder; otherwise it is a zip archive, such as the
     * application's package, and {@code packFolder} the pack's folder inside it ("" for its top).
     */
    public static native void nativeStart(String assetPath, String packFolder, int width, int height);

    /** The surface was created, with a new GL context: what the old one held is gone. */
    public static native void nativeSurfaceCreated();

    /** The surface's size in pixels (16 to 8192 a side) and its density (pixels per 160th of an inch). */
    public static native void nativeSurfaceChanged(int width, int height, float density);

    /**
     * Draws one frame shown at {@code frameTimeNanos} (the host's monotonic clock, as {@code
     * System.nanoTime()} or the choreographer gives it): the game first advances by the real time since
     * the last frame, in whole steps of 1/60 s.
     */
    public static native void nativeFrame(long frameTimeNanos);

    /** One finger: a {@code TOUCH_*} phase of pointer {@code pointerId} at (x, y) in view pixels, y downwards. */
    public static native void nativeTouch(int phase, int pointerId, float x, float y);

    /** The phone's back key, pressed and released. */
    public static native void nativeBackKey();

    /** The application goes to the background: the game stops. */
    public static native void nativePause();

    /** The application comes back: the game runs again. */
    public static native void nativeResume();

    /** Ends the game and lets go of everything it holds; a later {@link #nativeStart} starts it afresh. */
    public static native void nativeShutdown();

    /** The state of the screen, one "name=value" line each; null off the main thread or when not running. */
    public static native String nativeDescribeState();
}
