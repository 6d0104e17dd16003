#pragma once
// What the game asks of the host application (analytics, promotion icons,
// sharing, a web view, pinch-out detection, the device's language). One implementation is installed at
// start-up with NativeInterface::setHostBridge: the JNI bridge on Android, the
// logging stand-in on the desktop, the recording stand-in in tests
// (all three in hosts/).

#include <string>

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void startGAEvent(const std::string& category, const std::string& action,
                              const std::string& label) = 0;
    // A pixel rectangle, or four zeros.
    virtual void showIcon(int id, float x, float y, float w, float h) = 0;
    virtual void hideIcon(int id) = 0;
    // Success comes back later as GameApplication::hintUnlock().
    virtual void shareTwitter(const std::string& text) = 0;
    // The empty text opens the host's own page.
    virtual void openWebView(const std::string& url) = 0;
    virtual void clrPinchOut() = 0;
    virtual bool isPinchOut() = 0;
    // The device's language as the host names it: a language tag ("en-GB")
    // or a locale name ("ja_JP.UTF-8"); empty when the host cannot tell.
    virtual std::string deviceLanguage() = 0;
    // Saving failed and play goes on unsaved: tell the player (the notice is
    // in the player's language). A host that has no way to show it does
    // nothing.
    virtual void saveFailed(const std::string& /*notice*/) {}
};
