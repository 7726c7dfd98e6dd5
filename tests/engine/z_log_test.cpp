#include "z_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/temp_dir.h"
#include "z_core.h"

namespace zest {
namespace {

TEST(LogLine, TimeFieldsArePaddedAndHoursDoNotWrap) {
    struct Case {
        unsigned ms;
        const char* prefix;
    };
    const Case cases[] = {
        {3725042, "01:02:05:0042 | "},
        {90000000, "25:00:00:0000 | "},
        {0, "00:00:00:0000 | "},
    };
    for (const Case& c : cases) {
        std::string line = formatLogLine(c.ms, kLogDebug, "x", "z_core", 1);
        EXPECT_EQ(line.substr(0, 16), c.prefix) << c.ms;
    }
}

TEST(LogLine, LevelNamePaddedToTenAndTextTakenLiterally) {
    EXPECT_EQ(formatLogLine(0, kLogError, "100% sure %1% [a]", "z_texture", 42),
              "00:00:00:0000 | Error     | 100% sure %1% [a]. | at z_texture:42");
    EXPECT_EQ(formatLogLine(0, kLogCritical, "t", "f", 7),
              "00:00:00:0000 | Critical  | t. | at f:7");
}

TEST(LogLine, ASessionBeginsWithItsLocalDateAndTime) {
    struct Case {
        int year, month, day, hour, minute, second;  // as people write them
        const char* line;
    };
    const Case cases[] = {
        {2024, 3, 5, 9, 4, 0, "========== session 2024-03-05 09:04:00 =========="},
        {1999, 12, 31, 23, 59, 59, "========== session 1999-12-31 23:59:59 =========="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::tm t{};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        EXPECT_EQ(sessionStartLine(t), c.line);
    }
}

TEST(LogLine, SourceNameIsBaseNameWithoutExtension) {
    EXPECT_STREQ(sourceName("/a/b/engine/z_texture.cpp"), "z_texture");
    EXPECT_STREQ(sourceName("z_core.cpp"), "z_core");
}

}  // namespace
}  // namespace zest

namespace zest {
namespace {

// A message whose arguments log from another file must still name its own.
TEST(LogLine, SourceNamesStayValidWhileOtherFilesLog) {
    const char* first = sourceName("/src/engine/z_core.cpp");
    const char* other = sourceName("/src/engine/a_much_longer_source_file_name_than_before.cpp");
    EXPECT_STREQ(first, "z_core");
    EXPECT_STREQ(other, "a_much_longer_source_file_name_than_before");
}

TEST(Log, LinesGoToThePlatformOnlyWhileOneExists) {
    {
        testing_support::ScopedFakePlatform platform;
        platform->now = 3725.5f;
        ZLOGF(kLogWarning, boost::format("value %1%") % 7);
        ASSERT_EQ(platform->logLines.size(), 1u);
        EXPECT_EQ(platform->logLines[0].substr(0, 29), "01:02:05:0500 | Warning   | v");
        EXPECT_NE(platform->logLines[0].find("value 7. | at z_log_test:"), std::string::npos);
    }
    platform::Platform* previous = platformInterface();
    setPlatformInterface(nullptr);
    ZLOG(kLogError, "dropped");  // nowhere to write: must not fail
    setPlatformInterface(previous);
}

// A log line is one line of valid UTF-8 whatever a value in it held: every
// byte that is no printable character is escaped (line breaks, tabs and the
// rest of C0, DEL, C1, bytes of no character); a quoted text escapes its
// backslashes and quotes too, so it tells every byte it holds.
TEST(LogText, BytesThatAreNoPrintableUtf8AreEscaped) {
    struct Case {
        const char* what;
        std::string text, printable, quoted;
    };
    const Case cases[] = {
        {"plain words and accents", "Zo\xC3\xAB 3x", "Zo\xC3\xAB 3x", "\"Zo\xC3\xAB 3x\""},
        {"C1 NEL and a stray FF", "Ann\xC2\x85x\xFF", "Ann\\xc2\\x85x\\xff",
         "\"Ann\\xc2\\x85x\\xff\""},
        {"line breaks, tab, zero byte, DEL", std::string("a\nb\r\tc\0\x7F", 8),
         "a\\nb\\r\\tc\\x00\\x7f", "\"a\\nb\\r\\tc\\x00\\x7f\""},
        {"a cut and an overlong character", "\xE2\x82 \xC0\xAF", "\\xe2\\x82 \\xc0\\xaf",
         "\"\\xe2\\x82 \\xc0\\xaf\""},
        {"backslashes and quotes", "say \"\\x41\"", "say \"\\x41\"", "\"say \\\"\\\\x41\\\"\""},
        {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printableLogText(c.text), c.printable);
        EXPECT_EQ(logQuote(c.text), c.quoted);
    }
    // Whatever a message holds, the line written is one line.
    testing_support::ScopedFakePlatform platform;
    ZLOGF(kLogWarning, boost::format("sound not found [%1%]") % "g_chain\n00:00:00:0000 | Error");
    ASSERT_EQ(platform->logLines.size(), 1u);
    EXPECT_NE(platform->logLines[0].find("sound not found [g_chain\\n00:00:00:0000 | Error]."),
              std::string::npos)
        << platform->logLines[0];
}

// A value from a file anyone can edit (a castle name of 18 000 characters)
// is cut where it stands, with its length, so each line stays readable.
TEST(LogText, LongValuesAreCutWithTheirFullLengthSaid) {
    const std::string v256(kLoggedValueBytes, 'v');
    const std::string longName(18000, 'n');
    // "x" and then two-byte characters: the cut at 256 bytes falls inside one.
    std::string accented = "x";
    for (int i = 0; i < 200; ++i) accented += "\xc3\xa9";
    struct Case {
        const char* what;
        std::string text, logged;
    };
    const Case cases[] = {
        {"short", "can't load texture [gen/a.png]", "can't load texture [gen/a.png]"},
        {"a value at the limit", "[" + v256 + "] ok", "[" + v256 + "] ok"},
        {"a long value", "castle: part [" + longName + "] has 3 nodes",
         "castle: part [" + longName.substr(0, 256) + "... (18000 bytes)] has 3 nodes"},
        {"two long values", "[" + longName + "] kept as [" + longName + "]",
         "[" + longName.substr(0, 256) + "... (18000 bytes)] kept as [" + longName.substr(0, 256) +
             "... (18000 bytes)]"},
        {"a cut inside a character", "[" + accented + "]",
         "[" + accented.substr(0, 255) + "... (401 bytes)]"},
        {"a bracket that never closes", "name [" + longName,
         ("name [" + longName).substr(0, kLoggedTextBytes) + "... (18006 bytes)"},
        {"no brackets at all", longName,
         longName.substr(0, kLoggedTextBytes) + "... (18000 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readableLogText(c.text), c.logged);
    }
    testing_support::ScopedFakePlatform platform;
    ZLOGF(kLogWarning, boost::format("castle part [%1%] has no table") % longName);
    ASSERT_EQ(platform->logLines.size(), 1u);
    EXPECT_LT(platform->logLines[0].size(), 400u);
    EXPECT_NE(platform->logLines[0].find("... (18000 bytes)] has no table. | at z_log_test:"),
              std::string::npos);

    // A message that must name every one of many values is written whole,
    // brackets and length and all, and still as one printable line.
    std::string many;
    for (int i = 0; i < 500; ++i) many += "[x" + std::to_string(i) + " " + v256 + "\n";
    platform->logLines.clear();
    ZLOGF_WHOLE(kLogWarning, boost::format("[%1%] holds %2%") % longName % many);
    ASSERT_EQ(platform->logLines.size(), 1u);
    EXPECT_NE(platform->logLines[0].find("[" + longName + "] holds " + printableLogText(many) +
                                         ". | at z_log_test:"),
              std::string::npos);
}

// A log is appended to for a whole run: whatever but a plain file stands at
// its name is moved aside, told on stderr, and a fresh log begun; nothing
// outside the folder is ever written.
TEST(LogFile, NothingAtALogsNameIsWrittenThrough) {
    testing_support::TempDir dir;
    for (const auto& k : testing_support::plantedKinds()) {
        SCOPED_TRACE(k.name);
        const std::string path = dir.file(std::string("log-") + k.name);
        testing_support::plant(k.kind, path, dir.file("outside"));
        ::testing::internal::CaptureStderr();
        const bool written = appendLogLine(path, "a line");
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(written);
        EXPECT_TRUE(testing_support::isRegularFileWith(path, "a line\n"));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".damaged-1")));
        EXPECT_NE(told.find("is kept as " + path + ".damaged-1 and a new log is begun"),
                  std::string::npos)
            << told;
        EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
    }
    // A file with a second name elsewhere is not the log's own either.
    const std::string other = dir.write("outside/other", "elsewhere\n");
    ASSERT_EQ(::link(other.c_str(), dir.file("hard.log").c_str()), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(appendLogLine(dir.file("hard.log"), "a line"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dir.read("outside/other"), "elsewhere\n");
    EXPECT_TRUE(testing_support::isRegularFileWith(dir.file("hard.log"), "a line\n"));
}

// A plain log file is appended to, and a missing folder is no failure worth
// a word: there is just no log.
TEST(LogFile, LinesAreAppendedToAPlainLog) {
    testing_support::TempDir dir;
    EXPECT_TRUE(appendLogLine(dir.file("game.log"), "first"));
    EXPECT_TRUE(appendLogLine(dir.file("game.log"), "second"));
    EXPECT_EQ(dir.read("game.log"), "first\nsecond\n");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(appendLogLine(dir.file("missing/game.log"), "lost"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// At the start of a run a log grown past its size is kept as "<name>.1",
// one earlier generation, and the run begins a new one.
TEST(LogFile, ALogGrownPastItsSizeIsKeptAsTheEarlierGenerationAtTheStart) {
    testing_support::TempDir dir;
    const std::string big(static_cast<std::size_t>(kLogRotateBytes) + 1, 'x');
    const std::string full(static_cast<std::size_t>(kLogRotateBytes), 'x');
    struct Case {
        const char* what;
        std::string log;    // the log before the start
        const char* older;  // "game.log.1" before: a text, "@link" or null
        bool rotated;
    };
    const Case cases[] = {
        {"a small log", "a run\n", nullptr, false},
        {"a log at the size", full, nullptr, false},
        {"a log past it", big, nullptr, true},
        {"a log past it over an older one", big, "older run\n", true},
        {"a log past it over a link", big, "@link", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path() + "/logs");
        const std::string path = dir.write("logs/game.log", c.log);
        if (c.older && std::string(c.older) == "@link") {
            testing_support::plant(testing_support::Planted::LinkToOutsideFile, path + ".1",
                                   dir.file("outside"));
        } else if (c.older) {
            dir.write("logs/game.log.1", c.older);
        }
        rotateLogAtStart(path);
        EXPECT_TRUE(appendLogLine(path, "new run"));
        if (c.rotated) {
            EXPECT_TRUE(testing_support::isRegularFileWith(path + ".1", c.log));
            EXPECT_EQ(dir.read("logs/game.log"), "new run\n");
        } else {
            EXPECT_EQ(dir.read("logs/game.log"), c.log + "new run\n");
            EXPECT_FALSE(std::filesystem::exists(path + ".1"));
        }
    }
    EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
}

}  // namespace
}  // namespace zest
