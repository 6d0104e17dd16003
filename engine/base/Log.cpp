#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink gSink;
bool gQuiet = false;
} // namespace

void logLine(const std::string& tag, const std::string& line) {
    if (!gQuiet) std::fprintf(stderr, "[%s] %s\n", tag.c_str(), line.c_str());
    if (gSink) gSink(tag, line);
}

void logf(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::vector<char> buf(size_t(n > 0 ? n : 0) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    va_end(ap);
    logLine(tag, buf.data());
}

void setLogSink(LogSink sink) {
    gSink = std::move(sink);
}

void setLogQuiet(bool quiet) {
    gQuiet = quiet;
}

} // namespace engine
