// The natives that drive the game, as a phone's host declares them.
package org.tessaluna;

public final class TessalunaNative {
    private TessalunaNative() {}

    public static native boolean init(String assetDir, String dataDir, int width, int height);
    public static native void step();
    public static native void touch(int phase, float x, float y);
    public static native void backKey();
    public static native void pause();
    public static native void resume();
    public static native void render(java.nio.ByteBuffer rgba);
    public static native String state();
}
