// A small Java host for the game's JNI library: it loads the library, drives frames and touches
// through the launch into the map, records the static calls it receives (TessalunaHost of the
// variant on the class path), fires both rewarded-video reports and checks what the game says
// in its state dump. Run as: java -Djava.library.path=BUILD org.tessaluna.HostTest VARIANT
// ASSETS DATA, VARIANT being full, partial (some host methods missing) or throwing.
package org.tessaluna;

import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicReference;

public final class HostTest {
    private static final int WIDTH = 540, HEIGHT = 960;
    // The title screen's start button, in window pixels from the top-left (its centre).
    private static final float START_X = 270, START_Y = 658;
    private static final List<String> failures = new ArrayList<>();

    private HostTest() {}

    private static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) TessalunaNative.step();
    }

    private static void tap(float x, float y) {
        TessalunaNative.touch(0, x, y);
        frames(1);
        TessalunaNative.touch(2, x, y);
    }

    private static String state() {
        String s = TessalunaNative.state();
        return s == null ? "" : s;
    }

    private static int count(String text, String part) {
        int n = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.length())) ++n;
        return n;
    }

    public static void main(String[] args) throws Exception {
        String variant = args[0], assets = args[1], data = args[2];
        System.loadLibrary("tessaluna-jni");

        // Nothing runs before init; a refused init leaves nothing started and may be retried.
        TessalunaNative.step();
        ADRewardVideoManager.onRewardVideoSuccess();
        check(TessalunaNative.state() == null, "state before init");
        check(!TessalunaNative.init(assets + "/no-such-folder", data, WIDTH, HEIGHT), "init with a missing asset folder");
        check(!TessalunaNative.init(assets, data, 0, HEIGHT), "init with a zero width");
        check(TessalunaNative.state() == null, "state after a refused init");
        check(TessalunaNative.init(assets, data, WIDTH, HEIGHT), "init");

        // Calls from another thread are refused.
        AtomicReference<String> fromOtherThread = new AtomicReference<>("not run");
        Thread other = new Thread(() -> {
            TessalunaNative.step();
            fromOtherThread.set(TessalunaNative.state());
        });
        other.start();
        other.join();
        check(fromOtherThread.get() == null, "state from another thread");

        // Logo, then the title screen; its start button leads to the map.
        frames(300);
        check(state().contains("\"scene\":2"), "the title screen after 5 s");
        tap(START_X, START_Y);
        frames(120);
        String map = state();
        check(map.contains("\"scene\":3"), "the map after tapping start");
        check(map.contains("\"BannerVisible\":\"true\""), "the banner flag follows the request");

        List<String> calls = TessalunaHost.calls;
        switch (variant) {
            case "full":
                check(calls.contains("hideAdmobJNI") && calls.contains("showAdmobJNI"), "banner calls received: " + calls);
                break;
            case "partial":
                check(!calls.contains("showAdmobJNI"), "a missing method cannot be called: " + calls);
                check(calls.contains("hideAdmobJNI"), "the methods present are called: " + calls);
                check(map.contains("\"showAdmobJNI\""), "the game made the call all the same");
                break;
            case "throwing":
                check(calls.contains("showAdmobJNI"), "throwing methods are called: " + calls);
                break;
            default:
                check(false, "unknown variant " + variant);
        }

        // The first back key asks for the common dialog, the next ones for the exit dialog.
        TessalunaNative.backKey();
        frames(2);
        TessalunaNative.backKey();
        frames(2);
        if (!variant.equals("partial")) {
            check(calls.contains("showCommon") && calls.contains("showExit"), "back key calls: " + calls);
        }

        // Rewarded video: ready (twice in a row is harmless), then closed with nothing waiting.
        ADRewardVideoManager.onRewardVideoSuccess();
        ADRewardVideoManager.onRewardVideoSuccess();
        frames(15);
        String ready = state();
        check(ready.contains("\"RewardVideoSuccess\":\"true\""), "video ready");
        check(count(ready, "lock_coin.png") == 0, "badges show the video symbol once a video is ready");
        ADRewardVideoManager.onRewardVideoClose();
        frames(15);
        check(state().contains("\"scene\":3"), "a video closed with nothing waiting changes nothing");

        // The frame as pixels: a direct buffer of the right size only.
        ByteBuffer frame = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);
        TessalunaNative.render(frame);
        int lit = 0;
        for (int i = 0; i < WIDTH * HEIGHT * 4; i += 4 * 97) lit += (frame.get(i) != 0 || frame.get(i + 1) != 0) ? 1 : 0;
        check(lit > 100, "the rendered map has colour");
        TessalunaNative.render(ByteBuffer.allocate(WIDTH * HEIGHT * 4));
        TessalunaNative.render(ByteBuffer.allocateDirect(16));
        TessalunaNative.render(null);

        TessalunaNative.pause();
        frames(5);
        TessalunaNative.resume();
        frames(5);

        // A second init restarts the game cleanly.
        check(TessalunaNative.init(assets, data, WIDTH, HEIGHT), "init again");
        frames(300);
        check(state().contains("\"scene\":2"), "the title screen after a restart");

        if (!failures.isEmpty()) {
            for (String f : failures) System.err.println("HostTest " + variant + ": failed: " + f);
            System.exit(1);
        }
        System.out.println("HostTest " + variant + ": all checks passed");
    }
}
