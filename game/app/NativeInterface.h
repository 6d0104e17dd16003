#pragma once
// The game's calls to the host application, forwarded to the installed
// HostBridge. Without one installed every call does nothing and isPinchOut()
// is false. Engine main thread only.

#include <string>

class HostBridge;

class NativeInterface {
public:
    // The caller keeps ownership; nullptr uninstalls.
    static void setHostBridge(HostBridge* bridge);
    static HostBridge* getHostBridge();

    static void startGAEvent(const std::string& category, const std::string& action,
                             const std::string& label);
    // A step of the game's progress reached (the analytics' progress event).
    static void reportProgress(const std::string& action);
    static void showIcon(int id, float x, float y, float w, float h);
    static void hideIcon(int id);
    static void shareTwitter(const std::string& text);
    static void openWebView(const std::string& url);
    static void clrPinchOut();
    static bool isPinchOut();
    // Whether the host's device language is one the English table serves:
    // any language but Japanese. An unknown language, "C" and "POSIX" read as
    // Japanese, the game's standard language.
    static bool deviceSpeaksEnglish();
    static bool speaksJapanese(const std::string& language);
    static void saveFailed(const std::string& notice);
};
