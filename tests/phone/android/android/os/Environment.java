package android.os;

/** Stand-in: the names of the standard folders. */
public final class Environment {
    public static final String DIRECTORY_PICTURES = "Pictures";

    private Environment() {}
}
