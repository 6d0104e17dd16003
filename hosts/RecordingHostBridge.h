#pragma once
// The host for tests: records every call with its arguments as texts, answers
// isPinchOut() as told until clrPinchOut(), and can deliver the host's share-success call.

#include "game/app/HostBridge.h"

#include <vector>

namespace hosts {

class RecordingHostBridge : public HostBridge {
public:
    struct Call {
        std::string name;              // the bridge function, e.g. "showIcon"
        std::vector<std::string> args; // numbers in their shortest form ("3", "0.5")
        bool operator==(const Call&) const = default;
    };

    void startGAEvent(const std::string& category, const std::string& action,
                      const std::string& label) override;
    void showIcon(int id, float x, float y, float w, float h) override;
    void hideIcon(int id) override;
    void shareTwitter(const std::string& text) override;
    void openWebView(const std::string& url) override;
    void clrPinchOut() override;
    bool isPinchOut() override;
    // Answers the test setting (setDeviceLanguage), Japanese at first; a
    // query, so not recorded.
    std::string deviceLanguage() override;
    void saveFailed(const std::string& notice) override;

    const std::vector<Call>& calls() const { return calls_; }
    // The recorded calls of one function, in order.
    std::vector<Call> callsNamed(const std::string& name) const;
    void clear() { calls_.clear(); }

    void setPinchOutAnswer(bool pinchOut) { pinchOut_ = pinchOut; }
    void setDeviceLanguage(const std::string& language) { language_ = language; }
    // What the host does after a successful share: GameApplication::hintUnlock().
    void triggerHintUnlock();

private:
    void record(const char* name, std::vector<std::string> args);

    std::vector<Call> calls_;
    bool pinchOut_ = false;
    std::string language_ = "ja";
};

} // namespace hosts
