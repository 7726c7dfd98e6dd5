/*
 * Drives the delete question over the player list by clicks and checks who is selected and loaded
 * afterwards. Each test makes its players, opens the list from the menu, asks for a delete and
 * answers it. A yes changes the list in memory at once, and leaving the list by cancel then goes
 * back to the player of before if he still exists, or else loads the first one left.
 */
#include "frontend/a17_player_delete.h"

#include <fstream>

#include "players_fixture.h"

namespace frontend {
namespace {

using namespace testing_front;
using W = shell::WindowId;

using PlayerDeleteTest = PlayersTest;

TEST_F(PlayerDeleteTest, DeletingTheSelectedPlayerSelectsTheFirstLiveOne) {
    makePlayers({kAnn, kBob, kCid}, 2);
    openListFromMenu();
    click(kSlotX, slotY(1));
    click(kListButtonsX, kDeleteY);
    ASSERT_TRUE(open(W::A17_PLAYER_DELETE));
    EXPECT_TRUE(shell::isCovered(W::A9_PLAYER_LIST));
    click(kYesX, kDeleteButtonsY);
    EXPECT_FALSE(open(W::A17_PLAYER_DELETE));
    EXPECT_FALSE(shell::isCovered(W::A9_PLAYER_LIST));
    EXPECT_TRUE(shell::isModalDialogOpen());  // the list is still open
    EXPECT_EQ(shell::playerList().active_num, 0);
    // Cid moves up from slot 2 to slot 1 and the slots behind him read empty. The array holds six
    // texts, so kPlayerSlots must not exceed six.
    const char* const want[] = {"Ann", "Cid", "", "", "", ""};
    for (int k = 0; k < shell::kPlayerSlots; ++k) EXPECT_EQ(slotText(k), want[k]) << k;
    EXPECT_EQ(A9_PLAYER_LIST::light()->getLocal().y, slotY(0));
    // The deleted player's file stays; the list file is written when the
    // list closes.
    EXPECT_TRUE(std::ifstream(userDir.file("profile_1.lua")).good());
    EXPECT_EQ(userFile("profile_list.lua"), "");
    // Cid was the player of before, now in slot 1: cancel takes him back.
    click(kListButtonsX, kCancelY);
    EXPECT_EQ(shell::playerList().active_num, 1);
    EXPECT_EQ(shell::playerProfile().uin, kCid.uin);
    EXPECT_EQ(cityResets, 0);
    EXPECT_EQ(userFile("profile_list.lua").find("Bob"), std::string::npos);
}

TEST_F(PlayerDeleteTest, DeletingThePlayerOfBeforeAndCancellingLoadsTheFirstLiveOne) {
    makePlayers({kAnn, kBob}, 1);
    openListFromMenu();
    click(kListButtonsX, kDeleteY);
    click(kYesX, kDeleteButtonsY);
    click(kListButtonsX, kCancelY);
    EXPECT_FALSE(open(W::A9_PLAYER_LIST));
    EXPECT_EQ(shell::playerList().active_num, 0);
    EXPECT_EQ(shell::playerProfile().uin, kAnn.uin);
    // Ann is another player than the one loaded before, so the city is reset once and her own
    // volume reaches sound group 0.
    EXPECT_EQ(cityResets, 1);
    EXPECT_EQ(groupVolume(0), kAnn.soundVolume);
}

TEST_F(PlayerDeleteTest, NoAndEscapeOnTheDeleteQuestionKeepThePlayer) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "No");
        makePlayers({kAnn, kBob}, 1);
        openListFromMenu();
        click(kListButtonsX, kDeleteY);
        ASSERT_TRUE(open(W::A17_PLAYER_DELETE));
        if (byEscape)
            pressEscape();
        else
            click(kNoX, kDeleteButtonsY);
        EXPECT_FALSE(open(W::A17_PLAYER_DELETE));
        EXPECT_TRUE(open(W::A9_PLAYER_LIST));
        EXPECT_FALSE(A9_PLAYER_LIST::dialog().closing);  // Escape reached only the question
        EXPECT_EQ(shell::playerList().active_num, 1);
        EXPECT_EQ(slotText(1), "Bob");
        // Both windows are closed by hand because the second pass opens them again within the same
        // fixture.
        shell::closeWindow(W::A9_PLAYER_LIST);
        shell::closeWindow(W::A2_MAIN_MENU);
    }
}

TEST_F(PlayerDeleteTest, DeletingTheLastPlayerLeavesTheListAskingForAName) {
    makePlayers({kAnn}, 0);
    openListFromMenu();
    click(kListButtonsX, kDeleteY);
    click(kYesX, kDeleteButtonsY);
    // With nobody left the selection is -1, and ok cannot close the list: it opens the name window
    // in its add mode instead.
    EXPECT_EQ(shell::playerList().active_num, -1);
    click(kListButtonsX, kOkY);
    EXPECT_TRUE(open(W::A9_PLAYER_LIST));
    EXPECT_TRUE(open(W::A16_PLAYER_NAME));
    EXPECT_EQ(A16_PLAYER_NAME::mode(), A16_PLAYER_NAME::kAdd);
}

}  // namespace
}  // namespace frontend
