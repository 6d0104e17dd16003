package org.halvard.game;

import android.util.Log;

/**
 * Analytics and promotion icons, called by the native library on the game's
 * thread. Analytics events go to the log; the game shows no promotion icons,
 * so their slots are accepted and ignored.
 */
public final class AdsViewHandler {
    private static final String TAG = "halvard.analytics";

    private AdsViewHandler() {}

    public static void startGAEvent(String category, String action, String label) {
        Log.i(TAG, category + " / " + action + " / " + label);
    }

    /** A pixel rectangle of the icon slot, or four zeros. */
    public static void showIcon(int id, float x, float y, float w, float h) {}

    public static void hideIcon(int id) {}
}
