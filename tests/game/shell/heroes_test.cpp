#include "shell/heroes.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace shell_test {
namespace {

using namespace shell;

TEST(HeroNamesTest, NamesAndIndexesMapBothWays) {
    const char* const names[] = {"zeus",     "prometheus", "athena",    "poseidon", "cyclop",
                                 "heracles", "odysseus",   "aphrodite", "player"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(heroNameFromIndex(i), names[i]);
        EXPECT_EQ(heroIndexFromName(names[i]), i);
    }
    for (int i : {-1, 9, 1000}) EXPECT_EQ(heroNameFromIndex(i), "") << i;
}

TEST(HeroNamesTest, AnUnknownNameIsLoggedAndGivesAnIndexInsideEveryArray) {
    testing_support::ScopedFakePlatform platform;
    for (const char* name : {"", "Zeus", "hades", "player "}) {
        EXPECT_EQ(heroIndexFromName(name), 0) << name;
        EXPECT_TRUE(platform->logged(std::string("unknown hero name [") + name + "]"));
    }
}

// A running power's code is its hero's index + 1: prometheus aims with code
// 2 and heracles with code 6, and every hero's code leads back to it.
TEST(HeroCodesTest, APowersCodeIsItsHerosIndexPlusOne) {
    EXPECT_EQ(heroCodeOf(HeroPrometheus), 2);
    EXPECT_EQ(heroCodeOf(HeroHeracles), 6);
    for (int index = 0; index < kHeroCount; ++index) {
        SCOPED_TRACE(heroNameFromIndex(index));
        EXPECT_EQ(heroCodeOf(index), index + 1);
        EXPECT_EQ(heroIndexOfCode(heroCodeOf(index)), index);
    }
}

}  // namespace
}  // namespace shell_test
