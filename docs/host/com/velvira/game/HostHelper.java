package com.velvira.game;

import android.content.ContentResolver;
import android.content.ContentValues;
import android.content.Intent;
import android.net.Uri;
import android.os.Environment;
import android.provider.MediaStore;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.Files;

/**
 * What the library asks of the application, on its rendering thread. Photos: the library writes each
 * one to the file getSDPictures names, in the application's own pictures folder (writable without a
 * permission on every Android version); saving copies it into the shared pictures through the media
 * store (no permission needed from Android 10 on); sharing and e-mailing send the saved copy.
 */
public final class HostHelper {
    private static final String MIME_PNG = "image/png";
    private static File lastPhoto;
    private static Uri lastSaved;

    private HostHelper() {}

    // Where an advertisement network would show and hide its banner and full-screen pictures; this host
    // has none.
    public static void showAdmobJNI() {}

    public static void hideAdmobJNI() {}

    public static void showChartBoostJNI() {}

    public static void showAdmobInterstitialAdJNI() {}

    /** The back key: the game wants the quit dialog. This host simply closes. */
    public static void showMessage() {
        HostActivity activity = HostActivity.current;
        if (activity != null)
            activity.runOnUiThread(activity::finish);
    }

    /** The file the next photo is written to, or null when there is nowhere to write it. */
    public static String getSDPictures() {
        HostActivity activity = HostActivity.current;
        File folder = activity == null ? null : activity.getExternalFilesDir(Environment.DIRECTORY_PICTURES);
        if (folder == null)
            return null;
        lastPhoto = new File(folder, "velvira-" + System.currentTimeMillis() + ".png");
        lastSaved = null;
        return lastPhoto.getPath();
    }

    public static void savePrintScreen() {
        save();
    }

    public static void sharePrintScreen() {
        send(null);
    }

    public static void sendEmailPrintScreen() {
        send("Velvira");
    }

    /** Copies the last photo into the shared pictures; its content address, or null. */
    private static Uri save() {
        HostActivity activity = HostActivity.current;
        if (activity == null || lastPhoto == null || !lastPhoto.isFile())
            return null;
        ContentValues row = new ContentValues();
        row.put(MediaStore.MediaColumns.DISPLAY_NAME, lastPhoto.getName());
        row.put(MediaStore.MediaColumns.MIME_TYPE, MIME_PNG);
        row.put(MediaStore.MediaColumns.RELATIVE_PATH, Environment.DIRECTORY_PICTURES + "/Velvira");
        ContentResolver resolver = activity.getContentResolver();
        Uri saved = resolver.insert(MediaStore.Images.Media.EXTERNAL_CONTENT_URI, row);
        if (saved == null)
            return null;
        try (OutputStream out = resolver.openOutputStream(saved)) {
            Files.copy(lastPhoto.toPath(), out);
        } catch (IOException e) {
            return null;
        }
        lastSaved = saved;
        return saved;
    }

    /** Sends the saved photo (saving it first if need be) to an application the player picks. */
    private static void send(String subject) {
        HostActivity activity = HostActivity.current;
        Uri photo = lastSaved != null ? lastSaved : save();
        if (activity == null || photo == null)
            return;
        Intent intent = new Intent(Intent.ACTION_SEND).setType(MIME_PNG).putExtra(Intent.EXTRA_STREAM, photo);
        if (subject != null)
            intent.putExtra(Intent.EXTRA_SUBJECT, subject);
        intent.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        activity.runOnUiThread(() -> activity.startActivity(Intent.createChooser(intent, "Velvira")));
    }
}
