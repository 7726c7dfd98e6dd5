#include "z_log.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

TEST(LogLine, TimeFieldsArePaddedAndHoursDoNotWrap) {
    struct Case { unsigned ms; const char* prefix; };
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

TEST(LogLine, SourceNameIsBaseNameWithoutExtension) {
    EXPECT_STREQ(sourceName("/a/b/engine/z_texture.cpp"), "z_texture");
    EXPECT_STREQ(sourceName("z_core.cpp"), "z_core");
}

}  // namespace
}  // namespace zest
