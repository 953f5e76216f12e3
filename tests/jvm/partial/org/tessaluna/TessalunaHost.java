// A host that lacks some methods (the banner, the first network's interstitial, the common
// dialog and the picture path); the game must skip those calls silently.
package org.tessaluna;

import java.util.ArrayList;
import java.util.List;

public final class TessalunaHost {
    public static final List<String> calls = new ArrayList<>();

    private TessalunaHost() {}

    public static void hideAdmobJNI() { calls.add("hideAdmobJNI"); }
    public static void showAdmobInterstitialAdJNI() { calls.add("showAdmobInterstitialAdJNI"); }
    public static void showRewardVideoJNI() { calls.add("showRewardVideoJNI"); }
    public static void showExit() { calls.add("showExit"); }
    public static void onCommon() { calls.add("onCommon"); }
    public static void onMore() { calls.add("onMore"); }
    public static void onYinSiZhengCe() { calls.add("onYinSiZhengCe"); }
    // A method of the right name but the wrong signature counts as missing.
    public static void showCommon(int unused) { calls.add("showCommon(int)"); }
    public static void savePrintScreen() { calls.add("savePrintScreen"); }
    public static void sendEmailPrintScreen() { calls.add("sendEmailPrintScreen"); }
}
