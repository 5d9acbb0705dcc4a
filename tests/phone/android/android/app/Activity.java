package android.app;

import android.content.Context;
import android.content.Intent;
import android.os.Bundle;
import android.view.View;
import java.util.ArrayList;
import java.util.List;

/** Stand-in: an activity whose lifecycle the test drives (ActivityDriver). */
public class Activity extends Context {
    /** What the activity started, in order. */
    public final List<Intent> started = new ArrayList<>();
    private View content;
    public boolean finished;

    protected void onCreate(Bundle savedInstanceState) {}

    protected void onResume() {}

    protected void onPause() {}

    protected void onDestroy() {}

    public void onBackPressed() {}

    public void finish() {
        finished = true;
    }

    public void setContentView(View view) {
        content = view;
    }

    /** The test's: the view set as the content. */
    public View driveContentView() {
        return content;
    }

    /** Runs at once: the test is the user-interface thread. */
    public final void runOnUiThread(Runnable action) {
        action.run();
    }

    @Override
    public void startActivity(Intent intent) {
        started.add(intent);
    }
}
