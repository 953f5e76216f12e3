// A host with all thirteen static methods; it records every call it receives.
package org.tessaluna;

import java.util.ArrayList;
import java.util.List;

public final class TessalunaHost {
    public static final List<String> calls = new ArrayList<>();

    private TessalunaHost() {}

    public static void showAdmobJNI() { calls.add("showAdmobJNI"); }
    public static void hideAdmobJNI() { calls.add("hideAdmobJNI"); }
    public static void showChartBoostJNI() { calls.add("showChartBoostJNI"); }
    public static void showAdmobInterstitialAdJNI() { calls.add("showAdmobInterstitialAdJNI"); }
    public static void showRewardVideoJNI() { calls.add("showRewardVideoJNI"); }
    public static void showExit() { calls.add("showExit"); }
    public static void showCommon() { calls.add("showCommon"); }
    public static void onCommon() { calls.add("onCommon"); }
    public static void onMore() { calls.add("onMore"); }
    public static void onYinSiZhengCe() { calls.add("onYinSiZhengCe"); }
    public static String getSDPictures() { calls.add("getSDPictures"); return System.getProperty("java.io.tmpdir") + "/tessaluna-jvm.png"; }
    public static void savePrintScreen() { calls.add("savePrintScreen"); }
    public static void sendEmailPrintScreen() { calls.add("sendEmailPrintScreen"); }
}
