#pragma once
// The host stand-in the scripted player installs: records the host calls and
// answers the pinch check as the script says.

namespace runner {

void installScriptHost();
// The host's next pinch check answers true.
void answerNextPinch();

} // namespace runner
