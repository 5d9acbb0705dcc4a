package android.content.res;

import android.util.DisplayMetrics;

/** Stand-in: the application's resources, here only the display's metrics. */
public class Resources {
    private final DisplayMetrics metrics = new DisplayMetrics();

    public DisplayMetrics getDisplayMetrics() {
        return metrics;
    }
}
