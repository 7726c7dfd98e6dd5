/*
 * Puts an obstacle where a program is about to write a file and checks afterwards what became of
 * it. plant() writes a known text into the outside folder and makes the chosen kind at the path;
 * after the code under test has run, outsideUntouched() looks at that folder and
 * isRegularFileWith() at the path itself. FifoWatchdog covers the FIFO kind, where an open for
 * reading would block until a writer comes.
 */
#include "support/planted.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace testing_support {

namespace {

// A file that cannot be opened reads as empty text, so a deleted target shows up as changed too.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

const char* const kOutsideText = "outside the user folder\n";

const std::vector<PlantedKind>& plantedKinds() {
    static const std::vector<PlantedKind> kinds = {
        {Planted::LinkToOutsideFile, "a link to a file outside"},
        {Planted::LinkToNowhere, "a link to nowhere"},
        {Planted::Folder, "a folder"},
        {Planted::Fifo, "a FIFO"},
        {Planted::Device, "a device"},
    };
    return kinds;
}

void plant(Planted kind, const std::string& path, const std::string& outside) {
    std::filesystem::create_directories(outside);
    // Written for every kind, since outsideUntouched() compares this file whatever was planted.
    std::ofstream(outside + "/target", std::ios::binary) << kOutsideText;
    switch (kind) {
        case Planted::LinkToOutsideFile:
            ASSERT_EQ(::symlink((outside + "/target").c_str(), path.c_str()), 0) << path;
            break;
        case Planted::LinkToNowhere:
            // The target is left unmade on purpose: a write that follows the link would create it,
            // and outsideUntouched() looks for exactly that.
            ASSERT_EQ(::symlink((outside + "/nowhere").c_str(), path.c_str()), 0) << path;
            break;
        case Planted::Folder:
            ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
            break;
        case Planted::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
            break;
        case Planted::Device:
            // Making a device node normally takes root rights. Without them a link to /dev/null
            // stands in, so the path still leads to a device.
            if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0) << path;
            }
            break;
    }
}

::testing::AssertionResult outsideUntouched(const std::string& outside) {
    const std::string text = readAll(outside + "/target");
    if (text != kOutsideText)
        return ::testing::AssertionFailure() << "the outside file now holds [" << text << "]";
    struct stat st {};
    if (::lstat((outside + "/nowhere").c_str(), &st) == 0)
        return ::testing::AssertionFailure() << "the target of the link to nowhere was made";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isRegularFileWith(const std::string& path, const std::string& text) {
    struct stat st {};
    // lstat does not follow links, so a link to a file with the right text still fails the next
    // check.
    if (::lstat(path.c_str(), &st) != 0)
        return ::testing::AssertionFailure() << path << " does not exist";
    if (!S_ISREG(st.st_mode))
        return ::testing::AssertionFailure() << path << " is not a regular file";
    const std::string got = readAll(path);
    if (got != text) return ::testing::AssertionFailure() << path << " holds [" << got << "]";
    return ::testing::AssertionSuccess();
}

struct FifoWatchdog::Impl {
    std::string path;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool fired = false;
    std::thread thread;
};

FifoWatchdog::FifoWatchdog(std::string path, int afterMs) : impl_(new Impl) {
    impl_->path = std::move(path);
    impl_->thread = std::thread([this, afterMs] {
        std::unique_lock<std::mutex> lock(impl_->mutex);
        // The condition is tested before waiting too, so a stop set before this thread got here is
        // not missed, and a stray wake-up does not end the wait early.
        if (impl_->wake.wait_for(lock, std::chrono::milliseconds(afterMs),
                                 [this] { return impl_->stop; }))
            return;
        // Opening the writing end frees a reader stuck in its open; without
        // a reader this open fails at once instead of waiting in turn.
        int fd = ::open(impl_->path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            impl_->fired = true;
            ::close(fd);
        }
    });
}

FifoWatchdog::~FifoWatchdog() {
    // Joins the thread first, because it works on the Impl deleted next.
    fired();
    delete impl_;
}

// Ends the watch as well as reporting on it: a call before the time is up cancels the opening.
// Later calls find the thread joined and give the same answer.
bool FifoWatchdog::fired() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // The lock is released before the join; the thread needs the mutex to leave its wait, so
        // holding it would hang both.
        impl_->stop = true;
    }
    impl_->wake.notify_all();
    if (impl_->thread.joinable()) impl_->thread.join();
    return impl_->fired;
}

}  // namespace testing_support
