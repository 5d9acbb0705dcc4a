package com.velvira.hosttest;

import java.util.ArrayList;
import java.util.List;

/** The calls the library made into the test host, as "Class.method", in order. */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls made since the last take. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
