#pragma once
// The debug log: tagged lines to standard error, and to an optional sink that
// tests and the scripted player install to read what was logged.

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& tag, const std::string& line)>;

void logLine(const std::string& tag, const std::string& line);
// printf-style formatting into a tagged line.
void logf(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void setLogSink(LogSink sink);
// Lines still go to stderr unless quiet is set (tests keep their output short).
void setLogQuiet(bool quiet);

} // namespace engine
