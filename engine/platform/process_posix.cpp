/*
 * Looks up a program by name in PATH and runs it as a child process. runProgram gets the full path
 * from findProgram, forks and execs that path in the child, while the parent blocks until the
 * child ends and turns its wait status into a result. When only the exec fails, the child ends
 * with 127, so the caller gets 127 and not -1.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/process.h"

namespace zest {
namespace platform {

std::string findProgram(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return std::string();
    const char* path = std::getenv("PATH");
    if (!path) return std::string();
    std::string folders = path;
    size_t start = 0;
    // For "/bin:/usr/bin" (13 characters) end is 4, then 13, and start becomes 14, which ends the
    // loop.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty()) continue;  // an empty entry would mean the current folder
        std::string candidate = folder + "/" + name;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

int runProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::string program = findProgram(argv[0]);
    if (program.empty()) return -1;
    // Everything the child needs is prepared before the fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<char*> args;
    // The pointers refer to the strings of argv, which outlive the call; execv does not write
    // through them.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execv(program.c_str(), args.data());
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only then is it tried again.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
}  // namespace zest
