/*
 * Checks the helpers that store and read back save files, working on real files in a temporary
 * folder. Writes go through writeFileAtomically, and each case then looks at the returned result,
 * the content at the target name, the folder listing and the captured log, so that a half-done
 * save can't pass unnoticed. The read side runs a file as Lua data through readSaveFile, which
 * takes over just the listed globals and moves a file it can't use to a numbered name beside it.
 * Quoting, name checks and the clearing of leftover temporary files are tested on their own,
 * mostly with tables of inputs.
 */
#include "z_safe_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/temp_dir.h"
#include "z_lua.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// Lists one folder level, hidden names included, so a stray temporary file shows up in a
// comparison. The directory iterator gives no fixed order, hence the sort; expected lists must be
// sorted too.
std::vector<std::string> folderEntries(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFileTest : public ::testing::Test {
protected:
    // The fault switch lives outside the fixture and would spoil later tests if left on. TearDown
    // runs even after a failed ASSERT has left the test body early.
    void TearDown() override { setAtomicWriteFault(false); }
    ScopedFakePlatform platform;
    TempDir dir;
};

TEST_F(SafeFileTest, WritesANewFileAndReplacesAnOldOneLeavingNoTemporaryFiles) {
    const std::string path = dir.file("options.lua");
    ASSERT_TRUE(writeFileAtomically(path, "first\n"));
    EXPECT_EQ(dir.read("options.lua"), "first\n");
    // The length is passed because the text holds a zero byte: 6 + 1 + 9 = 16. Built from the bare
    // literal, the string would end after "second".
    ASSERT_TRUE(writeFileAtomically(path, std::string("second\0with zero", 16)));
    EXPECT_EQ(dir.read("options.lua"), std::string("second\0with zero", 16));
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"options.lua"});
}

TEST_F(SafeFileTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    dir.write("profile_0.lua", "gold = 900;\n");
    setAtomicWriteFault(true);
    EXPECT_FALSE(writeFileAtomically(dir.file("profile_0.lua"), "gold = 0;\n"));
    EXPECT_EQ(dir.read("profile_0.lua"), "gold = 900;\n");
    // The failed write must clean up its own temporary file as well, not just spare the target.
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"profile_0.lua"});
    EXPECT_TRUE(platform->logged("Error"));
    EXPECT_TRUE(platform->logged(dir.file("profile_0.lua")));
}

TEST_F(SafeFileTest, AFolderThatCannotBeWrittenLeavesTheOldFileAndLogs) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    dir.write("save/profile_list.lua", "next_uin = 4;\n");
    ::chmod(dir.file("save").c_str(), 0555);
    // Mode 0555 forbids new entries in the folder but leaves the old file itself writable, so
    // writing in place would succeed here. Failure is expected because the new content needs a new
    // file first. The folder's mode is put back right after the call, ahead of the checks.
    EXPECT_FALSE(writeFileAtomically(dir.file("save/profile_list.lua"), "next_uin = 5;\n"));
    ::chmod(dir.file("save").c_str(), 0755);
    EXPECT_EQ(dir.read("save/profile_list.lua"), "next_uin = 4;\n");
    EXPECT_TRUE(platform->logged("can't open file [" + dir.file("save/profile_list.lua") +
                                 "] for writing"));
}

TEST_F(SafeFileTest, ADiskThatFillsUpMidWriteLeavesTheOldFile) {
    // A file size limit makes writes fail part way, as a full disk does, and
    // binds every user.
    dir.write("options.lua", "sound_volume = 40;\n");
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops, since a process without privileges can raise it back up to an
    // unchanged hard limit. The 4096 bytes below then run out of room after 64.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is held in a variable so that the limit and the signal handler are restored
    // before any check prints; the limit would apply to the test's own output files too.
    bool written = writeFileAtomically(dir.file("options.lua"), std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(dir.read("options.lua"), "sound_volume = 40;\n");
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"options.lua"});
}

TEST_F(SafeFileTest, AMissingFolderIsLoggedAsAFileThatCannotBeOpened) {
    const std::string path = dir.file("nowhere/options.lua");
    EXPECT_FALSE(writeFileAtomically(path, "x"));
    // The log names the requested target, not a temporary name, and the wording is the same as for
    // a folder without write permission.
    EXPECT_TRUE(platform->logged("can't open file [" + path + "] for writing"));
}

TEST_F(SafeFileTest, TheReplacementKeepsThePermissionsOfTheOldFile) {
    const std::string path = dir.write("config.lua", "a");
    ::chmod(path.c_str(), 0640);
    // Mode 0640 differs from what a newly created file usually gets, so the check below can't pass
    // by chance.
    ASSERT_TRUE(writeFileAtomically(path, "b"));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_mode also carries the file type bits; the mask leaves the nine permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(LuaQuoteTest, EscapesWhatWouldEndTheLiteralOrBreakTheLine) {
    struct Case {
        std::string text, quoted;
    };
    // Control bytes become three-digit decimal escapes, as Lua reads them: byte 0x7f turns into
    // \127. The full three digits matter when a digit follows: byte 1 and then "1" gives \0011,
    // while a short \11 would read back as a tab. The C++ literal for that input is split so that
    // its hex escape doesn't swallow the digit. UTF-8 bytes and "]]" pass through unchanged.
    const Case cases[] = {
        {"Alice", "\"Alice\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\games", "\"C:\\\\games\""},
        {"two\nlines\r", "\"two\\nlines\\r\""},
        {"tab\there", "\"tab\\there\""},
        {"]]", "\"]]\""},
        {std::string("a\0b", 3), "\"a\\000b\""},
        {"\x01"
         "1",
         "\"\\0011\""},
        {"\x7f", "\"\\127\""},
        {"K\xc3\xa4se", "\"K\xc3\xa4se\""},
    };
    for (const Case& c : cases) EXPECT_EQ(luaQuote(c.text), c.quoted) << c.text;
}

TEST(LuaQuoteTest, EveryByteReadsBackUnchangedAndNothingRunsAsCode) {
    ScopedFakePlatform platform;
    TempDir dir;
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // "\0012" with length 3 is byte 1, the character 2 and the literal's closing zero. The other
    // texts try to close the quoted string early, to close a long bracket, or to swallow the
    // closing quote with a final backslash.
    const std::string texts[] = {
        all,
        std::string("ab\0cd", 5),
        std::string("\0012", 3),
        "\"; os.exit(1); x = \"",
        "]] os.exit(1) --[[",
        "\\\"\n",
        "end of text\\",
    };
    for (const std::string& text : texts) {
        // The second assignment shows that the literal ended where it should: if the text ran over
        // its closing quote, "after" would be missing or the chunk would not load.
        dir.write("s.lua", "s = " + luaQuote(text) + ";\nafter = 1;\n");
        // A new state for each text keeps a value read earlier from satisfying the checks.
        Lua::State state;
        ASSERT_EQ(state.doDataFile(dir.file("s.lua"), {"s", "after"}), 0) << text;
        EXPECT_EQ(state.global("s").toString(), text);
        EXPECT_EQ(state.global("after").toInt(), 1);
    }
}

TEST(PlainFileNameTest, OnlyNamesThatStayInTheirFolderPass) {
    struct Case {
        std::string name;
        bool plain;
    };
    // A leading dot is allowed, but two dots in a row are refused even inside a name, as in
    // "a..b". Backslashes and colons are refused on every platform, and so are control bytes. The
    // name with an embedded zero needs its length of 8, or only "ok" would be tested.
    const Case cases[] = {
        {"g_back_meadow", true},
        {"demo_1", true},
        {"level 1.v2", true},
        {"", false},
        {".", false},
        {".hidden", true},
        {"..", false},
        {"../evil", false},
        {"a..b", false},
        {"/etc/passwd", false},
        {"sub/level", false},
        {"sub\\level", false},
        {"\\\\server\\share", false},
        {"C:level", false},
        {std::string("ok\0/../x", 8), false},
        {"line\nbreak", false},
        {"tab\t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPlainFileName(c.name), c.plain);
    }
}

TEST_F(SafeFileTest, TemporaryFilesLeftByAnInterruptedSaveAreRemoved) {
    // The names to be removed end in ".tmp-" followed by exactly six letters or digits.
    const char* const left[] = {"config.lua.tmp-Ab12Cd", "profile_0.lua.tmp-XXXXXX",
                                "options.lua.tmp-000000"};
    // Near misses that must survive: a suffix of three characters, a further extension after the
    // six, and an underscore among them.
    const char* const kept[] = {"config.lua", "notes.tmp-abc", "x.tmp-abcdef.bak",
                                "profile_1.lua.damaged-1", "y.tmp-ab_def"};
    for (const char* name : left) dir.write(name, "half");
    for (const char* name : kept) dir.write(name, "whole");
    // A folder survives even though its name fits the pattern.
    std::filesystem::create_directory(dir.file("folder.tmp-abcdef"));

    removeLeftoverTempFiles(dir.path());

    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("folder.tmp-abcdef");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir), expected);
    EXPECT_TRUE(platform->logged("unfinished save"));
}

TEST_F(SafeFileTest, ASaveFileIsReadWhenPresentAndKeptAsideWhenItCannotBe) {
    Lua::State state;
    // A file that is absent gives the same false as a damaged one, but nothing is created or set
    // aside for it.
    EXPECT_FALSE(readSaveFile(state, dir.file("absent.lua"), {"A"}));
    EXPECT_TRUE(folderEntries(dir).empty());

    dir.write("good.lua", "A = 5; B = 6");
    EXPECT_TRUE(readSaveFile(state, dir.file("good.lua"), {"A"}));
    EXPECT_EQ(state.global("A").toInt(), 5);
    // B was assigned in the file but not listed by the caller, so it doesn't reach the state.
    EXPECT_TRUE(state.global("B").isNil());

    // The first text never ends, the second doubles a string 40 times towards 2^40 bytes, and the
    // third is a syntax error. The first two therefore need the read to bound running time and
    // memory, not just to catch parse errors.
    const char* const damaged[] = {"A = 7 while true do end",
                                   "A = 'x' for i = 1, 40 do A = A .. A end", "A = {"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        dir.write("bad.lua", text);
        EXPECT_FALSE(readSaveFile(state, dir.file("bad.lua"), {"A"}));
        EXPECT_FALSE(std::filesystem::exists(dir.file("bad.lua")));
        // The first two texts assign A before they fail, yet the state still holds 5 from the good
        // file: a failed read hands over nothing.
        EXPECT_EQ(state.global("A").toInt(), 5);
    }
    // Suffixes count from 1 while the array counts from 0, so the third text, damaged[2], ends up
    // under "damaged-3".
    EXPECT_EQ(dir.read("bad.lua.damaged-1"), damaged[0]);
    EXPECT_EQ(dir.read("bad.lua.damaged-3"), damaged[2]);
}

TEST_F(SafeFileTest, ADamagedFileIsKeptAsideUnderTheFirstFreeName) {
    dir.write("profile_2.lua", "first damage");
    EXPECT_EQ(keepFileAside(dir.file("profile_2.lua")), dir.file("profile_2.lua.damaged-1"));
    dir.write("profile_2.lua", "second damage");
    // The name ending in 1 is taken by now, so the search moves on to 2 and the earlier copy is
    // not overwritten.
    EXPECT_EQ(keepFileAside(dir.file("profile_2.lua")), dir.file("profile_2.lua.damaged-2"));
    EXPECT_EQ(dir.read("profile_2.lua.damaged-1"), "first damage");
    EXPECT_EQ(dir.read("profile_2.lua.damaged-2"), "second damage");
    EXPECT_FALSE(std::filesystem::exists(dir.file("profile_2.lua")));
    EXPECT_TRUE(platform->logged("Warning"));
}

using testing_support::FifoWatchdog;
using testing_support::Planted;
using testing_support::plantedKinds;

// Whatever stands at a save file's name is replaced by the new file, never
// written through; only a folder stops the save (told by the result).
TEST_F(SafeFileTest, AWholeFileWriteReplacesWhatStandsAtItsNameAndNeverWritesThroughIt) {
    for (const auto& k : plantedKinds()) {
        SCOPED_TRACE(k.name);
        const std::string path = dir.file(std::string("save-") + k.name);
        // The "outside" path serves as the place a planted link can lead to; it must stay as it
        // was, whichever kind stands at the save's name.
        testing_support::plant(k.kind, path, dir.file("outside"));
        const bool written = writeFileAtomically(path, "saved = 1;\n");
        EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
        // A rename can put a file in place of a link, a FIFO or another file, but not of a
        // directory.
        if (k.kind == Planted::Folder) {
            EXPECT_FALSE(written);
            EXPECT_TRUE(std::filesystem::is_directory(path));
            EXPECT_TRUE(platform->logged("can't write file [" + path + "]"));
        } else {
            EXPECT_TRUE(written);
            EXPECT_TRUE(testing_support::isRegularFileWith(path, "saved = 1;\n"));
        }
    }
}

// A save file's name holding anything but a regular file is read as a
// damaged file: kept aside, the defaults used, the Error logged, and the
// read never waits (a FIFO without a writer would hold the start for ever).
// A link to nowhere is a file not there yet.
TEST_F(SafeFileTest, ASaveFileThatIsNoRegularFileIsKeptAsideAndNeverWaitedOn) {
    for (const auto& k : plantedKinds()) {
        SCOPED_TRACE(k.name);
        const std::string path = dir.file(std::string("profile-") + k.name);
        testing_support::plant(k.kind, path, dir.file("outside"));
        // The platform and its log are shared by every round, so lines from an earlier kind must
        // go before this one is judged.
        platform->logLines.clear();
        Lua::State state;
        FifoWatchdog watchdog(path);
        const bool read = readSaveFile(state, path, {"A"});
        EXPECT_FALSE(watchdog.fired()) << "the read waited on the FIFO";
        EXPECT_FALSE(read);
        EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
        const bool nothingThere = k.kind == Planted::LinkToNowhere;
        // symlink_status looks at the entry itself. A plain exists() follows links and would
        // report a link that was moved aside as missing if its target no longer resolves from
        // there.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(path + ".damaged-1")),
                  !nothingThere);
        EXPECT_EQ(platform->logged("| Error     | can't do lua file [" + path + "]"),
                  !nothingThere);
        if (k.kind == Planted::Fifo) {
            EXPECT_TRUE(platform->logged("a FIFO, not a regular file"));
        }
    }
}

}  // namespace
}  // namespace zest
