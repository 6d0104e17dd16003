#pragma once
// The desktop window with the host's keys bound (see README).

#include <string>

namespace runner {

// language: "ja" or "en" stands for the device's language; empty reads it
// from the environment. gles2: the window draws with our OpenGL ES 2
// renderer (SDL's, with a warning, when it gets no OpenGL ES 2 context).
int runDesktop(const std::string& dataDir, const std::string& assetDir, const std::string& language,
               bool gles2);

} // namespace runner
