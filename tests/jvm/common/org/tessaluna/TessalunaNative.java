// The natives that drive the game, as a phone's host declares them. Each answers false (state:
// null) when it refuses the call: before init, from another thread than the engine's, or from
// inside a host method the game called.
package org.tessaluna;

public final class TessalunaNative {
    private TessalunaNative() {}

    public static native boolean init(String assetDir, String dataDir, int width, int height);
    public static native boolean step();
    public static native boolean touch(int phase, float x, float y);
    public static native boolean backKey();
    public static native boolean pause();
    public static native boolean resume();
    public static native boolean render(java.nio.ByteBuffer rgba);
    public static native String state();
}
