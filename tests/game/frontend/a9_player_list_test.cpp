/*
 * Drives the player list by clicks and Escape over the main menu and checks what each way out
 * leaves in memory, in the user folder and on the menu. Choosing a slot only moves the active
 * number and the light; ok then loads that player's profile and applies it, while cancel returns
 * to the player active at the opening. The name window lies over the list and holds it, as the
 * list holds the menu and the city map. Without a player the list cannot be left, and the name
 * window comes back. Tests set up their players before opening the list, and wait for windows to
 * settle before clicking in them.
 */
#include "frontend/a9_player_list.h"

#include "players_fixture.h"
#include "shell/transitions.h"
#include "z_config.h"

namespace frontend {
namespace {

using namespace testing_front;
using W = shell::WindowId;

using PlayerListTest = PlayersTest;

// Nothing is clicked here: opening the menu without a player opens the list, and the list opens
// the name window in turn. Target 0 is the first slot, where the new player will go.
TEST_F(PlayerListTest, WithoutAPlayerTheNameWindowOpensOverTheListWithTheDefaultName) {
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    EXPECT_TRUE(open(W::A9_PLAYER_LIST));
    ASSERT_TRUE(open(W::A16_PLAYER_NAME));
    EXPECT_EQ(A16_PLAYER_NAME::mode(), A16_PLAYER_NAME::kAdd);
    EXPECT_EQ(A16_PLAYER_NAME::target(), 0);
    EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "Player");
    EXPECT_TRUE(shell::isCovered(W::A9_PLAYER_LIST));
    EXPECT_TRUE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_TRUE(shell::isModalDialogOpen());
    // The name window opened over the list: it darkens all the same.
    settle();
    // The counter runs on from earlier draws, so only the difference counts: two more shadows, one
    // for the list and one for the name window.
    const int shadows = draws["windows_shadow"];
    passes();
    EXPECT_EQ(draws["windows_shadow"], shadows + 2);
}

TEST_F(PlayerListTest, WithoutAPlayerEveryWayOutOfTheListAsksForANameAgain) {
    // The second value is the button's y; 0 stands for no button and sends the round to the Escape
    // branch.
    const std::pair<const char*, float> ways[] = {
        {"ok", kOkY}, {"cancel", kCancelY}, {"Escape", 0}};
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    settle();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        // Each round begins with the name window open, first from the menu's opening and later
        // because the round before brought it back. It is cancelled to get at the list beneath.
        click(kNameCancelX, kNameButtonsY);
        ASSERT_FALSE(open(W::A16_PLAYER_NAME));
        EXPECT_FALSE(shell::isCovered(W::A9_PLAYER_LIST));
        // An active number of -1 means that no player is chosen.
        EXPECT_EQ(shell::playerList().active_num, -1);
        if (way.second > 0)
            click(kListButtonsX, way.second);
        else
            pressEscape();
        EXPECT_TRUE(open(W::A9_PLAYER_LIST));
        EXPECT_FALSE(A9_PLAYER_LIST::dialog().closing);
        EXPECT_TRUE(open(W::A16_PLAYER_NAME));
        EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "Player");
    }
}

// One ok has to close two windows: the name window makes the player, and the list then has nothing
// left to ask.
TEST_F(PlayerListTest, AnAddedFirstPlayerClosesBothWindowsAndTheMenuGreetsIt) {
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    settle();
    A16_PLAYER_NAME::nameBox()->setText("Ann");
    click(kNameOkX, kNameButtonsY);
    settle();
    EXPECT_FALSE(open(W::A16_PLAYER_NAME));
    EXPECT_FALSE(open(W::A9_PLAYER_LIST));
    EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Hello Ann");
    EXPECT_EQ(panelFx(), "a2_show_main");
    EXPECT_EQ(cityResets, 1);
    // Both files must exist already at this point: the list with the name, and the profile of slot
    // 0.
    EXPECT_NE(userFile("profile_list.lua").find("\"Ann\""), std::string::npos);
    EXPECT_TRUE(std::ifstream(userDir.file("profile_0.lua")).good());
}

TEST_F(PlayerListTest, OpeningWritesTheActiveProfileFirst) {
    makePlayers({kAnn}, 0);
    // This gold is only in memory. It is wiped after the opening and read back from disk, so 777
    // can return only if the opening wrote the profile.
    shell::playerProfile().gold = 777;
    openListFromMenu();
    shell::playerProfile().gold = 0;
    shell::readProfile();
    EXPECT_EQ(shell::playerProfile().gold, 777);
}

TEST_F(PlayerListTest, SlotsShowTheNamesAndTheLightSitsOnTheSelectedOne) {
    makePlayers({kAnn, kBob}, 1);
    openListFromMenu();
    const char* const want[] = {"Ann", "Bob", "", "", "", ""};
    for (int k = 0; k < shell::kPlayerSlots; ++k) EXPECT_EQ(slotText(k), want[k]) << k;
    EXPECT_EQ(A9_PLAYER_LIST::light()->getLocal().y, slotY(1));
    // The light draws over the slots: it is the window's last child.
    const zest::NodePtr& win = A9_PLAYER_LIST::dialog().window;
    EXPECT_EQ(win->getChild(win->getChildCount() - 1), A9_PLAYER_LIST::light());
    // The number is changed behind the window's back, so the slots have to be filled again by
    // hand. Without a selection the light is not hidden but moved far off the screen.
    shell::playerList().active_num = -1;
    A9_PLAYER_LIST::fillSlots();
    EXPECT_EQ(A9_PLAYER_LIST::light()->getLocal().x, -5000);
    EXPECT_EQ(A9_PLAYER_LIST::light()->getLocal().y, -5000);
}

TEST_F(PlayerListTest, OnlyLiveSlotsOtherThanTheSelectedOneTakeClicks) {
    makePlayers({kAnn, kBob}, 0);
    openListFromMenu();
    struct Case {
        int slot;
        int selected;  // afterwards
    };
    // Starting from slot 0: a click on empty slot 3 changes nothing, nor does one on 0 itself; 1
    // is taken, 1 again changes nothing, and 0 is taken back.
    const Case cases[] = {{3, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        click(kSlotX, slotY(c.slot));
        EXPECT_EQ(shell::playerList().active_num, c.selected);
        EXPECT_EQ(A9_PLAYER_LIST::light()->getLocal().y, slotY(c.selected));
    }
    // Choosing loads nothing yet.
    EXPECT_EQ(shell::playerProfile().uin, kAnn.uin);
}

TEST_F(PlayerListTest, CancelAfterChoosingAnotherSlotKeepsThePlayerOfBeforeAndLeavesTheCityAlone) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "cancel");
        makePlayers({kAnn, kBob}, 0);
        // Cleared after the players are made, so that only resets caused by the list are counted
        // in each round.
        cityResets = 0;
        // Set straight into the group, past the profile, so the check below tells whether
        // cancelling touched the volumes.
        zest::setSoundGroupVolume(0, 61);
        openListFromMenu();
        click(kSlotX, slotY(1));
        ASSERT_EQ(shell::playerList().active_num, 1);
        if (byEscape)
            pressEscape();
        else
            click(kListButtonsX, kCancelY);
        EXPECT_FALSE(open(W::A9_PLAYER_LIST));
        EXPECT_EQ(shell::playerList().active_num, 0);
        EXPECT_EQ(shell::playerProfile().uin, kAnn.uin);
        EXPECT_EQ(cityResets, 0);
        EXPECT_EQ(groupVolume(0), 61);
        EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Hello Ann");
        EXPECT_EQ(panelFx(), "a2_show_main");
        // The file must name the old player as well, or the abandoned choice would come back at
        // the next loading.
        EXPECT_NE(userFile("profile_list.lua").find("active_num = 0;"), std::string::npos);
        // The menu is closed by hand so that the second round opens it afresh with its own
        // players.
        shell::closeWindow(W::A2_MAIN_MENU);
    }
}

TEST_F(PlayerListTest, OkOnAnotherPlayerAppliesItsCursorAndVolumesAndResetsTheCityOnce) {
    makePlayers({kAnn, kBob}, 0);
    // Starts as the opposite of what Bob's profile asks for, so the true found below can only come
    // from applying it.
    zest::engineConfig().customCursor = false;
    openListFromMenu();
    click(kSlotX, slotY(1));
    click(kListButtonsX, kOkY);
    EXPECT_FALSE(open(W::A9_PLAYER_LIST));
    EXPECT_EQ(shell::playerProfile().uin, kBob.uin);
    EXPECT_EQ(groupVolume(0), kBob.soundVolume);
    EXPECT_EQ(groupVolume(1), kBob.musicVolume);
    EXPECT_TRUE(zest::engineConfig().customCursor);  // Bob keeps the game's cursor
    EXPECT_EQ(cityResets, 1);
    EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Hello Bob");
    EXPECT_NE(userFile("profile_list.lua").find("active_num = 1;"), std::string::npos);
    EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_FALSE(shell::isModalDialogOpen());
    // The engine's settings are shared by the whole program, so the flag is put back for the tests
    // that follow.
    zest::engineConfig().customCursor = false;
}

// What counts is the player at the moment of ok against the one at the opening. Slot 1 was chosen
// on the way, but the choice ended at 0 again, so nothing is applied.
TEST_F(PlayerListTest, OkOnThePlayerOfBeforeLeavesTheCityAndTheOptionsAlone) {
    makePlayers({kAnn, kBob}, 0);
    zest::setSoundGroupVolume(0, 61);
    openListFromMenu();
    click(kSlotX, slotY(1));
    click(kSlotX, slotY(0));
    click(kListButtonsX, kOkY);
    EXPECT_FALSE(open(W::A9_PLAYER_LIST));
    EXPECT_EQ(cityResets, 0);
    EXPECT_EQ(groupVolume(0), 61);
}

TEST_F(PlayerListTest, ThePlayHighlightShowsExactlyWhenThePlayerHasNoGameInProgress) {
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "a game in progress" : "none");
        TestPlayer bob = kBob;
        bob.playing = playing;
        makePlayers({kAnn, bob}, 0);
        openListFromMenu();
        // The highlight is first set to the wrong state, shown with a game in progress and hidden
        // without one, so that ok has to change it in both rounds.
        A2_MAIN_MENU::highlightHolder()->getChild(0)->setVisible(playing);
        click(kSlotX, slotY(1));
        click(kListButtonsX, kOkY);
        EXPECT_EQ(A2_MAIN_MENU::highlightHolder()->getChild(0)->isVisible(), !playing);
        shell::closeWindow(W::A2_MAIN_MENU);
    }
}

TEST_F(PlayerListTest, OpenedFromPlayTheWayGoesOnToTheDifficultyWithoutThePanels) {
    makePlayers({kAnn}, 0);
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    // The menu was opened while Ann existed, so it did not ask for a player itself. Emptying the
    // list only now leaves it to onPlay to find nobody and open the list.
    shell::setDefaultPlayerList();  // no player any more
    A2_MAIN_MENU::onPlay();
    ASSERT_TRUE(open(W::A9_PLAYER_LIST));
    EXPECT_TRUE(A9_PLAYER_LIST::fromPlay());
    settle();
    // The offered name is accepted untouched, which is why slot 0 is called "Player" below.
    click(kNameOkX, kNameButtonsY);
    settle();
    EXPECT_FALSE(open(W::A9_PLAYER_LIST));
    EXPECT_EQ(shell::playerList().name[0], "Player");
    EXPECT_TRUE(open(W::A20_DIFFICULTY));
    EXPECT_EQ(panelFx(), "a2_hide_main");  // the panels stay out
}

TEST_F(PlayerListTest, AddDoesNothingWhenAllSixSlotsAreLive) {
    makePlayers({kAnn, kBob, {"C", 2, 3}, {"D", 3, 4}, {"E", 4, 5}, {"F", 5, 6}}, 0);
    openListFromMenu();
    click(kListButtonsX, kAddY);
    EXPECT_FALSE(open(W::A16_PLAYER_NAME));
    EXPECT_FALSE(shell::isCovered(W::A9_PLAYER_LIST));
    // Rename still opens the name window from the same column of buttons, so it was the full list
    // that stopped the add and not a click that missed.
    click(kListButtonsX, kRenameY);
    EXPECT_TRUE(open(W::A16_PLAYER_NAME));
    EXPECT_EQ(A16_PLAYER_NAME::mode(), A16_PLAYER_NAME::kRename);
}

TEST_F(PlayerListTest, TheListTakesNoInputWhileAChildWindowIsOpen) {
    makePlayers({kAnn, kBob}, 0);
    openListFromMenu();
    click(kListButtonsX, kRenameY);
    ASSERT_TRUE(open(W::A16_PLAYER_NAME));
    // Slot 1 is live and not selected, so this click would move the active number to 1 if the list
    // still listened.
    click(kSlotX, slotY(1));
    pressEscape();  // closes only the name window
    EXPECT_EQ(shell::playerList().active_num, 0);
    EXPECT_TRUE(open(W::A9_PLAYER_LIST));
    EXPECT_FALSE(A9_PLAYER_LIST::dialog().closing);
}

// A list edited by hand with names typing never makes (blank ones, and one
// equal to another player's once cleaned): every player shows under a name
// of its own, choosing each brings that player's own game, and the list goes
// back to disk with those names.
TEST_F(PlayerListTest, HandEditedNamesShowApartAndEachBringsItsOwnGame) {
    makePlayers({{"Bob", 0, 11}, {"Bob", 1, 12}, {"x", 2, 13}, {"y", 3, 14}}, 0);
    // Written after makePlayers, so it replaces the list but leaves the four profiles with uins 11
    // to 14 for the slots to load.
    userDir.write("profile_list.lua",
                  "next_uin = 15;\nactive_num = 0;\nis_live = { 1,1,1,1,0,0 };\n"
                  "name = { \"Bob\",\" Bob\\t\",\"\\t\\n\\r\",\"   \",\"\",\"\" };\n"
                  "slot = { 0,1,2,3,4,5 };");
    ASSERT_TRUE(shell::loadProfiles());
    openListFromMenu();
    // " Bob\t" loses its blanks and becomes a second "Bob", so it gets a number; the two names
    // made of blanks only fall back to "Player" with a number. The numbers 2, 3 and 4 match the
    // slots counted from one. Slots that are not live stay empty.
    const std::string want[] = {"Bob", "Bob 2", "Player 3", "Player 4", "", ""};
    for (int k = 0; k < shell::kPlayerSlots; ++k) EXPECT_EQ(slotText(k), want[k]) << k;
    const int uins[] = {11, 12, 13, 14};
    // Slot 0 is active at the start, so it comes last: that way every click picks a player other
    // than the current one and ok has a profile to load.
    for (int k : {1, 2, 3, 0}) {
        SCOPED_TRACE(want[k]);
        click(kSlotX, slotY(k));
        click(kListButtonsX, kOkY);
        ASSERT_FALSE(open(W::A9_PLAYER_LIST));
        EXPECT_EQ(shell::playerProfile().uin, uins[k]);
        EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Hello " + want[k]);
        // Opens the list again for the next round, from the menu's player button.
        A2_MAIN_MENU::onPlayer();
        settle();
    }
    EXPECT_NE(userFile("profile_list.lua")
                  .find("name = { \"Bob\",\"Bob 2\",\"Player 3\",\"Player 4\",\"\",\"\" };"),
              std::string::npos);
}

TEST_F(PlayerListTest, TheCityBehindTakesNoClicksWhileTheListIsOpen) {
    makePlayers({kAnn}, 0);
    // Input is switched on explicitly, so that the false below is the list's doing and the true at
    // the end is a state given back.
    city::M_MAP::enableInput();
    openListFromMenu();
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    click(kListButtonsX, kOkY);
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
}

}  // namespace
}  // namespace frontend
