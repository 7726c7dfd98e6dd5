// The first start on a fresh user folder, played through the shipped content
// with keys and clicks: the game asks for a player over the main menu, and
// until one is made its files hold nothing a full disk could lose.
#include <string>

#include "frontend/a16_player_name.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a49_leave_unsaved.h"
#include "frontend/a9_player_list.h"
#include "game/app/game_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/player_list.h"
#include "shell/save_data.h"
#include "z_core.h"
#include "z_safe_file.h"
#include "z_unicode.h"
#include "z_userdir.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kUserDir;
using zest::platform::Platform;
namespace A16 = frontend::A16_PLAYER_NAME;

// A name the player list file must keep as it is.
const std::string kName = "Ann\\]]";

TEST_F(GameRunTest, AFirstStartAsksForAPlayerAndKeepsTheTypedName) {
    const std::string data = enterContentFolder();
    ASSERT_FALSE(data.empty());
    configLua.clear();  // the folder holds nothing at all
    game_run_testing::FrontRoad road;
    std::string offered, afterFirstKey, greeting;
    bool listUnderName = false, savedWhole = false;
    std::size_t typed = 0;
    game_run_testing::StepScript script{
        {"past the logos and the press prompt to the name window",
         [&](Platform& p) {
             if (!isWindowOpen(WindowId::A16_PLAYER_NAME) || !shell::takesInput(A16::dialog())) {
                 road.step(p);
                 return false;
             }
             offered = A16::nameBox()->getText();
             listUnderName = isWindowOpen(WindowId::A9_PLAYER_LIST);
             return true;
         }},
        {"a save while the disk is full: no player made, nothing changed, nothing lost",
         [&](Platform&) {
             zest::setAtomicWriteFault(true);
             savedWhole = frontend::saveTheGame();
             zest::setAtomicWriteFault(false);
             shell::markSaveFailureTold();
             return true;
         }},
        {"the name typed",
         [&](Platform& p) {
             if (typed == 1) afterFirstKey = A16::nameBox()->getText();
             if (typed == kName.size()) return true;
             const char c = kName[typed++];
             p.injectEvent({zest::platform::kEventKeyDown, 0, static_cast<std::uint16_t>(c)});
             return false;
         }},
        {"Enter",
         [&](Platform& p) {
             p.injectEvent({zest::platform::kEventKeyDown, 13, 13});
             return true;
         }},
        {"the menu greets the player",
         [&](Platform&) {
             if (!game_run_testing::FrontRoad::menuReady()) return false;
             greeting = zest::toNarrow(frontend::A2_MAIN_MENU::playerLine()->getWideText());
             return true;
         }},
    };
    EXPECT_TRUE(runScript(data, script, 3000));
    EXPECT_TRUE(listUnderName);
    // Leaving there would have ended the game without a question.
    EXPECT_TRUE(savedWhole);
    EXPECT_EQ(offered, "Player");
    EXPECT_EQ(afterFirstKey, "A");
    EXPECT_EQ(greeting, "Welcome, " + kName + "!\nClick to change");
    EXPECT_FALSE(isWindowOpen(WindowId::A9_PLAYER_LIST));
    EXPECT_FALSE(isWindowOpen(WindowId::A16_PLAYER_NAME));

    zest::setUserFolder(home.file(kUserDir));
    setDefaultPlayerList();
    readPlayerList();
    EXPECT_EQ(playerList().name[0], kName);
    EXPECT_EQ(playerList().active_num, 0);
    zest::setUserFolder("");
}

}  // namespace
}  // namespace shell
