package android.util;

/** Stand-in: the display's density (1 = 160 pixels an inch). */
public class DisplayMetrics {
    public float density = 1.0f;
}
