#pragma once
// The desktop window with the host's keys bound (see README).

#include <string>

namespace runner {

int runDesktop(const std::string& dataDir, const std::string& assetDir);

} // namespace runner
