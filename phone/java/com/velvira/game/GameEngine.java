package com.velvira.game;

/**
 * The game engine's native methods, as the host application calls them. The thread that calls
 * {@link #nativeStart} and then {@link #nativeFrame} (the rendering thread) is the engine's main
 * thread; every other method may be called from any thread and takes effect in the next frame.
 */
public final class GameEngine {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    private GameEngine() {}

    /** Starts the game: the folder of the asset pack and the view's size in pixels. Once. */
    public static native void nativeStart(String assetRoot, int width, int height);

    /** Runs one frame (1/60 s of game time). */
    public static native void nativeFrame();

    /** One finger: a {@code TOUCH_*} phase at (x, y) in view pixels, y downwards. */
    public static native void nativeTouch(int phase, float x, float y);

    /** The phone's back key, pressed and released. */
    public static native void nativeBackKey();

    /** The application goes to the background: the frame loop stops. */
    public static native void nativePause();

    /** The application comes back: the frame loop runs again. */
    public static native void nativeResume();

    /** The state of the screen, one "name=value" line each; null off the main thread. */
    public static native String nativeDescribeState();
}
