#include "runner/HostSetup.h"

#include "game/app/NativeInterface.h"
#include "platform/host/RecordingHostBridge.h"

namespace runner {

namespace {
platform::RecordingHostBridge& host() {
    static platform::RecordingHostBridge bridge;
    return bridge;
}
} // namespace

void installScriptHost() {
    NativeInterface::setHostBridge(&host());
}

void answerNextPinch() {
    host().setPinchOutAnswer(true);
}

} // namespace runner
