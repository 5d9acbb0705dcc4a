package android.content.pm;

/** Stand-in: where the application's package is. */
public class ApplicationInfo {
    public String sourceDir;
}
