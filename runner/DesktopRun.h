#pragma once
// The desktop window with the host's keys bound (see README).

#include <string>

namespace runner {

// language: "ja" or "en" stands for the device's language; empty reads it
// from the environment.
int runDesktop(const std::string& dataDir, const std::string& assetDir, const std::string& language);

} // namespace runner
