#include "shell/player_list.h"

#include <string>
#include <vector>

#include "save_files_fixture.h"
#include "z_unicode.h"

namespace shell_test {
namespace {

using namespace shell;

class OptionsFileTest : public SaveFilesTest {};
class PlayerListFileTest : public SaveFilesTest {
protected:
    void SetUp() override {
        SaveFilesTest::SetUp();
        // The name window's default name, which the game reads from its
        // front end's content.
        configure("texts.a16_player_add = { player_default = 'Player' }");
    }
    // The list written back as held reads back the same names, without a
    // word.
    void expectNamesReadBackAsHeld() {
        const std::array<std::string, kPlayerSlots> held = playerList().name;
        writePlayerList();
        setDefaultPlayerList();
        platform->logLines.clear();
        readPlayerList();
        EXPECT_EQ(playerList().name, held);
        EXPECT_FALSE(platform->logged("read other than as written"));
    }
};

TEST_F(OptionsFileTest, WritesTheExactTextAndReadsItBack) {
    gameOptions().soundVolume = 30;
    gameOptions().musicVolume = 70;
    gameOptions().mouseSensitivity = kMouseSensitivitySteps[8];
    gameOptions().isCursorSystem = false;
    writeOptions();
    EXPECT_EQ(dir.read("options.lua"),
              "mouse_sen = 9;\nsound_volume = 30;\nmusic_volume = 70;\ngame_mode = "
              "0;\nis_cursor_system = false;\n");

    setDefaultOptions();
    readOptions();
    EXPECT_EQ(gameOptions().soundVolume, 30);
    EXPECT_EQ(gameOptions().musicVolume, 70);
    EXPECT_EQ(gameOptions().mouseSensitivity, kMouseSensitivitySteps[8]);
    EXPECT_FALSE(gameOptions().isCursorSystem);
}

// A number the options cannot have is not taken (the one the game has stays);
// a value of another kind reads as a number (a text as the number it spells,
// a fraction as its whole part, anything else as 0) or as a flag. The file is
// named once in the log with every value not read as it wrote it.
TEST_F(OptionsFileTest, ValuesOutOfRangeAreIgnoredAndLoggedOnce) {
    struct Case {
        const char* file;
        int sound, music, mode;
        float sensitivity;
        bool cursor;
        std::vector<const char*> logged;
    };
    // Every key is present, as in the files the game writes; an absent
    // number reads as 0 and would be taken.
    const Case cases[] = {
        {"mouse_sen = 6; sound_volume = 20; music_volume = 30; game_mode = 0; is_cursor_system = "
         "true;",
         20,
         30,
         0,
         2.0f,
         true,
         {}},
        {"mouse_sen = 1; sound_volume = 150; music_volume = 100; game_mode = 0; is_cursor_system = "
         "false;",
         50,
         100,
         0,
         0.6f,
         false,
         {"sound_volume (0..100) 150 read as 50"}},
        {"mouse_sen = 11; sound_volume = -1; music_volume = 0; game_mode = 0; is_cursor_system = "
         "false;",
         50,
         0,
         0,
         2.0f,
         false,
         {"mouse_sen (1..10) 11 read as 6", "sound_volume (0..100) -1 read as 50"}},
        {"mouse_sen = 0; sound_volume = 100; music_volume = 101; game_mode = 1; is_cursor_system = "
         "1;",
         100,
         50,
         7,
         2.0f,
         true,
         {"mouse_sen (1..10) 0 read as 6", "music_volume (0..100) 101 read as 50",
          "game_mode (0..0) 1 read as 7"}},
        {"mouse_sen = 10; sound_volume = 0; music_volume = 50; game_mode = 0; is_cursor_system = "
         "0;",
         0,
         50,
         0,
         3.2f,
         false,
         {}},
        {"mouse_sen = 0/0; sound_volume = 'loud'; music_volume = {}; game_mode = 0; "
         "is_cursor_system = 0;",
         0,
         0,
         0,
         2.0f,
         false,
         {"mouse_sen (1..10) nan read as 6", "sound_volume \"loud\" read as 0",
          "music_volume a table read as 0"}},
        {"mouse_sen = '7'; sound_volume = 20.9; music_volume = ' 30 '; game_mode = '0'; "
         "is_cursor_system = '1';",
         20,
         30,
         0,
         2.3f,
         true,
         {"mouse_sen \"7\" read as 7", "sound_volume 20.9 read as 20",
          "music_volume \" 30 \" read as 30", "game_mode \"0\" read as 0",
          "is_cursor_system \"1\" read as true"}},
        {"mouse_sen = '11'; sound_volume = '-1'; music_volume = 100.5; game_mode = 0.5; "
         "is_cursor_system = {};",
         50,
         100,
         0,
         2.0f,
         false,
         {"mouse_sen (1..10) \"11\" read as 6", "sound_volume (0..100) \"-1\" read as 50",
          "music_volume 100.5 read as 100", "game_mode 0.5 read as 0",
          "is_cursor_system a table read as false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        setDefaultOptions();
        gameOptions().gameMode = 7;  // shows whether the file's game mode was taken
        dir.write("options.lua", c.file);
        platform->logLines.clear();
        readOptions();
        EXPECT_EQ(gameOptions().soundVolume, c.sound);
        EXPECT_EQ(gameOptions().musicVolume, c.music);
        EXPECT_EQ(gameOptions().gameMode, c.mode);
        EXPECT_EQ(gameOptions().mouseSensitivity, c.sensitivity);
        EXPECT_EQ(gameOptions().isCursorSystem, c.cursor);
        const std::vector<std::string> warnings =
            platform->loggedLines("read other than as written");
        ASSERT_EQ(warnings.size(), c.logged.empty() ? 0u : 1u);
        for (const char* held : c.logged) {
            EXPECT_NE(warnings[0].find(dir.file("options.lua")), std::string::npos);
            EXPECT_NE(warnings[0].find(held), std::string::npos) << held << " in " << warnings[0];
        }
    }
}

TEST_F(OptionsFileTest, SensitivitySixIsWrittenBackAsSixAndAnUnknownOneAsOne) {
    dir.write("options.lua", "mouse_sen = 6;");
    readOptions();
    writeOptions();
    EXPECT_EQ(dir.read("options.lua").substr(0, 15), "mouse_sen = 6;\n");
    gameOptions().mouseSensitivity = 1.0f;
    writeOptions();
    EXPECT_EQ(dir.read("options.lua").substr(0, 15), "mouse_sen = 1;\n");
}

TEST_F(OptionsFileTest, AMissingFileLeavesTheDefaultsAndABrokenOneIsKeptAside) {
    readOptions();
    EXPECT_EQ(gameOptions().soundVolume, 50);
    EXPECT_FALSE(exists("options.lua.damaged-1"));

    dir.write("options.lua", "sound_volume = 10; music_volume = ");
    readOptions();
    EXPECT_EQ(gameOptions().soundVolume, 50);
    EXPECT_EQ(dir.read("options.lua.damaged-1"), "sound_volume = 10; music_volume = ");
    writeOptions();
    EXPECT_TRUE(exists("options.lua"));
    EXPECT_EQ(dir.read("options.lua.damaged-1"), "sound_volume = 10; music_volume = ");
}

TEST_F(OptionsFileTest, AnEndlessOrGreedyFileIsKeptAsideAndTheDefaultsStay) {
    expectBoundlessFilesKeptAside("options.lua", "sound_volume = 10;", [] {
        readOptions();
        EXPECT_EQ(gameOptions().soundVolume, 50);
    });
}

TEST_F(PlayerListFileTest, WritesTheExactTextWithoutAFinalLineBreakAndReadsItBack) {
    playerList().next_uin = 7;
    playerList().active_num = 1;
    playerList().is_live = {true, true, false, false, false, false};
    playerList().name = {"Ann", "Bob", "", "", "", ""};
    playerList().slot = {0, 2, 2, 3, 4, 5};
    writePlayerList();
    EXPECT_EQ(dir.read("profile_list.lua"),
              "next_uin = 7;\nactive_num = 1;\nis_live = { 1,1,0,0,0,0 };\n"
              "name = { \"Ann\",\"Bob\",\"\",\"\",\"\",\"\" };\nslot = { 0,2,2,3,4,5 };");

    setDefaultPlayerList();
    readPlayerList();
    EXPECT_EQ(playerList().next_uin, 7);
    EXPECT_EQ(playerList().active_num, 1);
    EXPECT_EQ(playerList().is_live, (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(playerList().name, (std::array<std::string, 6>{"Ann", "Bob", "", "", "", ""}));
    EXPECT_EQ(playerList().slot, (std::array<int, 6>{0, 2, 2, 3, 4, 5}));
}

TEST_F(PlayerListFileTest, NamesWithQuotesAndBackslashesSurviveAndRunNoCode) {
    const std::string names[] = {
        "say \"hi\"",         "back\\slash\\",          "]]",
        "]] os.exit(1) --[[", "\"; os.exit(1); x = \"", "a 'b' \\n",
    };
    for (int i = 0; i < 6; ++i) {
        playerList().name[i] = names[i];
        playerList().is_live[i] = true;
    }
    writePlayerList();
    setDefaultPlayerList();
    platform->logLines.clear();
    readPlayerList();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(playerList().name[i], names[i]);
    EXPECT_EQ(playerList().slot[5], 5);
    EXPECT_FALSE(exists("profile_list.lua.damaged-1"));
    EXPECT_FALSE(platform->logged("read other than as written"));
}

// A name is kept as typing could enter it: control characters (line breaks,
// a tab, a zero byte, DEL, C1) are taken out, spaces at the ends trimmed (a
// Space meant for the loading screen's prompt), and a name past the field's
// 199 bytes is cut; each is named in the file's one Warning, and the list is
// written back as held.
TEST_F(PlayerListFileTest, NamesWithControlCharactersOrSpacesAtTheEndsAreHeldAndLoggedOnce) {
    struct Case {
        std::string file;  // as a Lua literal
        std::string held;
    };
    const Case cases[] = {
        {"\"two\\nlines\"", "twolines"},
        {"\"\\tAnn\\r\\n\"", "Ann"},
        {"\" Ann 3x \"", "Ann 3x"},
        {"\"ab\\0cd\\127\"", "abcd"},
        {"\"x\\194\\133y \\195\\164\"", "xy \xc3\xa4"},  // C1 NEL goes, ä stays
        {"\"" + std::string(250, 'n') + "\"", std::string(199, 'n')},
    };
    std::string names = "name = { ";
    for (int i = 0; i < 6; ++i) names += cases[i].file + (i < 5 ? "," : " };");
    dir.write("profile_list.lua", "is_live = { 1,1,1,1,1,1 };\n" + names);
    platform->logLines.clear();
    readPlayerList();
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(playerList().name[i], cases[i].held);
        EXPECT_NE(held[0].find("name[" + std::to_string(i + 1) + "] ("), std::string::npos)
            << held[0];
    }
    EXPECT_NE(held[0].find("name[3] (a text of whole UTF-8 characters, no control characters, no "
                           "spaces at the ends, at most 199 bytes) \" Ann 3x \" read as \"Ann "
                           "3x\""),
              std::string::npos)
        << held[0];
    EXPECT_NE(held[0].find("\"two\\nlines\" read as \"twolines\""), std::string::npos) << held[0];
    expectNamesReadBackAsHeld();
}

// Whether `text` is valid UTF-8 without a control character: what a log line
// and a name read must be.
bool isPrintableUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const zest::Utf8Piece piece = zest::utf8PieceAt(text, at);
        if (!piece.valid || zest::isControlCharacter(piece.character)) return false;
        at += piece.size;
    }
    return true;
}

// A name edited by hand in another encoding, or holding a C1 control, loses
// the bytes that are no printable UTF-8 character (as typing never enters
// them); a name given as a number reads as its text, one given as a table as
// blank. The Warning quotes each as
// the file held it with every such byte escaped, so the log stays valid
// UTF-8, and the list written back reads the same without a word.
TEST_F(PlayerListFileTest, NamesOfBytesThatAreNoPrintableCharacterAreHeldAsValidUtf8) {
    struct Case {
        std::string file;  // as a Lua literal
        std::string held;
        std::string logged;
    };
    const std::string rule =
        " (a text of whole UTF-8 characters, no control characters, no spaces at the ends, at "
        "most 199 bytes) ";
    const std::string live = " (a live player's, neither blank nor another player's) ";
    const Case cases[] = {
        {"'Ann\\194\\133x\\255'", "Annx",
         "name[1]" + rule + "\"Ann\\xc2\\x85x\\xff\" read as \"Annx\""},
        {"'Jos\\233 \\226\\130'", "Jos",
         "name[2]" + rule + "\"Jos\\xe9 \\xe2\\x82\" read as \"Jos\""},
        {"'\\239\\191\\189 \\240\\159\\152\\128'", "\xef\xbf\xbd \xf0\x9f\x98\x80", ""},
        {"'\\194\\159\\192\\175'", "Player 4",
         "name[4]" + live + "\"\\xc2\\x9f\\xc0\\xaf\" read as \"Player 4\""},
        {"5", "5", "name[5]" + rule + "5 read as \"5\""},
        {"{}", "Player 6", "name[6]" + live + "a table read as \"Player 6\""},
    };
    std::string names = "name = { ";
    for (int i = 0; i < 6; ++i) names += cases[i].file + (i < 5 ? "," : " };");
    dir.write("profile_list.lua", "is_live = { 1,1,1,1,1,1 };\n" + names);
    platform->logLines.clear();
    readPlayerList();
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(isPrintableUtf8(held[0])) << held[0];
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(playerList().name[i], cases[i].held);
        EXPECT_TRUE(isPrintableUtf8(playerList().name[i]));
        if (!cases[i].logged.empty()) {
            EXPECT_NE(held[0].find(cases[i].logged), std::string::npos) << held[0];
        }
    }
    EXPECT_EQ(held[0].find("name[3]"), std::string::npos) << held[0];
    expectNamesReadBackAsHeld();
}

TEST_F(PlayerListFileTest, ANameIsCleanedAsTheListKeepsIt) {
    EXPECT_EQ(cleanPlayerName("  Ann 3x  "), "Ann 3x");
    EXPECT_EQ(cleanPlayerName(" "), "");
    EXPECT_EQ(cleanPlayerName("\n\t "), "");
    EXPECT_EQ(cleanPlayerName(std::string("a\0b", 3)), "ab");
    // Cut to the field, and a space the cut leaves at the end goes too.
    EXPECT_EQ(cleanPlayerName(std::string(198, 'a') + " bc"), std::string(198, 'a'));
}

TEST_F(PlayerListFileTest, AnOldListWithPlainNamesStillReads) {
    dir.write("profile_list.lua",
              "next_uin = 3;\nactive_num = 0;\nis_live = { 1,1,0,0,0,0 };\n"
              "name = { \"Zoe\",\"Max\",\"\",\"\",\"\",\"\" };\nslot = { 1,0,2,3,4,5 };");
    readPlayerList();
    EXPECT_EQ(playerList().name[0], "Zoe");
    EXPECT_EQ(playerList().slot[0], 1);
    EXPECT_EQ(playerList().next_uin, 3);
}

// A counter the list cannot hold is not taken, and the file's one Warning
// names it as the file wrote it: never cut to an int first, so 1e300 is not
// read as 2147483647. One of another kind reads as a number (a text as the
// number it spells, anything else as 0), named too. -1, the list without a
// player, is no fault.
TEST_F(PlayerListFileTest, CountersOutOfRangeAreIgnoredAndNamed) {
    struct Case {
        const char* file;
        int uin, active;
        std::vector<const char*> logged;
    };
    const Case cases[] = {
        {"next_uin = 9999; active_num = 5;", 9999, 5, {}},
        {"next_uin = 0; active_num = -1;", 0, -1, {}},
        {"next_uin = 10000; active_num = 6;",
         1,
         -1,
         {"next_uin (0..9999) 10000 read as 1", "active_num (-1..5) 6 read as -1"}},
        {"next_uin = 1e300; active_num = -1e300;",
         1,
         -1,
         {"next_uin (0..9999) 1e+300 read as 1", "active_num (-1..5) -1e+300 read as -1"}},
        {"next_uin = -1/0; active_num = 1/0;",
         1,
         -1,
         {"next_uin (0..9999) -inf read as 1", "active_num (-1..5) inf read as -1"}},
        {"next_uin = 0/0; active_num = '2';",
         0,
         2,
         {"next_uin nan read as 0", "active_num \"2\" read as 2"}},
        {"next_uin = '12.5'; active_num = {};",
         12,
         0,
         {"next_uin \"12.5\" read as 12", "active_num a table read as 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        setDefaultPlayerList();
        dir.write("profile_list.lua", c.file);
        platform->logLines.clear();
        readPlayerList();
        EXPECT_EQ(playerList().next_uin, c.uin);
        EXPECT_EQ(playerList().active_num, c.active);
        const std::vector<std::string> warnings =
            platform->loggedLines("read other than as written");
        ASSERT_EQ(warnings.size(), c.logged.empty() ? 0u : 1u);
        for (const char* held : c.logged)
            EXPECT_NE(warnings[0].find(held), std::string::npos) << held << " in " << warnings[0];
    }
}

// Names a hand-edited list may hold that typing never makes: a live player
// whose name cleans to nothing gets the default name with its slot's number,
// one whose name another live player already has gets the lowest number from
// 2 that is free, and a name made up never takes one a player has. Names are
// compared as the name window compares them, byte for byte: "bob" is not
// "Bob". Empty slots keep their names (cleaned). Every player keeps its slot
// and profile file; each name changed is named in the file's one Warning, and
// the list written back reads without a word.
TEST_F(PlayerListFileTest, BlankOrEqualNamesOfLivePlayersBecomeNamesOfTheirOwn) {
    using Names = std::array<std::string, kPlayerSlots>;
    const std::string longName(kMaxPlayerName, 'n');
    struct Case {
        const char* road;
        std::string isLive;
        std::string names;  // Lua literals
        Names read;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"blank names",
         "1,1,1,1,0,0",
         "'Ann', '\\t\\n\\r', '   ', '', '', ''",
         {"Ann", "Player 2", "Player 3", "Player 4", "", ""},
         {"name[2] (a live player's, neither blank nor another player's) \"\\t\\n\\r\" read as "
          "\"Player 2\"",
          "name[3] (a live player's, neither blank nor another player's) \"   \" read as "
          "\"Player 3\"",
          "name[4] (a live player's, neither blank nor another player's) \"\" read as "
          "\"Player 4\""}},
        {"equal after cleaning",
         "1,1,0,0,0,0",
         "'Bob', ' Bob\\t', '', '', '', ''",
         {"Bob", "Bob 2", "", "", "", ""},
         {"name[2] (a live player's, neither blank nor another player's) \" Bob\\t\" read as "
          "\"Bob 2\""}},
        {"the first in the list keeps the name",
         "1,1,1,0,0,0",
         "' Bob\\t', 'Bob', 'Bob', '', '', ''",
         {"Bob", "Bob 2", "Bob 3", "", "", ""},
         {"name[1] (a text of whole UTF-8 characters, no control characters, no spaces at the "
          "ends, at most 199 bytes) \" Bob\\t\" read as \"Bob\"",
          "\"Bob\" read as \"Bob 2\"", "\"Bob\" read as \"Bob 3\""}},
        {"a name made up passes over the names players have",
         "1,1,1,1,1,0",
         "'Bob', 'Bob', 'Bob 2', '', 'Player 5', ''",
         {"Bob", "Bob 3", "Bob 2", "Player 4", "Player 5", ""},
         {"name[2] (a live player's, neither blank nor another player's) \"Bob\" read as "
          "\"Bob 3\"",
          "\"\" read as \"Player 4\""}},
        {"a blank name beside the name it would get",
         "1,1,1,0,0,0",
         "'Player 2', ' ', 'Player 3', '', '', ''",
         {"Player 2", "Player 4", "Player 3", "", "", ""},
         {"\" \" read as \"Player 4\""}},
        {"case tells names apart",
         "1,1,0,0,0,0",
         "'bob', 'Bob', '', '', '', ''",
         {"bob", "Bob", "", "", "", ""},
         {}},
        {"empty slots are no players",
         "1,0,0,0,0,0",
         "'Bob', 'Bob', ' ', '', '', ''",
         {"Bob", "Bob", "", "", "", ""},
         {"name[3] (a text of whole UTF-8 characters, no control characters, no spaces at the "
          "ends, at most 199 bytes) \" \" read as \"\""}},
        {"six blank players",
         "1,1,1,1,1,1",
         "'', '', '', '', '', ''",
         {"Player 1", "Player 2", "Player 3", "Player 4", "Player 5", "Player 6"},
         {"read as \"Player 1\"", "read as \"Player 6\""}},
        {"a long name told apart still fits the field",
         "1,1,0,0,0,0",
         "'" + longName + "', '" + longName + " ', '', '', '', ''",
         {longName, std::string(kMaxPlayerName - 2, 'n') + " 2", "", "", "", ""},
         {"name[2] (a live player's, neither blank nor another player's) a text of 200 bytes "
          "read as a text of 199 bytes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        setDefaultPlayerList();
        dir.write("profile_list.lua", "active_num = 1;\nis_live = { " + c.isLive +
                                          " };\nname = { " + c.names +
                                          " };\nslot = { 5,4,3,2,1,0 };");
        platform->logLines.clear();
        readPlayerList();
        EXPECT_EQ(playerList().name, c.read);
        EXPECT_EQ(playerList().slot, (std::array<int, kPlayerSlots>{5, 4, 3, 2, 1, 0}));
        EXPECT_EQ(playerList().active_num, 1);
        const std::vector<std::string> warnings =
            platform->loggedLines("read other than as written");
        ASSERT_EQ(warnings.size(), c.logged.empty() ? 0u : 1u);
        for (const std::string& held : c.logged) {
            EXPECT_NE(warnings[0].find(dir.file("profile_list.lua")), std::string::npos);
            EXPECT_NE(warnings[0].find(held), std::string::npos) << held << " in " << warnings[0];
        }
        for (int i = 0; i < kPlayerSlots; ++i)
            EXPECT_EQ(cleanPlayerName(playerList().name[i]), playerList().name[i]) << i;
        expectNamesReadBackAsHeld();
    }
}

// A plain name comes from the content's default name, cleaned as any name;
// without one, the slot's number alone names the player.
TEST_F(PlayerListFileTest, ABlankNameFollowsTheContentsDefaultName) {
    const std::pair<const char*, const char*> cases[] = {
        {"texts.a16_player_add.player_default = ' Guest\\t'", "Guest 2"},
        {"texts.a16_player_add.player_default = nil", "2"},
        {"texts.a16_player_add.player_default = '  '", "2"},
        {"texts.a16_player_add = nil", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        configure(c.first);
        setDefaultPlayerList();
        dir.write("profile_list.lua", "is_live = { 1,1,0,0,0,0 }; name = { 'Ann', '' };");
        readPlayerList();
        EXPECT_EQ(playerList().name[1], c.second);
    }
}

// Two live players never share a profile file: a file number outside 0..5
// or one taken by an earlier live slot becomes the lowest free one; an empty
// slot's number outside 0..5 becomes its own. A number of another kind reads
// as one (a text that is no number, NaN: 0). One Warning names the file and
// each slot not read as written.
TEST_F(PlayerListFileTest, LiveSlotsAreHeldApartOnFilesOfTheirOwn) {
    using Slots = std::array<int, kPlayerSlots>;
    const char* const kNames = "name = { \"A\",\"B\",\"C\",\"D\",\"\",\"\" };\n";
    struct Case {
        const char* isLive;
        const char* slot;
        Slots read;
    };
    const Case cases[] = {
        {"1,1,1,1,0,0", "-7, 1e300, \"../../x\", 0/0", {1, 2, 0, 3, 0, 0}},
        {"1,1,0,0,0,0", "'2', 1.5, '5', 0, 1, 2", {2, 1, 5, 0, 1, 2}},
        {"1,1,1,1,1,1", "3,3,3,3,3,3", {3, 0, 1, 2, 4, 5}},
        {"0,1,0,1,0,0", "9,2,2,-1,2,77", {0, 2, 2, 0, 2, 5}},
        {"1,1,0,0,0,0", "5,4,3,2,1,0", {5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isLive) + " / " + c.slot);
        setDefaultPlayerList();
        platform->logLines.clear();
        dir.write("profile_list.lua", std::string(kNames) + "is_live = { " + c.isLive +
                                          " };\nslot = { " + c.slot + " };");
        readPlayerList();
        EXPECT_EQ(playerList().slot, c.read);
        for (int i = 0; i < kPlayerSlots; ++i)
            for (int j = i + 1; j < kPlayerSlots; ++j)
                EXPECT_FALSE(playerList().is_live[i] && playerList().is_live[j] &&
                             playerList().slot[i] == playerList().slot[j])
                    << i << " and " << j;
        const bool held = c.read != Slots{5, 4, 3, 2, 1, 0};
        EXPECT_EQ(platform->logLines.size(), held ? 1u : 0u);
        if (held) {
            EXPECT_TRUE(platform->logged(dir.file("profile_list.lua")));
        }
    }
    // Each slot is named as the file wrote it, not as an int would hold it.
    setDefaultPlayerList();
    platform->logLines.clear();
    dir.write("profile_list.lua", std::string(kNames) + "is_live = { " + cases[0].isLive +
                                      " };\nslot = { " + cases[0].slot + " };");
    readPlayerList();
    for (const char* held : {"slot[1] -7 read as 1", "slot[2] 1e+300 read as 2",
                             "slot[3] \"../../x\" read as 0", "slot[4] nan read as 3"})
        EXPECT_TRUE(platform->logged(held)) << held;
    // A number of another kind that stands is named all the same.
    setDefaultPlayerList();
    platform->logLines.clear();
    dir.write("profile_list.lua", std::string(kNames) + "is_live = { " + cases[1].isLive +
                                      " };\nslot = { " + cases[1].slot + " };");
    readPlayerList();
    for (const char* held :
         {"slot[1] \"2\" read as 2", "slot[2] 1.5 read as 1", "slot[3] \"5\" read as 5"})
        EXPECT_TRUE(platform->logged(held)) << held;
    // The first case again, as the player list would save it: the file names
    // now read back unchanged and without a word.
    setDefaultPlayerList();
    dir.write("profile_list.lua",
              std::string(kNames) + "is_live = { 1,1,1,1,0,0 };\nslot = { -7, 1e300, 0, 0 };");
    readPlayerList();
    writePlayerList();
    platform->logLines.clear();
    setDefaultPlayerList();
    readPlayerList();
    EXPECT_EQ(playerList().slot, (Slots{1, 2, 0, 3, 0, 0}));
    EXPECT_TRUE(platform->logLines.empty());
}

// A live flag edited by hand into the text "1" still reads as a live player,
// named in the file's one Warning: the player keeps their slot, the list is
// written back with them, and a new player takes another file, never theirs.
TEST_F(PlayerListFileTest, AHandEditedTextFlagKeepsItsPlayerAndTheirFile) {
    dir.write("profile_list.lua",
              "next_uin = 2;\nactive_num = 0;\nis_live = { \"1\",0,0,0,0,0 };\n"
              "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
    const std::string annsGame = "uin = 1;\ngold = 4321;\nchapter = 3;\nis_play = 1;\n";
    dir.write("profile_0.lua", annsGame);
    platform->logLines.clear();
    ASSERT_TRUE(loadProfiles());
    EXPECT_TRUE(playerList().is_live[0]);
    EXPECT_EQ(playerList().active_num, 0);
    EXPECT_EQ(playerProfile().gold, 4321);
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NE(held[0].find("is_live[1] \"1\" read as true"), std::string::npos) << held[0];

    writePlayerList();
    EXPECT_NE(dir.read("profile_list.lua").find("is_live = { 1,0,0,0,0,0 };"), std::string::npos);
    ASSERT_TRUE(addPlayer(1, "Bob"));
    EXPECT_EQ(playerList().slot[1], 1);
    EXPECT_TRUE(exists("profile_1.lua"));
    EXPECT_EQ(dir.read("profile_0.lua"), annsGame);
}

// A list that is no table keeps its defaults, named in the file's one
// Warning; one the file lacks keeps them without a word, as a number the file
// lacks reads as 0.
TEST_F(PlayerListFileTest, AnArrayThatIsMissingOrNoTableKeepsItsDefaults) {
    dir.write("profile_list.lua", "next_uin = 5; name = 5; is_live = { 1 }; ");
    readPlayerList();
    EXPECT_EQ(playerList().next_uin, 5);
    // The one live player, without a name in the file, gets a plain one.
    EXPECT_EQ(playerList().name[0], "Player 1");
    EXPECT_EQ(playerList().name[1], "");
    EXPECT_TRUE(playerList().is_live[0]);
    EXPECT_EQ(playerList().slot, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NE(held[0].find("name 5 read as its start values"), std::string::npos) << held[0];
    EXPECT_EQ(held[0].find("slot"), std::string::npos) << held[0];
}

TEST_F(PlayerListFileTest, TooLongNamesAreCutWithoutSplittingACharacter) {
    EXPECT_EQ(fitPlayerName(std::string(199, 'a')), std::string(199, 'a'));
    EXPECT_EQ(fitPlayerName(std::string(250, 'a')), std::string(199, 'a'));
    // 198 bytes and then a two-byte character: it does not fit and goes whole.
    EXPECT_EQ(fitPlayerName(std::string(198, 'a') + "\xc3\xa4" + "b"), std::string(198, 'a'));

    dir.write("profile_list.lua", "name = { \"" + std::string(300, 'n') + "\" };");
    readPlayerList();
    EXPECT_EQ(playerList().name[0].size(), 199u);
}

TEST_F(PlayerListFileTest, AFailedWriteLeavesTheOldList) {
    playerList().next_uin = 12;
    writePlayerList();
    const std::string before = dir.read("profile_list.lua");
    playerList().next_uin = 13;
    zest::setAtomicWriteFault(true);
    writePlayerList();
    EXPECT_EQ(dir.read("profile_list.lua"), before);
}

// ---- adding and deleting players ----------------------------------------------

TEST_F(PlayerListFileTest, ANewPlayerTakesTheLowestFreeFileNumber) {
    playerList().is_live = {true, true, false, false, false, false};
    playerList().slot = {0, 2, 2, 3, 4, 5};
    playerList().next_uin = 41;
    ASSERT_TRUE(addPlayer(2, "Cleo"));
    EXPECT_EQ(playerList().slot[2], 1);
    EXPECT_TRUE(playerList().is_live[2]);
    EXPECT_EQ(playerList().name[2], "Cleo");
    EXPECT_EQ(playerList().active_num, 2);
    EXPECT_EQ(playerProfile().uin, 41);
    EXPECT_EQ(playerList().next_uin, 42);
    EXPECT_NE(dir.read("profile_1.lua").find("uin = 41;\n"), std::string::npos);
}

TEST_F(PlayerListFileTest, NoPlayerIsAddedWhenAllSixFileNumbersAreUsed) {
    playerList().is_live = {true, true, true, true, true, true};
    playerList().slot = {5, 4, 3, 2, 1, 0};
    const PlayerList before = playerList();
    EXPECT_FALSE(addPlayer(5, "Seventh"));
    EXPECT_EQ(playerList().name, before.name);
    EXPECT_EQ(playerList().next_uin, before.next_uin);
    EXPECT_FALSE(addPlayer(-1, "Nowhere"));
    EXPECT_FALSE(addPlayer(6, "Nowhere"));
}

TEST_F(PlayerListFileTest, TheIdCounterWrapsToZeroAtTenThousand) {
    playerList().next_uin = 9999;
    ASSERT_TRUE(addPlayer(0, "Last"));
    EXPECT_EQ(playerProfile().uin, 9999);
    EXPECT_EQ(playerList().next_uin, 0);
    ASSERT_TRUE(addPlayer(1, "First"));
    EXPECT_EQ(playerProfile().uin, 0);
    EXPECT_EQ(playerList().next_uin, 1);
}

TEST_F(PlayerListFileTest, DeletingASlotMovesLaterSlotsDownAndTheActivePlayerFollows) {
    struct Case {
        std::array<bool, 6> live;
        int active, k;
        int activeAfter;
        std::array<std::string, 6> namesAfter;
        std::array<bool, 6> liveAfter;
    };
    const Case cases[] = {
        // The active slot 0 goes; the player of slot 1 (now 0) becomes active.
        {{true, true, true, false, false, false},
         0,
         0,
         0,
         {"p1", "p2", "", "", "", ""},
         {true, true, false, false, false, false}},
        // Slot 2 goes while slot 4 is active: the same player, now in slot 3.
        {{true, true, true, true, true, false},
         4,
         2,
         3,
         {"p0", "p1", "p3", "p4", "", ""},
         {true, true, true, true, false, false}},
        // Deleting below the active one keeps it.
        {{true, true, true, false, false, false},
         0,
         2,
         0,
         {"p0", "p1", "", "", "", ""},
         {true, true, false, false, false, false}},
        // The only player goes: none is active.
        {{true, false, false, false, false, false},
         0,
         0,
         -1,
         {"", "", "", "", "", ""},
         {false, false, false, false, false, false}},
        // A full list loses its last slot.
        {{true, true, true, true, true, true},
         5,
         5,
         0,
         {"p0", "p1", "p2", "p3", "p4", ""},
         {true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        setDefaultPlayerList();
        for (int i = 0; i < 6; ++i) {
            playerList().is_live[i] = c.live[i];
            playerList().name[i] = c.live[i] ? "p" + std::to_string(i) : "";
            playerList().slot[i] = 10 + i;
        }
        playerList().active_num = c.active;
        deletePlayerSlot(c.k);
        EXPECT_EQ(playerList().active_num, c.activeAfter) << "delete " << c.k;
        EXPECT_EQ(playerList().name, c.namesAfter) << "delete " << c.k;
        EXPECT_EQ(playerList().is_live, c.liveAfter) << "delete " << c.k;
    }
}

TEST_F(PlayerListFileTest, AFileNumberFreedByDeletingIsTakenByTheNextPlayerAndTheOldFileStays) {
    ASSERT_TRUE(addPlayer(0, "A"));
    ASSERT_TRUE(addPlayer(1, "B"));
    ASSERT_TRUE(addPlayer(2, "C"));
    deletePlayerSlot(1);  // B, file number 1
    EXPECT_TRUE(exists("profile_1.lua"));
    EXPECT_EQ(playerList().slot[1], 2);
    ASSERT_TRUE(addPlayer(2, "D"));
    EXPECT_EQ(playerList().slot[2], 1);
}

}  // namespace
}  // namespace shell_test
