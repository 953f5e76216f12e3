// The host's rewarded-video reports into the game.
package org.tessaluna;

public final class ADRewardVideoManager {
    private ADRewardVideoManager() {}

    public static native void onRewardVideoSuccess();
    public static native void onRewardVideoClose();
}
