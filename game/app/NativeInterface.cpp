#include "game/app/NativeInterface.h"

#include "game/app/HostBridge.h"

namespace {

// Used while no host is installed: nothing happens, no pinch-out is seen.
class NoHost : public HostBridge {
public:
    void startGAEvent(const std::string&, const std::string&, const std::string&) override {}
    void showIcon(int, float, float, float, float) override {}
    void hideIcon(int) override {}
    void shareTwitter(const std::string&) override {}
    void openWebView(const std::string&) override {}
    void clrPinchOut() override {}
    bool isPinchOut() override { return false; }
    std::string deviceLanguage() override { return ""; }
};

NoHost gNoHost;
// Not owned. The installed object must outlive its use here, because later calls dereference it
// until another pointer or nullptr is set.
HostBridge* gBridge = nullptr;

HostBridge& bridge() {
    return gBridge ? *gBridge : gNoHost;
}

} // namespace

void NativeInterface::setHostBridge(HostBridge* b) {
    gBridge = b;
}

HostBridge* NativeInterface::getHostBridge() {
    return gBridge;
}

void NativeInterface::startGAEvent(const std::string& category, const std::string& action,
                                   const std::string& label) {
    bridge().startGAEvent(category, action, label);
}

// Category and label are fixed texts; only the action tells one step from another.
void NativeInterface::reportProgress(const std::string& action) {
    startGAEvent("ゲーム進捗", action, "○回目クリア");
}

void NativeInterface::showIcon(int id, float x, float y, float w, float h) {
    bridge().showIcon(id, x, y, w, h);
}

void NativeInterface::hideIcon(int id) {
    bridge().hideIcon(id);
}

void NativeInterface::shareTwitter(const std::string& text) {
    bridge().shareTwitter(text);
}

void NativeInterface::openWebView(const std::string& url) {
    bridge().openWebView(url);
}

void NativeInterface::clrPinchOut() {
    bridge().clrPinchOut();
}

bool NativeInterface::isPinchOut() {
    return bridge().isPinchOut();
}

bool NativeInterface::deviceSpeaksEnglish() {
    return !speaksJapanese(bridge().deviceLanguage());
}

bool NativeInterface::speaksJapanese(const std::string& language) {
    // "C" and "POSIX" (with or without a code set) name no language at all.
    const std::string name = language.substr(0, language.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" || language.rfind("ja", 0) == 0;
}

void NativeInterface::saveFailed(const std::string& notice) {
    bridge().saveFailed(notice);
}
