// Operating-system services that are not about the window: the
// single-instance lock, folders and files, the millisecond clock. POSIX backed.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstdint>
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
