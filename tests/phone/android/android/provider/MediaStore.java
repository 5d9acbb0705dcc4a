package android.provider;

import android.net.Uri;

/** Stand-in: the shared media's table of pictures and its columns. */
public final class MediaStore {
    private MediaStore() {}

    public interface MediaColumns {
        String DISPLAY_NAME = "_display_name";
        String MIME_TYPE = "mime_type";
        String RELATIVE_PATH = "relative_path";
    }

    public static final class Images {
        private Images() {}

        public static final class Media implements MediaColumns {
            public static final Uri EXTERNAL_CONTENT_URI = Uri.parse("content://media/external/images/media");

            private Media() {}
        }
    }
}
