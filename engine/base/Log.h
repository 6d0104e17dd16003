#pragma once
// The log: tagged lines to standard error (the phone's log on Android), and to
// an optional sink that tests and the scripted player install to read what was
// logged. Debug lines are written while the log is verbose (the default; the
// headless player keeps them for HALVARD_LOG). Warnings and errors (a file
// that cannot be read, a store that had to be recovered) are always written,
// each distinct line once per process; the sink sees every line.

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& tag, const std::string& line)>;

void logLine(const std::string& tag, const std::string& line);
// printf-style formatting into a tagged debug line.
void logf(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logWarning(const std::string& tag, const std::string& line);
void logError(const std::string& tag, const std::string& line);
void setLogSink(LogSink sink);
// Debug lines to standard error or not; warnings and errors go regardless.
void setLogVerbose(bool verbose);
// Nothing to standard error at all (tests keep their output short).
void setLogQuiet(bool quiet);

} // namespace engine
