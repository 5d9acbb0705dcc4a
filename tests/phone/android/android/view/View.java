package android.view;

import android.content.Context;

/** Stand-in: a view with a touch listener. */
public class View {
    public interface OnTouchListener {
        boolean onTouch(View view, MotionEvent event);
    }

    private OnTouchListener touchListener;

    public View(Context context) {}

    public void setOnTouchListener(OnTouchListener listener) {
        touchListener = listener;
    }

    /** The test's: a touch as the system delivers it. */
    public boolean driveTouch(MotionEvent event) {
        return touchListener != null && touchListener.onTouch(this, event);
    }
}
