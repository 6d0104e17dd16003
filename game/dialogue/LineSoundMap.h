#pragma once

#include <map>
#include <string>

// Per-line sound commands of a dialogue by 0-based line index: "0<path>" stops
// every effect and then plays path, "1<path>" plays path; an empty path plays
// nothing.
using LineSoundMap = std::map<int, std::string>;
