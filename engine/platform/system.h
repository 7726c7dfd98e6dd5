// Operating-system services that are not about the window: the
// single-instance lock, folders and files, the millisecond clock. POSIX backed.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zest {
namespace platform {

// Content and the engine write paths with "\" separators; this turns them into
// the native form ("/"). Every file the engine opens goes through it.
std::string nativePath(const std::string& path);

// A lock held for the life of the process, named after the game. `acquire`
// returns false when another live process holds a lock of the same name.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    bool acquire(const std::string& name);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::string path_;
};

// The per-user data homes in the order they are tried: $XDG_DATA_HOME when
// it is an absolute path, then $HOME/.local/share when HOME is set.
std::vector<std::string> userDataHomes();

// Creates the folder and its missing parents; true when it exists afterwards.
bool makeDirs(const std::string& path);
// Whether a file can be made in the folder: one is made and removed again.
bool canWriteIn(const std::string& folder);
bool fileExists(const std::string& path);
// Whether anything stands at `path`, looked at without following a link: a
// link to nowhere counts.
bool entryExists(const std::string& path);

// Why `openRegularFile` opened nothing.
struct OpenRefusal {
    enum class Kind {
        Missing,     // nothing stands at the name (or a folder on its way is missing)
        NotRegular,  // something else than a regular file stands there
        Failed,      // the system refused the open
    };
    Kind kind = Kind::Failed;
    // What stands at the name for `NotRegular` ("a FIFO", "a folder", "a
    // device", "a socket", "a symbolic link to nowhere", "a loop of symbolic
    // links"); the system's reason otherwise ("Permission denied").
    std::string what;
    // "a FIFO, not a regular file", or the system's reason.
    std::string text() const;
};

// Opens a regular file for reading. The open never waits: a FIFO at the
// name would hold it until some writer came, so anything that is not a
// regular file (reached through a link or not) is refused, and a link that
// leads nowhere or in a circle is told as such. -1 with the reason in
// `refusal` when it cannot be opened.
int openRegularFile(const std::string& path, OpenRefusal& refusal);
// The same as a stream for reading ("rb"); null when it cannot be opened.
std::FILE* openRegularStream(const std::string& path, OpenRefusal& refusal);

// Creates `path` as a new file for writing (0644). Nothing that already
// stands at the name is replaced or followed, a link to nowhere included:
// -1 then, with errno EEXIST.
int createNewFile(const std::string& path);

// Moves whatever stands at `path` (a file, a link, a folder, a FIFO) to
// "<path>.damaged-<n>" with the lowest n that is free; nothing already
// there is ever replaced. The new path, or "" (errno set) when it could
// not be moved.
std::string moveAside(const std::string& path);

// Opens the log `path` for appending, created when missing. A log is
// written for a whole run, so it is never written through what stands at
// its name unless that is a plain file of its own: a symbolic or hard
// link, a folder, a FIFO or a device there is moved aside (`moveAside`)
// with a line on stderr, and a fresh log is begun. Null when no log can be
// opened.
std::FILE* openLogFile(const std::string& path);

// At the start of a run: a log at `path` larger than `maxBytes` is kept as
// "<path>.1" (replacing an older one) so that a new one begins; a line on
// stderr when it cannot be.
void rotateLogFile(const std::string& path, long long maxBytes);

// Folder of the running executable ("" when unknown).
std::string executableDir();
// Makes `path` the current folder; false when it cannot.
bool changeDir(const std::string& path);
std::string currentDir();

// Milliseconds from an arbitrary fixed point (monotonic).
std::uint32_t clockMs();
void sleepMs(int ms);

}  // namespace platform
}  // namespace zest
