// A careless host: every method drives the game back from inside the call (init and every
// other entry, twice each) and records what each call answered; the game must refuse them all
// (the video reports it holds to the end of the frame) and go on.
package org.tessaluna;

import java.util.ArrayList;
import java.util.List;

public final class TessalunaHost {
    public static final List<String> calls = new ArrayList<>();

    private TessalunaHost() {}

    private static void driveBack(String method) {
        calls.add(method);
        for (String entry : new String[] {"init", "step", "touch", "state", "render", "backKey", "pause", "resume"}) {
            for (int twice = 0; twice < 2; ++twice) {
                ++Entries.callsBack;
                if (Entries.call(entry)) Entries.admittedInside.add(method + ":" + entry);
            }
        }
    }

    public static void showAdmobJNI() { driveBack("showAdmobJNI"); }
    public static void hideAdmobJNI() { driveBack("hideAdmobJNI"); }
    public static void showChartBoostJNI() { driveBack("showChartBoostJNI"); }
    public static void showAdmobInterstitialAdJNI() { driveBack("showAdmobInterstitialAdJNI"); }
    // The video is "closed" at once, from inside the request: the report waits for the frame's end.
    public static void showRewardVideoJNI() {
        driveBack("showRewardVideoJNI");
        ADRewardVideoManager.onRewardVideoClose();
    }
    public static void showExit() { driveBack("showExit"); }
    public static void showCommon() { driveBack("showCommon"); }
    public static void onCommon() { driveBack("onCommon"); }
    public static void onMore() { driveBack("onMore"); }
    public static void onYinSiZhengCe() { driveBack("onYinSiZhengCe"); }
    public static String getSDPictures() { driveBack("getSDPictures"); return System.getProperty("java.io.tmpdir") + "/tessaluna-jvm.png"; }
    public static void savePrintScreen() { driveBack("savePrintScreen"); }
    public static void sendEmailPrintScreen() { driveBack("sendEmailPrintScreen"); }
}
