// The engine log: one line per message in "game.log", written through the
// platform's log. Every diagnostic of the engine and the game goes through it.
#pragma once

#include <boost/format.hpp>
#include <ctime>
#include <string>

namespace zest {

enum LogLevel : int {
    kLogDebug = 0,
    kLogNotice = 1,
    kLogWarning = 2,
    kLogError = 3,
    kLogCritical = 4,
};

// Name of the level ("Debug", "Notice", "Warning", "Error", "Critical").
const char* logLevelName(int level);

// Builds the whole line for an elapsed time in milliseconds; exposed so the
// format can be checked without a clock.
std::string formatLogLine(unsigned elapsedMs, int level, const std::string& text,
                          const std::string& sourceFile, int line);

// Writes one line: time since start, level, text (a full stop appended),
// source file and line. Dropped when there is no platform interface.
void logMessage(int level, const char* sourceFile, int line, const std::string& text);
// Renders a "%1%"-style message and logs it.
void logFormat(int level, const char* sourceFile, int line, const boost::format& message);
// Writes the text as it is (the start-up banner).
void logRaw(const std::string& text);
// The line that opens each run's part of the log, which every run appends
// to: "========== session 2024-03-05 09:04:00 ==========" for local time `t`.
std::string sessionStartLine(const std::tm& t);
// Writes that line for the current local time.
void logSessionStart();
// Sets the platform's log file path; the log goes there from now on.
void setLogFile(const std::string& path);
// On: the log goes to the standard error stream instead of the platform's
// file (no folder can be written, so no log file either). Off, or a
// `setLogFile`, ends it.
void setLogToStandardError(bool on);

// "z_texture" from ".../engine/z_texture.cpp".
const char* sourceName(const char* path);

}  // namespace zest

// Convenience: the calling file's short name and line are filled in.
#define ZLOG(level, text) \
    ::zest::logMessage((level), ::zest::sourceName(__FILE__), __LINE__, (text))
#define ZLOGF(level, fmt) ::zest::logFormat((level), ::zest::sourceName(__FILE__), __LINE__, (fmt))
