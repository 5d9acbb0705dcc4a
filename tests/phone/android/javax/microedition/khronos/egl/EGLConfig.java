package javax.microedition.khronos.egl;

/** Stand-in: an EGL frame buffer configuration. */
public abstract class EGLConfig {}
