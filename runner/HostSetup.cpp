#include "runner/HostSetup.h"

#include "game/app/NativeInterface.h"
#include "hosts/RecordingHostBridge.h"

namespace runner {

namespace {
hosts::RecordingHostBridge& host() {
    static hosts::RecordingHostBridge bridge;
    return bridge;
}
} // namespace

void installScriptHost(const std::string& language) {
    host().setDeviceLanguage(language);
    NativeInterface::setHostBridge(&host());
}

void answerNextPinch() {
    host().setPinchOutAnswer(true);
}

} // namespace runner
