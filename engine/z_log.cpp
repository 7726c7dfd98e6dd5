/*
 * Turns messages into finished lines for the platform's log, or for standard error while
 * g_toStandardError is set. logFormat goes through logMessage, which shortens long text, while
 * logFormatWhole skips that step; both end in logText, which escapes the text and adds time, level
 * and source. logRaw hands its text straight to writeLine. Without a platform interface these
 * lines are dropped, even when standard error is chosen. appendLogLine stands apart: it opens and
 * closes a file of its own and cuts its text but does not escape it.
 */
#include "z_log.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "platform/platform.h"
#include "platform/system.h"
#include "z_core.h"
#include "z_unicode.h"

namespace zest {

namespace {
// Indexed by LogLevel, so the order must follow that enum, and a new level also needs the bound in
// logLevelName raised.
const char* const kLevelNames[5] = {"Debug", "Notice", "Warning", "Error", "Critical"};

// The first `limit` bytes of `text`, one more byte back while that would end
// inside a UTF-8 character, then the full length.
std::string cutWithLength(const std::string& text, std::size_t limit) {
    // text[end] is the first byte left out, so `text` must be longer than `limit`. With a limit of
    // 256 and a three-byte character at bytes 255 to 257, the cut moves back to 255 and drops the
    // character whole.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return (boost::format("%1%... (%2% bytes)") % text.substr(0, end) % text.size()).str();
}

// `text` with its unprintable bytes escaped, and with a backslash and a
// double quote too when `quoted`.
std::string escapedText(const std::string& text, bool quoted) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Piece piece = utf8PieceAt(text, at);
        const char c = text[at];
        // Tested before the printable case, which would otherwise copy both characters unescaped.
        if (quoted && (c == '\\' || c == '"')) {
            out += '\\';
            out += c;
        } else if (piece.valid && !isControlCharacter(piece.character)) {
            out.append(text, at, piece.size);
        } else {
            for (std::size_t i = at; i < at + piece.size; ++i) {
                const unsigned char b = static_cast<unsigned char>(text[i]);
                if (b == '\n') {
                    out += "\\n";
                } else if (b == '\r') {
                    out += "\\r";
                } else if (b == '\t') {
                    out += "\\t";
                } else {
                    static const char kHex[] = "0123456789abcdef";
                    out += "\\x";
                    out += kHex[b >> 4];
                    out += kHex[b & 0xF];
                }
            }
        }
        // The loop moves on only by this size, so utf8PieceAt has to report at least one byte for
        // every position.
        at += piece.size;
    }
    return out;
}

bool g_toStandardError = false;

void writeLine(platform::Platform& p, const std::string& line) {
    if (!g_toStandardError) {
        p.log(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}
}  // namespace

const char* logLevelName(int level) {
    if (level < 0 || level > 4) return "Unknown";
    return kLevelNames[level];
}

std::string formatLogLine(unsigned elapsedMs, int level, const std::string& text,
                          const std::string& sourceFile, int line) {
    // 3723004 ms gives "01:02:03:0004". The text is fed in as an argument, so percent signs inside
    // it are not read as directives.
    boost::format f("%1$02d:%2$02d:%3$02d:%4$04d | %5$-10s| %6%. | at %7%:%8%");
    f % (elapsedMs / 3600000u) % (elapsedMs / 60000u % 60u) % (elapsedMs / 1000u % 60u) %
        (elapsedMs % 1000u) % logLevelName(level) % text % sourceFile % line;
    return f.str();
}

namespace {
// Writes one line of `text`, already cut as it is to be.
void logText(int level, const char* sourceFile, int line, const std::string& text) {
    platform::Platform* p = platformInterface();
    if (!p) return;  // no interface yet (or any more): nowhere to write
    unsigned elapsed = static_cast<unsigned>(p->time() * 1000.0f);
    writeLine(*p, formatLogLine(elapsed, level, printableLogText(text),
                                sourceFile ? sourceFile : "", line));
}
}  // namespace

void logMessage(int level, const char* sourceFile, int line, const std::string& text) {
    logText(level, sourceFile, line, readableLogText(text));
}

void logFormat(int level, const char* sourceFile, int line, const boost::format& message) {
    // boost::format by default throws from str() when arguments are still lacking, so `message`
    // must arrive with all of them fed.
    logMessage(level, sourceFile, line, message.str());
}

void logFormatWhole(int level, const char* sourceFile, int line, const boost::format& message) {
    logText(level, sourceFile, line, message.str());
}

void logRaw(const std::string& text) {
    if (platform::Platform* p = platformInterface()) writeLine(*p, text);
}

std::string sessionStartLine(const std::tm& t) {
    return (boost::format(
                "========== session %1$04d-%2$02d-%3$02d %4$02d:%5$02d:%6$02d ==========") %
            (t.tm_year + 1900) % (t.tm_mon + 1) % t.tm_mday % t.tm_hour % t.tm_min % t.tm_sec)
        .str();
}

void logSessionStart() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    logRaw(sessionStartLine(local));
}

void setLogFile(const std::string& path) {
    g_toStandardError = false;
    if (platform::Platform* p = platformInterface()) p->setLogFile(path);
}

void setLogToStandardError(bool on) {
    g_toStandardError = on;
    // Switching off only clears the flag and leaves the platform's path as it is; a file is named
    // again through setLogFile.
    if (!on) return;
    if (platform::Platform* p = platformInterface()) p->setLogFile(std::string());
}

std::string readableLogText(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('[', at);
        const std::size_t close = open == std::string::npos ? open : text.find(']', open + 1);
        // A missing '[' makes `close` npos as well, so this one test covers both a text without
        // brackets and a bracket that is never closed; the rest is then copied as it stands.
        if (close == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        out.append(text, at, open + 1 - at);
        // The value ends at the first ']' after the '[', so brackets do not nest: in "[a[b]c]" the
        // value is "a[b" and "c]" follows as plain text.
        const std::string value = text.substr(open + 1, close - open - 1);
        out += value.size() > kLoggedValueBytes ? cutWithLength(value, kLoggedValueBytes) : value;
        out += ']';
        at = close + 1;
    }
    // The whole is measured after its values were cut, so a single value of 18000 bytes shrinks to
    // about 256 and the words after it still reach the log.
    return out.size() > kLoggedTextBytes ? cutWithLength(out, kLoggedTextBytes) : out;
}

std::string printableLogText(const std::string& text) { return escapedText(text, false); }

std::string logQuote(const std::string& text) { return '"' + escapedText(text, true) + '"'; }

void rotateLogAtStart(const std::string& path) { platform::rotateLogFile(path, kLogRotateBytes); }

bool appendLogLine(const std::string& path, const std::string& line) {
    std::FILE* file = platform::openLogFile(path);
    if (!file) return false;
    const std::string text = readableLogText(line) + "\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may fail to reach the file only then.
    return std::fclose(file) == 0 && written;
}

const char* sourceName(const char* path) {
    // Called with __FILE__; returns the base name without its extension. The
    // names are kept for the whole run in a node-based set, so a returned
    // pointer never moves: a message whose arguments log something themselves
    // (from another file) must not change or free the name already taken.
    static std::mutex guard;
    static std::set<std::string> names;
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    // Searching from `base` keeps a dot in a folder name from being taken for the extension; a
    // name without a dot is kept whole.
    const char* dot = std::strrchr(base, '.');
    std::string name(base, dot ? static_cast<size_t>(dot - base) : std::strlen(base));
    std::lock_guard<std::mutex> lock(guard);
    // A name already in the set is not added again, so repeated calls for one file return the same
    // pointer and the set grows only with the number of different names.
    return names.insert(std::move(name)).first->c_str();
}

}  // namespace zest
