#pragma once
// The host stand-in the scripted player installs: records the host calls and
// answers the pinch check as the script says.

#include <string>

namespace runner {

// language: what the host answers as the device's language.
void installScriptHost(const std::string& language);
// The host's next pinch check answers true.
void answerNextPinch();

} // namespace runner
