/*
 * Drives the name window through real clicks and typed characters and checks what ends up in the
 * player list, in the box and on disk. A test starts from a list with chosen players, opens the
 * window as an add or a rename form, puts a name in the box and accepts or cancels it. Accepting
 * is where names are trimmed, cut and compared, so the refusal tests look at the list afterwards
 * and not at the box. Work that runs on after the answer, such as the player list closing, needs
 * settle() before its results can be read.
 */
#include "frontend/a16_player_name.h"

#include <filesystem>
#include <string>

#include "players_fixture.h"
#include "support/run_headless.h"

namespace frontend {
namespace {

using namespace testing_front;
using W = shell::WindowId;

class PlayerNameTest : public PlayersTest {
protected:
    // The list over the menu with Ann (selected) and Bob; the name window
    // opened in `mode` and live.
    void openName(int mode, const std::vector<TestPlayer>& players = {kAnn, kBob}) {
        // The 0 selects the first player, which is why a rename form aims at Ann. The ASSERT below
        // returns from this helper only, so a test goes on even if the window did not open.
        makePlayers(players, 0);
        openListFromMenu();
        click(kListButtonsX, mode == A16_PLAYER_NAME::kAdd ? kAddY : kRenameY);
        ASSERT_TRUE(open(W::A16_PLAYER_NAME));
    }
    // One frame in which `chr` is typed.
    void type(char16_t chr) {
        // The event is queued first so that the one frame run by the next two calls finds it.
        platform->events.push_back({zest::platform::kEventKeyDown, 0, chr});
        keys({});
        passes();
    }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(userDir.file(name));
    }
};

TEST_F(PlayerNameTest, TheAddFormOffersTheDefaultNameAndTheRenameFormTheCurrentOne) {
    openName(A16_PLAYER_NAME::kAdd);
    // An add form aims at the first index behind the listed players, 2 after Ann and Bob, while a
    // rename form aims at the selected one.
    EXPECT_EQ(A16_PLAYER_NAME::target(), 2);
    EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "Player");
    EXPECT_GT(draws["a16_add_win"], 0);
    click(kNameCancelX, kNameButtonsY);
    click(kListButtonsX, kRenameY);
    EXPECT_EQ(A16_PLAYER_NAME::mode(), A16_PLAYER_NAME::kRename);
    EXPECT_EQ(A16_PLAYER_NAME::target(), 0);
    EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "Ann");
    EXPECT_GT(draws["a16_rename_win"], 0);
}

TEST_F(PlayerNameTest, TheFirstKeyClearsTheDefaultNameAndNoLaterOneDoes) {
    struct Case {
        const char* what;
        char16_t first;
        bool cleared;
    };
    // U+010D's low byte is the code of Enter.
    const Case cases[] = {{"a letter", u'Q', true},
                          {"Backspace", 8, true},
                          {"a letter whose low byte is 13", u'\u010d', true},
                          {"Enter", 13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openName(A16_PLAYER_NAME::kAdd);
        if (c.first == 13) {
            // Enter takes the default name as it stands.
            type(13);
            settle();
            EXPECT_EQ(shell::playerList().name[2], "Player");
        } else {
            // The box is expected to stay empty even after a letter, so the text alone shows
            // whether the clearing took place. "Player" is then put back by hand: if a second key
            // cleared again, the last check would find an empty box.
            type(c.first);
            EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "");
            A16_PLAYER_NAME::nameBox()->setText("Player");
            type(u'Q');
            EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "Player");
        }
        // One fixture object serves the whole loop, so each case rebuilds it to begin with the
        // same two players and no files of the case before. The last SetUp() leaves something for
        // the framework's own TearDown().
        TearDown();
        testing_support::freshStart();
        SetUp();
    }
}

// A player types faster than the menus' frames: "Mary Ann" typed within one
// frame, its space included, is the name stored. The box's font maps the
// space to its blank glyph 0, as the fonts of old did: a space it advances
// over is a letter too.
TEST_F(PlayerNameTest, ANameTypedWithinOneFrameIsStoredWholeWithItsSpace) {
    // The map covers just the letters of "Mary Ann" and the space. Glyph 0 has width 6, so the
    // space moves the pen although it is blank.
    useTexts(
        "FONTS = FONTS or {}\n"
        "FONTS.a16_test_font = { num_symbols = 2, fw = 8, fh = 20, dh = 0, w = { 6, 8 }, "
        "k = { 0, 0 }, char_map = { [32] = 0, [77] = 1, [97] = 1, [114] = 1, [121] = 1, "
        "[65] = 1, [110] = 1 } }\n"
        "NODES.a16_test_text = { type = 4, font = 'a16_test_font', text = '' }\n"
        "GUI.a16_name.text = { 'a16_test_text', { x = 0, y = 0, hscale = 1, vscale = 1, "
        "color = { 255, 255, 255, 255 } } }");
    openName(A16_PLAYER_NAME::kAdd);
    // type() would spend a frame on each character, so the eight events are queued together here.
    // The first one also has to clear the default name without losing the seven behind it.
    for (char16_t c : std::u16string(u"Mary Ann"))
        platform->events.push_back({zest::platform::kEventKeyDown, 0, c});
    keys({});
    passes();
    EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "Mary Ann");
    type(13);
    settle();
    EXPECT_EQ(shell::playerList().name[2], "Mary Ann");
}

TEST_F(PlayerNameTest, AcceptanceOfANewName) {
    const std::string cut(shell::kMaxPlayerName, 'x');
    struct Case {
        const char* what;
        int mode;
        std::string typed;
        bool cancel;
        // Indexed by the form's target: 2 for an add, 0 for a rename.
        std::string stored;  // in the target slot afterwards; "" when nothing changes
    };
    const Case cases[] = {
        {"another live player's name", A16_PLAYER_NAME::kAdd, "Bob", false, ""},
        {"another player's name on rename", A16_PLAYER_NAME::kRename, "Bob", false, ""},
        {"empty", A16_PLAYER_NAME::kAdd, "", false, ""},
        {"spaces only", A16_PLAYER_NAME::kRename, "   ", false, ""},
        {"cancelled", A16_PLAYER_NAME::kAdd, "Cid", true, ""},
        {"cancelled rename", A16_PLAYER_NAME::kRename, "Cid", true, ""},
        {"a new name", A16_PLAYER_NAME::kAdd, "Cid", false, "Cid"},
        {"another case is another name", A16_PLAYER_NAME::kRename, "bob", false, "bob"},
        {"one's own name on rename", A16_PLAYER_NAME::kRename, "Ann", false, "Ann"},
        // A Space meant for the loading screen's prompt that landed here.
        {"spaces around a name, trimmed", A16_PLAYER_NAME::kAdd, " Ann 3x ", false, "Ann 3x"},
        {"another player's name with spaces around it", A16_PLAYER_NAME::kAdd, "  Bob ", false, ""},
        {"over 199 bytes, cut", A16_PLAYER_NAME::kAdd, cut + "yz", false, cut},
        {"cut before a two-byte letter", A16_PLAYER_NAME::kAdd,
         std::string(shell::kMaxPlayerName - 1, 'x') + "\xc3\xa9", false,
         std::string(shell::kMaxPlayerName - 1, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openName(c.mode);
        const int target = A16_PLAYER_NAME::target();
        // A copy, since playerList() hands out the live list that the click may change.
        const shell::PlayerList before = shell::playerList();
        A16_PLAYER_NAME::nameBox()->setText(c.typed);
        click(c.cancel ? kNameCancelX : kNameOkX, kNameButtonsY);
        // A refused name closes the window just as an accepted or cancelled one does.
        EXPECT_FALSE(open(W::A16_PLAYER_NAME));
        if (c.stored.empty()) {
            EXPECT_EQ(shell::playerList().name, before.name);
            EXPECT_EQ(shell::playerList().is_live, before.is_live);
            EXPECT_EQ(shell::playerList().active_num, before.active_num);
            EXPECT_EQ(shell::playerList().next_uin, before.next_uin);
            EXPECT_FALSE(exists("profile_2.lua"));
            EXPECT_TRUE(open(W::A9_PLAYER_LIST));  // the list stays
        } else {
            EXPECT_EQ(shell::playerList().name[target], c.stored);
            EXPECT_EQ(slotText(target), c.stored);
        }
        TearDown();
        testing_support::freshStart();
        SetUp();
    }
}

TEST_F(PlayerNameTest, ANameEqualToAnotherPlayersAfterTheCutIsRefused) {
    const std::string cut(shell::kMaxPlayerName, 'x');
    openName(A16_PLAYER_NAME::kAdd, {kAnn, {cut, 1, 2}});
    // The typed name is four bytes longer than the stored one and differs from it until it is cut.
    // Comparing before the cut would let two players end up with the same name.
    A16_PLAYER_NAME::nameBox()->setText(cut + "tail");
    click(kNameOkX, kNameButtonsY);
    EXPECT_FALSE(shell::playerList().is_live[2]);
    EXPECT_FALSE(exists("profile_2.lua"));
}

TEST_F(PlayerNameTest, ANewPlayerTakesTheLowestFreeFileAndANewUinAndTheListCloses) {
    // Files 0, 1 and 3 are taken, so the new player gets file 2 although the list index is 3. The
    // two numbers are separate: the index follows the list, the file fills the gap.
    openName(A16_PLAYER_NAME::kAdd, {kAnn, {"Bob", 1, 2}, {"Dan", 3, 9998}});
    shell::playerList().next_uin = 9999;
    A16_PLAYER_NAME::nameBox()->setText("Cid");
    click(kNameOkX, kNameButtonsY);
    settle();
    EXPECT_EQ(shell::playerList().name[3], "Cid");
    EXPECT_EQ(shell::playerList().slot[3], 2);
    EXPECT_EQ(shell::playerList().active_num, 3);
    // The new player receives 9999 and the counter wraps to 0 instead of reaching 10000.
    EXPECT_EQ(shell::playerList().next_uin, 0);
    EXPECT_TRUE(exists("profile_2.lua"));
    // Read back from its file as the list closed.
    EXPECT_EQ(shell::playerProfile().uin, 9999);
    EXPECT_FALSE(open(W::A9_PLAYER_LIST));
    EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Hello Cid");
    EXPECT_EQ(cityResets, 1);
}

TEST_F(PlayerNameTest, ARenameKeepsTheListOpenAndTheProfileFile) {
    openName(A16_PLAYER_NAME::kRename);
    A16_PLAYER_NAME::nameBox()->setText("Anna");
    type(13);
    settle();
    EXPECT_FALSE(open(W::A16_PLAYER_NAME));
    EXPECT_TRUE(open(W::A9_PLAYER_LIST));
    EXPECT_FALSE(shell::isCovered(W::A9_PLAYER_LIST));
    EXPECT_EQ(shell::playerList().name[0], "Anna");
    EXPECT_EQ(shell::playerList().slot[0], 0);
    EXPECT_EQ(slotText(0), "Anna");
    EXPECT_FALSE(exists("profile_list.lua"));  // written when the list closes
}

TEST_F(PlayerNameTest, ASecondAnswerWhileClosingChangesNothing) {
    openName(A16_PLAYER_NAME::kAdd);
    A16_PLAYER_NAME::nameBox()->setText("Cid");
    // False accepts the name and true cancels. Once the first answer is in, a second accept must
    // not add Dan at index 3, and a late cancel must not take Cid back.
    A16_PLAYER_NAME::close(false);
    A16_PLAYER_NAME::nameBox()->setText("Dan");
    A16_PLAYER_NAME::close(false);
    A16_PLAYER_NAME::close(true);
    settle();
    EXPECT_EQ(shell::playerList().name[2], "Cid");
    EXPECT_FALSE(shell::playerList().is_live[3]);
}

TEST_F(PlayerNameTest, AMissingDefaultNameTableGivesAnEmptyName) {
    // The default name comes from this text table; without it the form still opens, with nothing
    // in the box.
    useTexts("texts.a16_player_add = nil");
    openName(A16_PLAYER_NAME::kAdd);
    EXPECT_EQ(A16_PLAYER_NAME::nameBox()->getText(), "");
}

}  // namespace
}  // namespace frontend
