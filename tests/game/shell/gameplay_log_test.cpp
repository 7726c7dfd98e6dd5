/*
 * Checks the gameplay log through the file it leaves in the user folder, with the `is_gamelog`
 * flag off and on.
 */
#include "shell/gameplay_log.h"

#include "save_files_fixture.h"

namespace shell_test {
namespace {

using namespace shell;

class GameplayLogTest : public SaveFilesTest {};

TEST_F(GameplayLogTest, NothingIsWrittenWhileTheLogIsOff) {
    writeGameplayLog("+++ click");
    EXPECT_FALSE(exists("gameplay.log"));
}

TEST_F(GameplayLogTest, LinesOfEveryRunAreAppendedInOrder) {
    debugFlags().is_gamelog = true;
    writeGameplayLog("\n\n\nSTART GAME ( first )\n");
    writeGameplayLog("+++ click");
    writeGameplayLog("\n\n\nSTART GAME ( second )\n");
    // Each call adds one line end of its own, so a text that ends in one leaves an empty line.
    EXPECT_EQ(dir.read("gameplay.log"),
              "\n\n\nSTART GAME ( first )\n\n+++ click\n\n\n\nSTART GAME ( second )\n\n");
}

TEST_F(GameplayLogTest, AFolderThatCannotBeOpenedIsNoFailure) {
    debugFlags().is_gamelog = true;
    // This folder is never created, and the log must not create it.
    zest::setUserFolder(dir.file("missing"));
    writeGameplayLog("*** choice");
    EXPECT_FALSE(exists("missing"));
}

}  // namespace
}  // namespace shell_test
