package org.halvard.game;

import java.util.Arrays;
import java.util.List;

// Loads the library into this JVM, has the native side call the host classes
// and calls back into it; checks every value that crosses.
// Usage: java -cp <jar> org.halvard.game.BridgeRoundTrip <library path>
public class BridgeRoundTrip {
    static native boolean applicationCreated();
    // Calls every bridge function with the values checked below.
    static native void callEverything();
    static native boolean isPinchOut();
    // Calls every function through a bridge bound to other classes; returns isPinchOut().
    static native boolean callThroughHost(String activityClass, String adsClass);
    // Runs one engine frame; returns how many share successes the game has seen.
    static native int runFrame();

    static int failures;

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    static void checkEquals(Object expected, Object actual, String what) {
        check(expected.equals(actual), what + ": expected " + expected + ", got " + actual);
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        check(applicationCreated(), "loading the library ran the host start entry");

        AppActivity activity = new AppActivity();
        AppActivity.current = activity;
        callEverything();
        checkEquals(Arrays.asList("event ゲーム進捗|ending|○回目クリア", "show 3 12.5 1040.0 96.0 0.25", "hide 31"),
                    AdsViewHandler.received, "static calls on AdsViewHandler");
        checkEquals(List.of("展望台から脱出した！ 🗼"), activity.tweets, "twitter on the initEnv object");
        checkEquals(List.of(""), activity.webViews, "openWebView on the initEnv object");
        checkEquals(1, activity.pinchClears, "clrPinchOut on the initEnv object");
        checkEquals(List.of("保存できませんでした。"), activity.saveNotices, "saveFailed on the initEnv object");

        int[] answers = {-1, 0, 1, 7};
        for (int answer : answers) {
            AppActivity.pinchAnswer = answer;
            checkEquals(answer != -1, isPinchOut(), "isPinchOut when the host answers " + answer);
        }

        AppActivity.current = null;
        AdsViewHandler.received.clear();
        callEverything();
        checkEquals(1, activity.tweets.size(), "no initEnv object: instance calls skipped");
        checkEquals(3, AdsViewHandler.received.size(), "no initEnv object: static calls still made");

        AppActivity.pinchAnswer = 1;
        check(!callThroughHost("org/halvard/game/PartialHost", "org/halvard/game/PartialHost"),
              "missing methods: calls do nothing, isPinchOut false");
        check(!callThroughHost("org/halvard/game/NoSuchHost", "org/halvard/game/NoSuchAds"),
              "missing classes: calls do nothing, isPinchOut false");

        activity.hintUnlock();
        checkEquals(1, runFrame(), "hintUnlock from the main thread reaches the game on the next frame");
        Thread other = new Thread(activity::hintUnlock);
        other.start();
        other.join();
        checkEquals(2, runFrame(), "hintUnlock from another thread reaches the game on the next frame");

        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
