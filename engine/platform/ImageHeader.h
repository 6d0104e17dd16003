#pragma once
// The size of a PNG or JPEG picture read from its file's header, without
// decoding its pixels; the file is an asset name or an absolute path (Files).

#include <string>

namespace engine {

// false when the file cannot be read or its header is not a PNG's or a
// JPEG's (with a size in it).
bool readImageSize(const std::string& name, int& width, int& height);

} // namespace engine
