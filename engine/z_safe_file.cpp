/*
 * Replaces files by way of a temporary neighbour and a rename, reads saves back as data and moves
 * damaged ones aside. A write goes from mkstemp through writeAll, fsync and close to the rename,
 * and the folder is synced last. Temporary names share one pattern, which removeLeftoverTempFiles
 * recognises to clear what an interrupted write left. luaQuote and isPlainFileName work on text
 * alone and touch no file.
 */
#include "z_safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/system.h"
#include "z_log.h"
#include "z_lua.h"

namespace zest {

namespace {

// Set through setAtomicWriteFault and read in writeFileAtomically just before the rename.
bool g_failBeforeRename = false;

// The suffix mkstemp fills in.
const char kTempMark[] = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;

// The suffix is 11 characters: the 5 of the mark and 6 random ones. "a.tmp-Ab12Cd" matches, while
// a bare ".tmp-Ab12Cd" does not, since some name must stand before the mark.
bool isLeftoverTempName(const std::string& name) {
    const std::size_t suffix = sizeof kTempMark - 1 + kTempRandomChars;
    if (name.size() <= suffix) return false;
    const std::size_t mark = name.size() - suffix;
    if (name.compare(mark, sizeof kTempMark - 1, kTempMark) != 0) return false;
    for (std::size_t i = name.size() - kTempRandomChars; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// "save/a.lua" gives "save", "a.lua" gives "." and "/a.lua" gives "/", so the result can always be
// opened as a folder name.
std::string folderOf(const std::string& path) {
    std::string::size_type cut = path.rfind('/');
    if (cut == std::string::npos) return ".";
    if (cut == 0) return "/";
    return path.substr(0, cut);
}

// write() may take only part of the text, so the loop goes on from where it stopped. On failure
// errno is left for the caller to turn into a message.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void logWriteFailure(const std::string& path, const std::string& why) {
    ZLOGF(kLogError, boost::format("can't write file [%1%]: %2%") % path % why);
}

// The rename is only durable once the folder entry itself reached the disk.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Not an error for the caller: the new file already stands at its name.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& pathIn, const std::string& text) {
    const std::string path = platform::nativePath(pathIn);
    // mkstemp needs the six X at the end and overwrites them in this string, so temp then holds
    // the real name. Building on path keeps both in one folder, as rename cannot cross file
    // systems.
    std::string temp = path + kTempMark + std::string(kTempRandomChars, 'X');
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        ZLOGF(kLogError, boost::format("can't open file [%1%] for writing") % path);
        return false;
    }
    // The new file gets the permissions of the file it replaces; a first
    // file, or anything else at the name (the rename replaces a link, never
    // writing through it), gives the usual ones rather than mkstemp's
    // owner-only mode.
    struct stat old;
    const bool replacesAFile = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    ::fchmod(fd, replacesAFile ? (old.st_mode & 07777) : 0644);

    // Holds the first failure; while it is empty all went well. The text is taken at once because
    // the next system call may change errno.
    std::string why;
    if (!writeAll(fd, text))
        why = std::strerror(errno);
    else if (::fsync(fd) != 0)
        why = std::strerror(errno);
    // The descriptor is closed even after a failed write, but an earlier error keeps its place in
    // the message.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && g_failBeforeRename) why = "interrupted before the rename";
    if (why.empty() && ::rename(temp.c_str(), path.c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) {
        ::unlink(temp.c_str());
        logWriteFailure(path, why);
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

std::string luaQuote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and pass for
    // control bytes below.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    // Always three digits, so a digit that follows cannot join the escape.
                    char buf[8];
                    // Byte 1 followed by the digit 2 becomes \0012; a short \12 would read back as
                    // a line break.
                    std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string keepFileAside(const std::string& pathIn) {
    const std::string path = platform::nativePath(pathIn);
    const std::string aside = platform::moveAside(path);
    if (aside.empty()) {
        ZLOGF(kLogError, boost::format("can't keep damaged file [%1%] aside: %2%") % path %
                             std::strerror(errno));
        return std::string();
    }
    ZLOGF(kLogWarning, boost::format("damaged file [%1%] kept as [%2%]") % path % aside);
    return aside;
}

bool readSaveFile(Lua::State& into, const std::string& path, const std::vector<std::string>& names,
                  std::string* keptAs) {
    // Cleared first, so a missing file or a good read also leaves it empty.
    if (keptAs) keptAs->clear();
    if (!platform::fileExists(platform::nativePath(path))) return false;
    if (into.doDataFile(path, names) == 0) return true;
    const std::string aside = keepFileAside(path);
    if (keptAs) *keptAs = aside;
    return false;
}

void removeLeftoverTempFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // With an error_code nothing is thrown here: a folder that cannot be opened gives the end
    // iterator and the loop does not run.
    for (fs::directory_iterator it(platform::nativePath(folder), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path file = it->path();
        if (!isLeftoverTempName(file.filename().string()) || !it->is_regular_file(error)) continue;
        if (::unlink(file.c_str()) == 0)
            ZLOGF(kLogWarning, boost::format("unfinished save [%1%] removed") % file.string());
    }
}

bool isPlainFileName(const std::string& name) {
    // Two dots are refused anywhere, so "a..b" fails as well.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

void setAtomicWriteFault(bool fail) { g_failBeforeRename = fail; }

}  // namespace zest
