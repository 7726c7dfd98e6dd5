// What a hostile user, or a broken disk, may leave at the name of a file the
// game writes or reads: a link out of the user folder (to a file, or to
// nowhere), a folder, a FIFO or a device. Tests plant each at a name and
// check that the game neither writes through it nor waits on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

enum class Planted { LinkToOutsideFile, LinkToNowhere, Folder, Fifo, Device };

struct PlantedKind {
    Planted kind;
    const char* name;  // for SCOPED_TRACE
};
// Every kind, in the order above.
const std::vector<PlantedKind>& plantedKinds();

// The text of the outside file a planted link points to.
extern const char* const kOutsideText;

// Plants `kind` at `path`. What links point to lives in `outside`, a folder
// away from the user folder: "target" (made here, holding kOutsideText) and
// "nowhere" (never made). A device is a node of the null device where the
// system lets the test make one, else a link to /dev/null.
void plant(Planted kind, const std::string& path, const std::string& outside);

// Whether everything planted links point to is as planted: the target holds
// its text, nowhere still does not exist.
::testing::AssertionResult outsideUntouched(const std::string& outside);

// A regular file stands at `path` itself (no link), holding `text`.
::testing::AssertionResult isRegularFileWith(const std::string& path, const std::string& text);

// For a test of a reader: should the code under test open the FIFO at
// `path` and wait for a writer, this opens the other end after a while, so
// that the test fails (`fired`) instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string path, int afterMs = 3000);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    // Stops watching; true when the FIFO had to be opened to free a reader.
    bool fired();

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace testing_support
