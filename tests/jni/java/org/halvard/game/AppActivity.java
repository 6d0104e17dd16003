package org.halvard.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the host activity: records what the native side sent it, and
// declares the library's entries as the activity does.
public class AppActivity {
    // What initEnv hands to the native side; null = no activity yet.
    public static AppActivity current;
    // What isPinchOut answers.
    public static int pinchAnswer = -1;

    public final List<String> tweets = new ArrayList<>();
    public final List<String> webViews = new ArrayList<>();
    public final List<String> saveNotices = new ArrayList<>();
    public int pinchClears;
    public final List<Boolean> accelerometerSwitches = new ArrayList<>();

    public static Object initEnv() {
        return current;
    }

    public static int isPinchOut() {
        return pinchAnswer;
    }

    public void twitter(String text) {
        tweets.add(text);
    }

    public void openWebView(String url) {
        webViews.add(url);
    }

    public void saveFailed(String notice) {
        saveNotices.add(notice);
    }

    public void accelerometer(boolean on) {
        accelerometerSwitches.add(on);
    }

    public void clrPinchOut() {
        pinchClears++;
    }

    // Into the library: the phone's frame loop (PhoneRun drives it) and a
    // share's success.
    static native void gameCreate(String dataDirectory);
    static native void gameSurfaceCreated();
    static native void gameSurfaceChanged(int width, int height);
    static native boolean gameFrame();
    static native void gamePresentFrame();
    static native void gameTouches(int phase, int[] ids, float[] xs, float[] ys);
    static native void gameAcceleration(float x, float y, float z);
    static native void gamePause();
    static native void gameResume();
    static native void gameDestroy();
    static native boolean gameBack();
    public native void hintUnlock();
}
