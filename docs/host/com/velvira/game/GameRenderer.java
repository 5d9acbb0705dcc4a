package com.velvira.game;

import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * Runs the library on the GLSurfaceView's rendering thread, the engine's main thread: the first
 * surface size starts the game from the application's package, later surfaces and sizes are passed
 * on, and every frame advances the game by the real time since the last one.
 */
final class GameRenderer implements GLSurfaceView.Renderer {
    /** Where the asset pack lies inside the application's package. */
    private static final String PACK_FOLDER = "assets/pack";

    private final String packagePath;
    private final float density;
    private boolean started;

    GameRenderer(String packagePath, float density) {
        this.packagePath = packagePath;
        this.density = density;
    }

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        // A surface after the start comes with a new GL context.
        if (started)
            GameEngine.nativeSurfaceCreated();
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        if (!started) {
            GameEngine.nativeStart(packagePath, PACK_FOLDER, width, height);
            started = true;
        }
        GameEngine.nativeSurfaceChanged(width, height, density);
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        GameEngine.nativeFrame(System.nanoTime());
    }
}
