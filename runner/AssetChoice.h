#pragma once
// Where the player reads the game's assets from (--assets): a directory, or
// an application package or other zip archive, whose assets/ folder is read
// as the phone reads its package.

#include <string>

namespace runner {

// False when the path is a file that cannot be opened as a zip archive.
bool useAssets(const std::string& path);

} // namespace runner
