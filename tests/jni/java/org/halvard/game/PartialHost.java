package org.halvard.game;

// A host that hands out an object without any of the bridge's methods and has
// no isPinchOut: every call must do nothing.
public class PartialHost {
    public static Object initEnv() {
        return new Object();
    }
}
