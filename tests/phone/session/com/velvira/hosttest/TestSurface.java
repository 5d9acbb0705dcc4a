package com.velvira.hosttest;

/**
 * The test's GL surface in place of a phone's: an EGL pbuffer current on the calling thread, which
 * must then be the one that calls the engine's natives, and its pixels.
 */
final class TestSurface {
    private TestSurface() {}

    static void load(String libraryPath) {
        System.load(libraryPath);
    }

    /** A width x height pbuffer with an OpenGL ES 2 context, current on this thread. */
    static native boolean makeCurrent(int width, int height);

    /** RGBA, first row = top. */
    static native byte[] readPixels();

    static native void release();
}
