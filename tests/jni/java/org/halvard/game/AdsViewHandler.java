package org.halvard.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the host's analytics and promotion icons.
public class AdsViewHandler {
    public static final List<String> received = new ArrayList<>();

    public static void startGAEvent(String category, String action, String label) {
        received.add("event " + category + "|" + action + "|" + label);
    }

    public static void showIcon(int id, float x, float y, float w, float h) {
        received.add("show " + id + " " + x + " " + y + " " + w + " " + h);
    }

    public static void hideIcon(int id) {
        received.add("hide " + id);
    }
}
