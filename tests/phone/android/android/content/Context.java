package android.content;

import android.content.pm.ApplicationInfo;
import android.content.res.Resources;
import java.io.File;

/** Stand-in: the application's surroundings, set up by the test. */
public abstract class Context {
    private final ApplicationInfo applicationInfo = new ApplicationInfo();
    private final Resources resources = new Resources();
    private final ContentResolver contentResolver = new ContentResolver();
    private File externalFiles;

    public ApplicationInfo getApplicationInfo() {
        return applicationInfo;
    }

    public Resources getResources() {
        return resources;
    }

    public ContentResolver getContentResolver() {
        return contentResolver;
    }

    public File getExternalFilesDir(String type) {
        File folder = new File(externalFiles, type);
        return folder.mkdirs() || folder.isDirectory() ? folder : null;
    }

    public abstract void startActivity(Intent intent);

    /** The test's: the folder getExternalFilesDir answers under. */
    public void driveExternalFiles(File folder) {
        externalFiles = folder;
    }
}
