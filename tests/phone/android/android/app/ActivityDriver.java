package android.app;

/** The test's way to an activity's lifecycle, as the system calls it. */
public final class ActivityDriver {
    private ActivityDriver() {}

    public static void create(Activity activity) {
        activity.onCreate(null);
    }

    public static void resume(Activity activity) {
        activity.onResume();
    }

    public static void pause(Activity activity) {
        activity.onPause();
    }

    public static void destroy(Activity activity) {
        activity.onDestroy();
    }
}
