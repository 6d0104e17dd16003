#pragma once
// The size of a PNG or JPEG picture read from its file's header, without
// decoding its pixels.

#include <string>

namespace engine {

// false when the file cannot be read or its header is not a PNG's or a
// JPEG's (with a size in it).
bool readImageSize(const std::string& fullPath, int& width, int& height);

} // namespace engine
