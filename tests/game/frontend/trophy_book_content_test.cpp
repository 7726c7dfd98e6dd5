// The shipped trophy thresholds: every key the book reads is there (a
// missing one would read 0 and give its trophy away at the first check),
// and each later trophy of a series asks for more than the one before it.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "frontend/trophy_book.h"
#include "platform/system.h"
#include "support/fake_platform.h"
#include "z_lua.h"

namespace frontend {
namespace {

TEST(TrophyBookContent, EveryThresholdIsGivenAndEachSeriesRises) {
    testing_support::ScopedFakePlatform platform;
    const std::string previous = zest::platform::currentDir();
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    zest::Lua::State config;
    ASSERT_EQ(config.doFile("z_game.lua"), 0);
    zest::platform::changeDir(previous);

    zest::Lua::StackValue table = config.global("a25_treasures");
    ASSERT_TRUE(table.isTable());
    int value[TrophyBook::kThresholdCount] = {};
    for (int i = 0; i < TrophyBook::kThresholdCount; ++i) {
        const char* key = TrophyBook::kThresholdKeys[i];
        SCOPED_TRACE(key);
        ASSERT_EQ(table[key].type(), LUA_TNUMBER);
        value[i] = table[key].toInt();
        EXPECT_GE(value[i], 1);
    }
    // The series, by their first key and length.
    const struct {
        int first, count;
    } series[] = {{1, 2}, {3, 2}, {5, 3}, {8, 2}, {10, 2}, {12, 2}, {14, 2}, {16, 3}};
    for (const auto& s : series)
        for (int i = s.first + 1; i < s.first + s.count; ++i)
            EXPECT_GT(value[i], value[i - 1]) << TrophyBook::kThresholdKeys[i];
}

}  // namespace
}  // namespace frontend
