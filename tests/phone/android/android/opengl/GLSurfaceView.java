package android.opengl;

import android.content.Context;
import android.view.View;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * Stand-in: a view drawn by a renderer on a rendering thread of its own. Here the test is that thread:
 * it calls the renderer through the drive methods, as long as the view is not paused.
 */
public class GLSurfaceView extends View {
    public interface Renderer {
        void onSurfaceCreated(GL10 gl, EGLConfig config);

        void onSurfaceChanged(GL10 gl, int width, int height);

        void onDrawFrame(GL10 gl);
    }

    private Renderer renderer;
    private boolean paused;
    public int clientVersion;
    public boolean preservesContext;

    public GLSurfaceView(Context context) {
        super(context);
    }

    public void setEGLContextClientVersion(int version) {
        clientVersion = version;
    }

    public void setPreserveEGLContextOnPause(boolean preserve) {
        preservesContext = preserve;
    }

    public void setRenderer(Renderer renderer) {
        this.renderer = renderer;
    }

    public void onPause() {
        paused = true;
    }

    public void onResume() {
        paused = false;
    }

    /** The test's: a new surface of this size (a new GL context), as the rendering thread reports it. */
    public void driveSurface(int width, int height) {
        if (!paused) {
            renderer.onSurfaceCreated(null, null);
            renderer.onSurfaceChanged(null, width, height);
        }
    }

    /** The test's: one frame; false while paused (the rendering thread waits). */
    public boolean driveFrame() {
        if (paused)
            return false;
        renderer.onDrawFrame(null);
        return true;
    }
}
