package android.os;

/** Stand-in: a saved instance state (the host keeps none). */
public class Bundle {}
