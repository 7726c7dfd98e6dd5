/*
 * Pins what the file streams do with real files in a temporary folder. A stream opens its file in
 * the constructor; if that fails it logs an Error and stays closed, and later reads and writes
 * return 0. The fake platform is set up first in each test because it collects the log lines the
 * tests inspect.
 */
#include "z_fstreams.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/temp_dir.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

TEST(FileStreams, WrittenBlocksReadBackThroughBackslashPaths) {
    ScopedFakePlatform platform;
    TempDir dir;
    const std::string path = dir.path() + "\\data.bin";
    {
        FileOutputStream out(path, false);
        ASSERT_TRUE(out.isOpen());
        // The result counts whole blocks, not bytes, so four bytes and two bytes both give 1.
        EXPECT_EQ(out.write("abcd", 4), 1);
        EXPECT_EQ(out.write("ef", 2), 1);
    }
    EXPECT_EQ(dir.read("data.bin"), "abcdef");

    FileInputStream in(path);
    ASSERT_TRUE(in.isOpen());
    char block[4] = {};
    EXPECT_EQ(in.read(block, 4), 1);
    EXPECT_EQ(std::memcmp(block, "abcd", 4), 0);
    EXPECT_FALSE(in.eof());
    // Only two bytes are left: a block of four is not whole.
    EXPECT_EQ(in.read(block, 4), 0);
    // The end is noticed by the read that runs short, not by the one that stops before it: after
    // four of six bytes `eof` was still false.
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(platform->logLines.empty());
}

TEST(FileStreams, OpeningTruncatesTheFile) {
    ScopedFakePlatform platform;
    TempDir dir;
    const std::string path = dir.write("t.lua", "a long old content\n");
    {
        FileOutputStream out(path);
        ASSERT_TRUE(out.isOpen());
        // The old content is 19 bytes and the new one 6, so without truncation 13 old bytes would
        // follow.
        EXPECT_EQ(out.write("x = 1\n", 6), 1);
    }
    EXPECT_EQ(dir.read("t.lua"), "x = 1\n");
}

TEST(FileStreams, MissingFolderLogsTheErrorAndLeavesTheStreamClosed) {
    ScopedFakePlatform platform;
    TempDir dir;
    const std::string path = dir.path() + "/no_such_folder/file.txt";

    FileOutputStream out(path);
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(out.write("x", 1), 0);
    ASSERT_EQ(platform->logLines.size(), 1u);
    // The match includes the tail `z_fstreams:22`, and `z_fstreams:60` below, so a change of
    // either number in the log breaks this test.
    EXPECT_NE(platform->logLines[0].find("| Error     | can't open file [" + path +
                                         "] for writing. | at z_fstreams:22"),
              std::string::npos)
        << platform->logLines[0];

    FileInputStream in(path);
    EXPECT_FALSE(in.isOpen());
    char c = 0;
    EXPECT_EQ(in.read(&c, 1), 0);
    EXPECT_TRUE(in.eof());
    ASSERT_EQ(platform->logLines.size(), 2u);
    EXPECT_NE(platform->logLines[1].find("| Error     | can't open file [" + path +
                                         "] for reading. | at z_fstreams:60"),
              std::string::npos)
        << platform->logLines[1];
}

// A FIFO at the name (the particle file's) is neither read nor waited on,
// and the Error says what stands there.
TEST(FileStreams, AFifoIsNotWaitedOnAndIsNamed) {
    ScopedFakePlatform platform;
    TempDir dir;
    const std::string path = dir.file("fx.psi");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // The watchdog has to stand before the open: a plain blocking open of a FIFO for reading waits
    // until a writer comes.
    testing_support::FifoWatchdog watchdog(path);
    FileInputStream in(path);
    EXPECT_FALSE(watchdog.fired()) << "the open waited on the FIFO";
    EXPECT_FALSE(in.isOpen());
    EXPECT_TRUE(platform->logged("can't open file [" + path +
                                 "] for reading: a FIFO, not a regular file."));
}

}  // namespace
}  // namespace zest
