#include "hosts/RecordingHostBridge.h"

#include "game/app/GameApplication.h"

#include <cstdio>

namespace hosts {

namespace {
// %g keeps six significant digits and drops trailing zeros: 3.0f gives "3" and 0.5f gives "0.5",
// where std::to_string would give "3.000000". From a million up it turns to exponents, so 1234567
// becomes "1.23457e+06".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
} // namespace

void RecordingHostBridge::record(const char* name, std::vector<std::string> args) {
    calls_.push_back({name, std::move(args)});
}

void RecordingHostBridge::startGAEvent(const std::string& category, const std::string& action,
                                       const std::string& label) {
    record("startGAEvent", {category, action, label});
}

void RecordingHostBridge::showIcon(int id, float x, float y, float w, float h) {
    record("showIcon", {std::to_string(id), number(x), number(y), number(w), number(h)});
}

void RecordingHostBridge::hideIcon(int id) {
    record("hideIcon", {std::to_string(id)});
}

void RecordingHostBridge::shareTwitter(const std::string& text) {
    record("shareTwitter", {text});
}

void RecordingHostBridge::openWebView(const std::string& url) {
    record("openWebView", {url});
}

void RecordingHostBridge::saveFailed(const std::string& notice) {
    record("saveFailed", {notice});
}

void RecordingHostBridge::clrPinchOut() {
    pinchOut_ = false;
    record("clrPinchOut", {});
}

// The query is recorded too, so code that polls it adds one entry per poll.
bool RecordingHostBridge::isPinchOut() {
    record("isPinchOut", {});
    return pinchOut_;
}

// Returns copies, which stay valid after clear() or further calls.
std::vector<RecordingHostBridge::Call> RecordingHostBridge::callsNamed(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

void RecordingHostBridge::triggerHintUnlock() {
    GameApplication::hintUnlock();
}

std::string RecordingHostBridge::deviceLanguage() {
    return language_;
}

} // namespace hosts
