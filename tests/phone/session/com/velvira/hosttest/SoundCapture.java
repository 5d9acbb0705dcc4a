package com.velvira.hosttest;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The library's sound as it renders it into the WAV file VELVIRA_AUDIO_CAPTURE names: 16-bit
 * stereo at 48 kHz behind a 44-byte header, 800 frames for each frame of the game.
 */
final class SoundCapture {
    static final int FRAMES_PER_GAME_FRAME = 800;
    private static final int HEADER_BYTES = 44;
    private final Path file;

    private SoundCapture(Path file) {
        this.file = file;
    }

    /** The capture the library was started with, or null when it plays to a sound device. */
    static SoundCapture fromEnvironment() {
        String path = System.getenv("VELVIRA_AUDIO_CAPTURE");
        return path == null || path.isEmpty() ? null : new SoundCapture(Paths.get(path));
    }

    /** Stereo frames rendered so far. */
    int frames() {
        return samples().length / 2;
    }

    /** The root mean square of the two channels' mean over frames [from, to), full scale 1. */
    double level(int from, int to) {
        short[] samples = samples();
        Session.check(to * 2 <= samples.length, "the capture holds " + samples.length / 2 + " frames, not " + to);
        double sum = 0;
        for (int i = from; i < to; ++i) {
            double mean = (samples[2 * i] + samples[2 * i + 1]) / 65536.0;
            sum += mean * mean;
        }
        return to > from ? Math.sqrt(sum / (to - from)) : 0;
    }

    /** Whether every sample of frames [from, to) is exactly 0. */
    boolean silent(int from, int to) {
        short[] samples = samples();
        Session.check(to * 2 <= samples.length, "the capture holds " + samples.length / 2 + " frames, not " + to);
        for (int i = 2 * from; i < 2 * to; ++i)
            if (samples[i] != 0)
                return false;
        return true;
    }

    private short[] samples() {
        try {
            byte[] bytes = Files.readAllBytes(file);
            Session.check(bytes.length >= HEADER_BYTES, "the sound capture " + file + " has its header");
            ByteBuffer data = ByteBuffer.wrap(bytes, HEADER_BYTES, bytes.length - HEADER_BYTES)
                                  .order(ByteOrder.LITTLE_ENDIAN);
            short[] samples = new short[(bytes.length - HEADER_BYTES) / 2];
            data.asShortBuffer().get(samples);
            return samples;
        } catch (IOException e) {
            throw new AssertionError("cannot read the sound capture " + file, e);
        }
    }
}
