// A host whose every method throws after recording the call; the game must go on.
package org.tessaluna;

import java.util.ArrayList;
import java.util.List;

public final class TessalunaHost {
    public static final List<String> calls = new ArrayList<>();

    private TessalunaHost() {}

    private static void fail(String method) {
        calls.add(method);
        throw new IllegalStateException("host refuses " + method);
    }

    public static void showAdmobJNI() { fail("showAdmobJNI"); }
    public static void hideAdmobJNI() { fail("hideAdmobJNI"); }
    public static void showChartBoostJNI() { fail("showChartBoostJNI"); }
    public static void showAdmobInterstitialAdJNI() { fail("showAdmobInterstitialAdJNI"); }
    public static void showRewardVideoJNI() { fail("showRewardVideoJNI"); }
    public static void showExit() { fail("showExit"); }
    public static void showCommon() { fail("showCommon"); }
    public static void onCommon() { fail("onCommon"); }
    public static void onMore() { fail("onMore"); }
    public static void onYinSiZhengCe() { fail("onYinSiZhengCe"); }
    public static String getSDPictures() { fail("getSDPictures"); return null; }
    public static void savePrintScreen() { fail("savePrintScreen"); }
    public static void sendEmailPrintScreen() { fail("sendEmailPrintScreen"); }
}
