package javax.microedition.khronos.opengles;

/** Stand-in: the old GL interface the renderer's methods are handed (unused: the library draws). */
public interface GL10 {}
