#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/format.hpp>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/system.h"

namespace zest {
namespace platform {

std::string nativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

InstanceLock::~InstanceLock() { release(); }

bool InstanceLock::acquire(const std::string& name) {
    release();
    // The lock file lives in the runtime folder (or /tmp); its name is made
    // of the game name with anything but letters and digits replaced.
    std::string safe;
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = (runtime && *runtime) ? runtime : "/tmp";
    path_ = dir + "/" + safe + "-" + std::to_string(getuid()) + ".lock";
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no lock possible: do not refuse to run
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

std::vector<std::string> userDataHomes() {
    std::vector<std::string> homes;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') homes.emplace_back(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) homes.push_back(std::string(home) + "/.local/share");
    return homes;
}

bool makeDirs(const std::string& pathIn) {
    std::string path = nativePath(pathIn);
    if (path.empty()) return false;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool canWriteIn(const std::string& folder) {
    std::string probe = nativePath(folder) + "/.write-probe-XXXXXX";
    int fd = ::mkstemp(&probe[0]);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(nativePath(path).c_str(), &st) == 0;
}

bool entryExists(const std::string& path) {
    struct stat st {};
    return ::lstat(nativePath(path).c_str(), &st) == 0;
}

namespace {

// What stands at a name, in the words of the messages.
const char* kindOf(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (st.st_nlink > 1) return "a file with other hard links";
    return "a file";
}

// A plain file of its own: regular, and no other name writes to it.
bool isPlainFile(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink == 1; }

// What concerns the log itself goes to stderr, where a user who starts the
// game from a console sees it: the log may be what cannot be written.
void tell(const boost::format& message) { std::fprintf(stderr, "%s\n", message.str().c_str()); }

// The descriptor back in blocking mode, as a regular file's reads expect.
void dropNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// Opens a log for appending when nothing but a plain file (or nothing at
// all) stands at its name; `other` tells what stands there when it is
// anything else. The name is looked at first so that no device is even
// opened; the flags close the gap between looking and opening.
int openPlainForAppend(const std::string& path, std::string& other) {
    other.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !isPlainFile(st)) {
        other = kindOf(st);
        return -1;
    }
    int fd = ::open(path.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP) other = "a symbolic link";
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !isPlainFile(st)) {
        other = kindOf(st);
        ::close(fd);
        return -1;
    }
    dropNonBlocking(fd);
    return fd;
}

}  // namespace

std::string OpenRefusal::text() const {
    return kind == Kind::NotRegular ? what + ", not a regular file" : what;
}

int openRegularFile(const std::string& pathIn, OpenRefusal& refusal) {
    const std::string path = nativePath(pathIn);
    const auto refuse = [&refusal](OpenRefusal::Kind kind, std::string what) {
        refusal.kind = kind;
        refusal.what = std::move(what);
        return -1;
    };
    // Looked at first, so that a device is not even opened; the open's own
    // flag and the check after it cover what changes in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ELOOP)
            return refuse(OpenRefusal::Kind::NotRegular, "a loop of symbolic links");
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return refuse(OpenRefusal::Kind::NotRegular, "a symbolic link to nowhere");
        if (error == ENOENT || error == ENOTDIR)
            return refuse(OpenRefusal::Kind::Missing, std::strerror(error));
    } else if (!S_ISREG(st.st_mode)) {
        return refuse(OpenRefusal::Kind::NotRegular, kindOf(st));
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return refuse(error == ENOENT ? OpenRefusal::Kind::Missing : OpenRefusal::Kind::Failed,
                      std::strerror(error));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(OpenRefusal::Kind::NotRegular, kindOf(st));
    }
    dropNonBlocking(fd);
    return fd;
}

std::FILE* openRegularStream(const std::string& path, OpenRefusal& refusal) {
    const int fd = openRegularFile(path, refusal);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        refusal.kind = OpenRefusal::Kind::Failed;
        refusal.what = std::strerror(errno);
        ::close(fd);
    }
    return stream;
}

int createNewFile(const std::string& path) {
    // O_EXCL refuses whatever stands at the name, and does not follow a
    // symbolic link there even when it points nowhere.
    return ::open(nativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

std::string moveAside(const std::string& pathIn) {
    const std::string path = nativePath(pathIn);
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        if (entryExists(aside)) continue;
        // link + unlink never replaces an existing entry, unlike rename; the
        // link is made to a symbolic link itself, not to what it points to.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        // Folders, and file systems without hard links, still allow a rename.
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        break;
    }
    return std::string();
}

std::FILE* openLogFile(const std::string& pathIn) {
    const std::string path = nativePath(pathIn);
    std::string other;
    int fd = openPlainForAppend(path, other);
    if (fd < 0 && !other.empty()) {
        const std::string aside = moveAside(path);
        if (aside.empty()) {
            tell(boost::format("The log %1% is %2%; it cannot be moved aside (%3%), so no log is "
                               "written.") %
                 path % other % std::strerror(errno));
            return nullptr;
        }
        tell(boost::format("The log %1% was %2%; it is kept as %3% and a new log is begun.") %
             path % other % aside);
        fd = openPlainForAppend(path, other);
    }
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "ab");
    if (!file) ::close(fd);
    return file;
}

void rotateLogFile(const std::string& pathIn, long long maxBytes) {
    const std::string path = nativePath(pathIn);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= maxBytes) return;
    // A rename replaces a link at the older name instead of writing through it.
    const std::string older = path + ".1";
    if (::rename(path.c_str(), older.c_str()) != 0)
        tell(boost::format("The log %1% is over %2% bytes but cannot be kept as %3% (%4%).") %
             path % maxBytes % older % std::strerror(errno));
}

std::string executableDir() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool changeDir(const std::string& path) { return ::chdir(nativePath(path).c_str()) == 0; }

std::string currentDir() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::uint32_t clockMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace platform
}  // namespace zest
