package android.content;

import android.net.Uri;
import java.io.ByteArrayOutputStream;
import java.io.FileNotFoundException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.List;

/** Stand-in: the media store's rows, kept in memory. */
public class ContentResolver {
    /** What was inserted, and the bytes written to each row, in order. */
    public final List<ContentValues> inserted = new ArrayList<>();
    public final List<ByteArrayOutputStream> written = new ArrayList<>();

    public final Uri insert(Uri table, ContentValues values) {
        inserted.add(values);
        written.add(new ByteArrayOutputStream());
        return Uri.parse(table + "/" + (inserted.size() - 1));
    }

    public final OutputStream openOutputStream(Uri row) throws FileNotFoundException {
        String text = row.toString();
        int index = Integer.parseInt(text.substring(text.lastIndexOf('/') + 1));
        if (index >= written.size())
            throw new FileNotFoundException(text);
        return written.get(index);
    }
}
