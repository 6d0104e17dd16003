package org.halvard.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the host activity: records what the native side sent it.
public class AppActivity {
    // What initEnv hands to the native side; null = no activity yet.
    public static AppActivity current;
    // What isPinchOut answers.
    public static int pinchAnswer = -1;

    public final List<String> tweets = new ArrayList<>();
    public final List<String> webViews = new ArrayList<>();
    public final List<String> saveNotices = new ArrayList<>();
    public int pinchClears;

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

    public void clrPinchOut() {
        pinchClears++;
    }

    // Into the library: a share succeeded.
    public native void hintUnlock();
}
