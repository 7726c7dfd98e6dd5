/*
 * Checks the two-way mapping between hero names and indexes, then the gameplay log as a file in
 * the test's folder. The log tests turn on `debugFlags.is_gamelog` before writing, since no file
 * may appear without it.
 */
#include "shell/log_and_heroes.h"

#include "save_files_fixture.h"
#include "shell/log_and_heroes.h"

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
    // Just outside either end, and far past it, the name is empty.
    for (int i : {-1, 9, 1000}) EXPECT_EQ(heroNameFromIndex(i), "") << i;
}

TEST(HeroNamesTest, AnUnknownNameIsLoggedAndGivesAnIndexInsideEveryArray) {
    testing_support::ScopedFakePlatform platform;
    // Matching is exact, down to case and a trailing space. Index 0 is also zeus, so only the log
    // line tells an unknown name from his.
    for (const char* name : {"", "Zeus", "hades", "player "}) {
        EXPECT_EQ(heroIndexFromName(name), 0) << name;
        EXPECT_TRUE(platform->logged(std::string("unknown hero name [") + name + "]"));
    }
}

class GameplayLogTest : public SaveFilesTest {};

TEST_F(GameplayLogTest, NothingIsWrittenWhileTheLogIsOff) {
    writeGameplayLog("+++ click");
    EXPECT_FALSE(exists("gameplay.log"));
}

TEST_F(GameplayLogTest, LinesOfEveryRunAreAppendedInOrder) {
    debugFlags.is_gamelog = true;
    writeGameplayLog("\n\n\nSTART GAME ( first )\n");
    writeGameplayLog("+++ click");
    writeGameplayLog("\n\n\nSTART GAME ( second )\n");
    // Each call adds one line break to its text: the four after "click" are its own and the three
    // that open the next text.
    EXPECT_EQ(dir.read("gameplay.log"),
              "\n\n\nSTART GAME ( first )\n\n+++ click\n\n\n\nSTART GAME ( second )\n\n");
}

TEST_F(GameplayLogTest, AFolderThatCannotBeOpenedIsNoFailure) {
    // With the log off, this test would pass without trying the folder.
    debugFlags.is_gamelog = true;
    zest::setUserFolder(dir.file("missing"));
    writeGameplayLog("*** choice");
    EXPECT_FALSE(exists("missing"));
}

}  // namespace
}  // namespace shell_test
