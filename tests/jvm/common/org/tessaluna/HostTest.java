// A small Java host for the game's JNI library: it loads the library, drives frames and touches
// through the launch into the map and on to the makeup salon's lipsticks, records the static
// calls it receives (TessalunaHost of the variant on the class path), fires both rewarded-video
// reports and checks the lock badges and the unlock in the game's state dump. Run as: java -Djava.library.path=BUILD org.tessaluna.HostTest VARIANT
// ASSETS DATA, VARIANT being full, partial (some host methods missing), throwing or careless
// (every host method drives the game back). The full variant also calls every entry in every
// order and init from a second thread while this one steps.
package org.tessaluna;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicReference;

public final class HostTest {
    private static final int WIDTH = 540, HEIGHT = 960;
    // Where a swipe turns the salon's tool bar a page, in window pixels from the top-left.
    private static final float SWIPE_FROM_X = 500, SWIPE_TO_X = 300, SWIPE_Y = 805;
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

    /** Taps the first node of that name (and tag, unless null); false when there is none. */
    private static boolean tapNode(String name, Integer tag) {
        List<Map<String, Object>> nodes = new GameState(state()).nodes(name, tag);
        if (nodes.isEmpty()) return false;
        float[] at = GameState.centreInWindow(nodes.get(0), HEIGHT);
        tap(at[0], at[1]);
        return true;
    }

    private static void swipe() {
        TessalunaNative.touch(0, SWIPE_FROM_X, SWIPE_Y);
        for (int i = 1; i <= 18; ++i) {
            frames(1);
            TessalunaNative.touch(1, SWIPE_FROM_X + (SWIPE_TO_X - SWIPE_FROM_X) * i / 18f, SWIPE_Y);
        }
        TessalunaNative.touch(2, SWIPE_TO_X, SWIPE_Y);
        frames(24);
    }

    /** The lock badge's picture on lipstick number `num` ("" when it is open). */
    private static String lipstickBadge(int num) {
        List<Map<String, Object>> icons = new GameState(state()).nodes("kouhong_icon", num);
        return icons.isEmpty() ? "<no icon>" : GameState.badgeOf(icons.get(0));
    }

    /** A buffer over a file of `bytes` bytes mapped read-only: a write into it would fault. */
    private static ByteBuffer readOnlyMapped(String dir, int bytes) throws IOException {
        Path file = Paths.get(dir, "read-only-frame");
        Files.write(file, new byte[bytes]);
        try (FileChannel channel = FileChannel.open(file, StandardOpenOption.READ)) {
            return channel.map(FileChannel.MapMode.READ_ONLY, 0, bytes);
        }
    }

    /** Every entry, init included, twice and after every other one, on the engine's thread. */
    private static void everyOrderOnTheEngineThread() {
        String[] all = new String[Entries.DRIVING.length + 1];
        all[0] = "init";
        System.arraycopy(Entries.DRIVING, 0, all, 1, Entries.DRIVING.length);
        StringBuilder refused = new StringBuilder();
        for (String first : all) {
            for (String then : all) {
                for (String entry : new String[] {first, first, then, then}) {
                    if (!Entries.call(entry)) refused.append(entry).append(' ');
                }
            }
        }
        check(refused.length() == 0, "entries refused on the engine's thread: " + refused);
    }

    /**
     * A second thread calls init again and again while this one steps: each init either finds a
     * frame running and is refused, or takes the game over between two frames, after which this
     * thread's steps are refused. Nothing is torn down under a frame.
     */
    private static void initFromASecondThreadWhileStepping(String assets, String data) throws InterruptedException {
        AtomicBoolean stop = new AtomicBoolean(false);
        AtomicInteger takeOvers = new AtomicInteger(), refusedInits = new AtomicInteger();
        Thread restarter = new Thread(() -> {
            while (!stop.get()) {
                if (TessalunaNative.init(assets, data, WIDTH, HEIGHT)) takeOvers.incrementAndGet();
                else refusedInits.incrementAndGet();
            }
        });
        restarter.start();
        for (int i = 0; i < 400; ++i) TessalunaNative.step();
        stop.set(true);
        restarter.join();
        check(takeOvers.get() + refusedInits.get() > 0, "the second thread called init");
        // The game now belongs to the thread whose init came last.
        boolean stepped = TessalunaNative.step();
        check(stepped == (takeOvers.get() == 0), "step after " + takeOvers.get() + " take-overs: " + stepped);
    }

    public static void main(String[] args) throws Exception {
        String variant = args[0], assets = args[1], data = args[2];
        System.loadLibrary("tessaluna-jni");

        Entries.assets = assets;
        Entries.data = data;

        // Nothing runs before init; a refused init leaves nothing started and may be retried.
        // A host that steps before init gets false every time (and the log one line with a count).
        boolean anyAdmitted = false;
        for (int i = 0; i < 80000; ++i) anyAdmitted |= TessalunaNative.step();
        check(!anyAdmitted, "step before init");
        ADRewardVideoManager.onRewardVideoSuccess();
        check(TessalunaNative.state() == null, "state before init");
        check(!TessalunaNative.init(assets + "/no-such-folder", data, WIDTH, HEIGHT), "init with a missing asset folder");
        check(!TessalunaNative.init(assets, data, 0, HEIGHT), "init with a zero width");
        check(TessalunaNative.state() == null, "state after a refused init");
        check(TessalunaNative.init(assets, data, WIDTH, HEIGHT), "init");

        // Calls from another thread are refused: every entry, twice, after every other one.
        AtomicReference<String> fromOtherThread = new AtomicReference<>("");
        Thread other = new Thread(() -> {
            StringBuilder admitted = new StringBuilder();
            for (String first : Entries.DRIVING) {
                for (String then : Entries.DRIVING) {
                    for (String entry : new String[] {first, first, then, then}) {
                        if (Entries.call(entry) && !Entries.isReport(entry)) admitted.append(entry).append(' ');
                    }
                }
            }
            fromOtherThread.set(admitted.toString());
        });
        other.start();
        other.join();
        check(fromOtherThread.get().isEmpty(), "entries admitted from another thread: " + fromOtherThread.get());

        // Logo, then the title screen; its start button leads to the map.
        frames(300);
        check(state().contains("\"scene\":2"), "the title screen after 5 s");
        check(tapNode("start", null), "a start button on the title screen");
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
            case "careless":
                check(calls.contains("hideAdmobJNI") && calls.contains("showAdmobJNI"), "banner calls received: " + calls);
                check(Entries.callsBack > 0 && Entries.admittedInside.isEmpty(),
                      "calls back from inside host methods refused: " + Entries.admittedInside);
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

        // A video closed with nothing waiting changes nothing.
        ADRewardVideoManager.onRewardVideoClose();
        frames(15);
        check(state().contains("\"scene\":3"), "a video closed with nothing waiting changes nothing");

        // The frame as pixels: a writable direct buffer of the right size only.
        ByteBuffer frame = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);
        check(TessalunaNative.render(frame), "render into a direct buffer");
        int lit = 0;
        for (int i = 0; i < WIDTH * HEIGHT * 4; i += 4 * 97) lit += (frame.get(i) != 0 || frame.get(i + 1) != 0) ? 1 : 0;
        check(lit > 100, "the rendered map has colour");
        check(!TessalunaNative.render(ByteBuffer.allocate(WIDTH * HEIGHT * 4)), "render into a heap buffer");
        check(!TessalunaNative.render(ByteBuffer.allocateDirect(16)), "render into a small buffer");
        check(!TessalunaNative.render(null), "render into null");
        check(!TessalunaNative.render(frame.asReadOnlyBuffer()), "render into a read-only view");
        check(!TessalunaNative.render(readOnlyMapped(data, WIDTH * HEIGHT * 4)), "render into a read-only mapped file");

        TessalunaNative.pause();
        frames(5);
        TessalunaNative.resume();
        frames(5);

        // The salon's lipsticks: every even one is locked and shows the coin symbol.
        check(tapNode("step", 2), "the makeup station on the map");
        frames(150);
        check(new GameState(state()).scene() == 5, "the makeup salon");
        swipe();
        swipe();
        check(tapNode("kouhong", null), "the lipstick in the tool bar");
        frames(60);
        check(lipstickBadge(4).equals("lock_coin.png"), "lipstick 4 locked for coins: " + lipstickBadge(4));
        check(lipstickBadge(3).isEmpty(), "lipstick 3 open");

        // Ready (twice in a row is harmless): 0.2 s later every badge shows the video symbol.
        ADRewardVideoManager.onRewardVideoSuccess();
        ADRewardVideoManager.onRewardVideoSuccess();
        frames(15);
        check(new GameState(state()).data("RewardVideoSuccess").equals("true"), "video ready");
        check(lipstickBadge(4).equals("lock_ad.png") && lipstickBadge(6).equals("lock_ad.png"),
              "badges show the video: " + lipstickBadge(4) + " " + lipstickBadge(6));
        int requests = new GameState(state()).hostCalls().indexOf("showRewardVideoJNI");
        check(requests < 0, "no video asked for yet");
        check(tapNode("kouhong_icon", 4), "lipstick 4");
        frames(10);
        GameState asked = new GameState(state());
        check(asked.hostCalls().contains("showRewardVideoJNI"), "the game asked for the video");
        if (variant.equals("careless")) {
            // Its host closed the video from inside the request: the report ran after that frame.
            check(asked.nodes("video_loading", null).isEmpty(), "no spinner after a video closed at once");
            frames(20);  // the unlock follows the close after a short delay
            check(lipstickBadge(4).isEmpty(), "lipstick 4 open after a video closed at once: " + lipstickBadge(4));
        } else {
            check(!asked.nodes("video_loading", null).isEmpty(), "the spinner turns while the video plays");
        }
        if (!variant.equals("partial")) check(calls.contains("showRewardVideoJNI"), "the host was asked to play it");

        // Closed: the spinner goes, lipstick 4 opens, the other badges show coins again.
        ADRewardVideoManager.onRewardVideoClose();
        frames(30);
        GameState closed = new GameState(state());
        check(closed.nodes("video_loading", null).isEmpty(), "the spinner is gone");
        check(lipstickBadge(4).isEmpty(), "lipstick 4 open after the video: " + lipstickBadge(4));
        check(lipstickBadge(6).equals("lock_coin.png"), "lipstick 6 back to coins: " + lipstickBadge(6));

        // Careless points: one that is no number is refused; one far off the surface is held on its
        // edge, so a stroke with lipstick 3 from the face to it ends at the screen's corner.
        check(tapNode("kouhong_icon", 3), "lipstick 3");
        frames(10);
        check(!TessalunaNative.touch(0, Float.NaN, 500), "a touch at no number refused");
        check(TessalunaNative.touch(0, 270, 420), "a touch on the face");
        frames(1);
        check(TessalunaNative.touch(1, 1e30f, -1e30f), "a move far off the surface");
        frames(1);
        check(!TessalunaNative.touch(2, Float.POSITIVE_INFINITY, 0), "a lift at infinity refused");
        check(TessalunaNative.touch(2, 540, 0), "the lift on the corner");
        frames(10);
        check(TessalunaNative.step() && new GameState(state()).scene() == 5, "the salon plays on after the careless points");

        if (variant.equals("full")) {
            everyOrderOnTheEngineThread();
            initFromASecondThreadWhileStepping(assets, data);
        }

        // A second init restarts the game cleanly.
        check(TessalunaNative.init(assets, data, WIDTH, HEIGHT), "init again");
        frames(300);
        check(state().contains("\"scene\":2"), "the title screen after a restart");
        check(TessalunaNative.step(), "step after the restart");

        if (!failures.isEmpty()) {
            for (String f : failures) System.err.println("HostTest " + variant + ": failed: " + f);
            System.exit(1);
        }
        System.out.println("HostTest " + variant + ": all checks passed");
    }
}
