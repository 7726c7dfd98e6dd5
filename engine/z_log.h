// The engine log: one line per message in "game.log", written through the
// platform's log. Every diagnostic of the engine and the game goes through it.
#pragma once

#include <boost/format.hpp>
#include <cstddef>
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
// The same for a message that must reach the log whole, its values and its
// length never cut (`readableLogText`): one that names every one of many
// values, each of which the caller shows in a few dozen bytes, so that the
// line grows only with how many there are. Its bytes are made printable all
// the same.
void logFormatWhole(int level, const char* sourceFile, int line, const boost::format& message);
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

// How long a log may grow in one run and the next: a log larger than this at
// the start of a run is kept as "<name>.1" (one earlier run's worth) and a
// new one begun.
constexpr long long kLogRotateBytes = 1024 * 1024;
// Called at the start of a run, before the first line goes to the log at
// `path` (the engine's log, the gameplay log).
void rotateLogAtStart(const std::string& path);

// A bracketed value longer than this is cut in a log line...
constexpr std::size_t kLoggedValueBytes = 256;
// ...and the whole text of a line at this.
constexpr std::size_t kLoggedTextBytes = 2048;
// `text` as a log line carries it: a "[value]" longer than
// kLoggedValueBytes is cut there, and a text longer than kLoggedTextBytes
// too, each with its full length said. Values come from files anyone can
// edit; a castle name of 18 000 characters must not make a line (or a log)
// that nobody can read. Cuts never split a UTF-8 character.
std::string readableLogText(const std::string& text);

// `text` as a log line shows it: every byte that is no part of a printable
// UTF-8 character (a control character of C0 or C1, DEL, a malformed byte)
// escaped, a line break, carriage return and tab as \n, \r and \t, every
// other such byte as \xNN (two lower-case hex digits); the rest as it is.
// A log line is so one line of valid UTF-8 whatever it carries; every line
// `logMessage` writes goes through it.
std::string printableLogText(const std::string& text);
// A text from outside the game (a saved file, a name the player typed) as a
// log line quotes it: between double quotes, with a backslash and a double
// quote escaped too, so that the quoted text tells every byte it holds.
// "Ann\xc2\x85x\xff" is Ann, U+0085, x and the malformed byte FF.
std::string logQuote(const std::string& text);

// Appends `line` and a line break to the log at `path` (opened and closed
// for this one line), cut as `readableLogText` cuts it. The log is never
// written through a link or into a FIFO; see the platform's log file. False
// when it could not be written.
bool appendLogLine(const std::string& path, const std::string& line);

}  // namespace zest

// Convenience: the calling file's short name and line are filled in.
#define ZLOG(level, text) \
    ::zest::logMessage((level), ::zest::sourceName(__FILE__), __LINE__, (text))
#define ZLOGF(level, fmt) ::zest::logFormat((level), ::zest::sourceName(__FILE__), __LINE__, (fmt))
#define ZLOGF_WHOLE(level, fmt) \
    ::zest::logFormatWhole((level), ::zest::sourceName(__FILE__), __LINE__, (fmt))
