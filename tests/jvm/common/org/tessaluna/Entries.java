// Every entry point of the library by name, called with harmless arguments, for the tests that
// call them from the wrong thread, from inside host methods, twice and in every order.
package org.tessaluna;

import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.List;

final class Entries {
    static final String[] DRIVING = {"step", "touch", "backKey", "pause", "resume", "render", "state",
                                     "onRewardVideoSuccess", "onRewardVideoClose"};
    static String assets = "", data = "";
    static final int WIDTH = 540, HEIGHT = 960;
    /** Calls a host made back into the game from inside its methods, and those admitted ("method:entry"). */
    static int callsBack = 0;
    static final List<String> admittedInside = new ArrayList<>();
    private static final ByteBuffer frame = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);

    private Entries() {}

    /** Calls the entry; true when it was admitted (the video reports, which answer nothing: true). */
    static boolean call(String name) {
        switch (name) {
            case "init": return TessalunaNative.init(assets, data, WIDTH, HEIGHT);
            case "step": return TessalunaNative.step();
            case "touch": return TessalunaNative.touch(0, 10, 10) | TessalunaNative.touch(3, 10, 10);
            case "backKey": return TessalunaNative.backKey();
            case "pause": return TessalunaNative.pause();
            case "resume": return TessalunaNative.resume();
            case "render": return TessalunaNative.render(frame);
            case "state": return TessalunaNative.state() != null;
            case "onRewardVideoSuccess": ADRewardVideoManager.onRewardVideoSuccess(); return true;
            case "onRewardVideoClose": ADRewardVideoManager.onRewardVideoClose(); return true;
            default: throw new IllegalArgumentException(name);
        }
    }

    static boolean isReport(String name) {
        return name.startsWith("onRewardVideo");
    }
}
