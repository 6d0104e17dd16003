#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

enum class Level { debug, warning, error };

LogSink gSink;
bool gQuiet = false;
bool gVerbose = true;
// Held while the written lines or the sink are touched: shots are drawn and
// written on threads of their own, and may log from there.
std::mutex gMutex;
std::set<std::string> gWritten;

void write(Level level, const std::string& tag, const std::string& line) {
    if (gQuiet) return;
    if (level == Level::debug && !gVerbose) return;
    if (level != Level::debug) {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gWritten.insert(tag + '\n' + line).second) return;
    }
#ifdef __ANDROID__
    int priority = level == Level::error     ? ANDROID_LOG_ERROR
                   : level == Level::warning ? ANDROID_LOG_WARN
                                             : ANDROID_LOG_DEBUG;
    __android_log_write(priority, tag.c_str(), line.c_str());
#else
    const char* prefix = level == Level::error ? "error: " : level == Level::warning ? "warning: " : "";
    std::fprintf(stderr, "[%s] %s%s\n", tag.c_str(), prefix, line.c_str());
#endif
}

void emit(Level level, const std::string& tag, const std::string& line) {
    write(level, tag, line);
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        sink = gSink;
    }
    if (sink) sink(tag, line);
}

} // namespace

void logLine(const std::string& tag, const std::string& line) {
    emit(Level::debug, tag, line);
}

void logWarning(const std::string& tag, const std::string& line) {
    emit(Level::warning, tag, line);
}

void logError(const std::string& tag, const std::string& line) {
    emit(Level::error, tag, line);
}

void logf(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    va_copy(copy, ap);
    // The first pass only measures. It uses up its argument list, hence the copy, which leaves ap
    // intact for the second pass.
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // One extra byte for the terminator: "abc" gives n = 3 and a buffer of 4. A negative n, a
    // formatting error, counts as 0.
    std::vector<char> buf(size_t(n > 0 ? n : 0) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    va_end(ap);
    logLine(tag, buf.data());
}

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(gMutex);
    gSink = std::move(sink);
}

void setLogVerbose(bool verbose) {
    gVerbose = verbose;
}

void setLogQuiet(bool quiet) {
    gQuiet = quiet;
}

} // namespace engine
