package com.velvira.game;

import android.app.Activity;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.MotionEvent;
import android.view.View;

/**
 * The game's activity: a full-screen GLSurfaceView whose renderer runs the library, the view's
 * touches and the back key handed to the game, and the lifecycle passed on.
 */
public class HostActivity extends Activity {
    static {
        System.loadLibrary("velvira");
    }

    /** The activity on screen: HostHelper's photos need it. */
    static volatile HostActivity current;

    private GLSurfaceView view;

    /** The library tells whether a reward video is cached, and how many. */
    public static native void cacheRewardDone(boolean done, int count);

    /** The player picked a locked item: show a reward video (this host has no video network). */
    public static void showCBRewardJNI() {}

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(2);
        // The context usually survives the background; when it does not, the renderer hears of it.
        view.setPreserveEGLContextOnPause(true);
        view.setRenderer(new GameRenderer(getApplicationInfo().sourceDir, getResources().getDisplayMetrics().density));
        view.setOnTouchListener(HostActivity::onTouch);
        setContentView(view);
    }

    @Override
    protected void onPause() {
        super.onPause();
        view.onPause();
        GameEngine.nativePause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        view.onResume();
        GameEngine.nativeResume();
    }

    @Override
    protected void onDestroy() {
        // The view's onPause has stopped the rendering thread: the shutdown may run here.
        GameEngine.nativeShutdown();
        current = null;
        super.onDestroy();
    }

    @Override
    public void onBackPressed() {
        // The game asks for its quit dialog (HostHelper.showMessage) when it wants one.
        GameEngine.nativeBackKey();
    }

    /** Each pointer's changes, with its id, in view pixels (y downwards, as the library takes them). */
    private static boolean onTouch(View touched, MotionEvent event) {
        switch (event.getActionMasked()) {
        case MotionEvent.ACTION_DOWN:
        case MotionEvent.ACTION_POINTER_DOWN:
            send(GameEngine.TOUCH_DOWN, event, event.getActionIndex());
            break;
        case MotionEvent.ACTION_UP:
        case MotionEvent.ACTION_POINTER_UP:
            send(GameEngine.TOUCH_UP, event, event.getActionIndex());
            break;
        case MotionEvent.ACTION_MOVE:
            for (int index = 0; index < event.getPointerCount(); ++index)
                send(GameEngine.TOUCH_MOVE, event, index);
            break;
        case MotionEvent.ACTION_CANCEL:
            for (int index = 0; index < event.getPointerCount(); ++index)
                send(GameEngine.TOUCH_CANCEL, event, index);
            break;
        default:
            return false;
        }
        return true;
    }

    private static void send(int phase, MotionEvent event, int index) {
        GameEngine.nativeTouch(phase, event.getPointerId(index), event.getX(index), event.getY(index));
    }
}
