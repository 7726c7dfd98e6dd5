#include "z_log.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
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

}  // namespace
}  // namespace zest
