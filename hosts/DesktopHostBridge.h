#pragma once
// The host on the desktop: every call is logged with its arguments under the
// tag "host", and keys of the window stand in for what the player would do in
// the host's screens:
//   S  the share posted by the last shareTwitter() succeeded (hintUnlock)
//   P  a pinch-out gesture (isPinchOut() is true until clrPinchOut())
//   W  the open web view is closed
// A failed save shows its notice as a one-line banner at the top of the
// running scene for three seconds.
// The window's key handler passes keys on through handleKey().

#include "game/app/HostBridge.h"

namespace hosts {

class DesktopHostBridge : public HostBridge {
public:
    void startGAEvent(const std::string& category, const std::string& action,
                      const std::string& label) override;
    void showIcon(int id, float x, float y, float w, float h) override;
    void hideIcon(int id) override;
    void shareTwitter(const std::string& text) override;
    void openWebView(const std::string& url) override;
    void clrPinchOut() override;
    bool isPinchOut() override { return pinchOut_; }
    // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty,
    // unless a language was given to the window (setLanguage).
    std::string deviceLanguage() override;
    void setLanguage(const std::string& language) { language_ = language; }
    void saveFailed(const std::string& notice) override;

    // Returns whether the key was one of the host's keys above.
    bool handleKey(char key);
    bool isWebViewOpen() const { return webViewOpen_; }

private:
    bool pinchOut_ = false;
    bool webViewOpen_ = false;
    std::string language_;
};

} // namespace hosts
