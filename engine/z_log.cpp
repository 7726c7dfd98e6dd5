#include "z_log.h"

#include <cstring>

#include "z_core.h"

namespace zest {

namespace {
const char* const kLevelNames[5] = {"Debug", "Notice", "Warning", "Error", "Critical"};
}

const char* logLevelName(int level) {
    if (level < 0 || level > 4) return "Unknown";
    return kLevelNames[level];
}

std::string formatLogLine(unsigned elapsedMs, int level, const std::string& text,
                          const std::string& sourceFile, int line) {
    boost::format f("%1$02d:%2$02d:%3$02d:%4$04d | %5$-10s| %6%. | at %7%:%8%");
    f % (elapsedMs / 3600000u) % (elapsedMs / 60000u % 60u) % (elapsedMs / 1000u % 60u) %
        (elapsedMs % 1000u) % logLevelName(level) % text % sourceFile % line;
    return f.str();
}

void logMessage(int level, const char* sourceFile, int line, const std::string& text) {
    platform::Platform* p = platformInterface();
    if (!p) return;  // no interface yet (or any more): nowhere to write
    unsigned elapsed = static_cast<unsigned>(p->time() * 1000.0f);
    p->log(formatLogLine(elapsed, level, text, sourceFile ? sourceFile : "", line));
}

void logFormat(int level, const char* sourceFile, int line, const boost::format& message) {
    logMessage(level, sourceFile, line, message.str());
}

void logRaw(const std::string& text) {
    if (platform::Platform* p = platformInterface()) p->log(text);
}

void setLogFile(const std::string& path) {
    if (platform::Platform* p = platformInterface()) p->setLogFile(path);
}

const char* sourceName(const char* path) {
    // Called with __FILE__; returns the base name without its extension, kept
    // in a small cache so the pointer stays valid.
    static thread_local std::string last;
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    const char* dot = std::strrchr(base, '.');
    last.assign(base, dot ? static_cast<size_t>(dot - base) : std::strlen(base));
    return last.c_str();
}

}  // namespace zest
