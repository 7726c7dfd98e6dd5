/*
 * Drives the saving and loading of a player's profile through real files: a test fills the global
 * profile or plants a Lua text in the test directory, calls the writer or the reader, and compares
 * fields, file text and log. playerList() picks the file, playerProfile() holds the values and
 * gameOptions() holds the volumes and the cursor choice stored with them, so a value set by one
 * step stays until another replaces it. A player has to be active before a write or a read touches
 * a file. Tests that look for the Warning clear platform->logLines just before the read, and tests
 * whose expected ranges come from the configuration call readGameConfig() first. Planted files are
 * run as scripts, so values such as 1/0 or table.concat(t) are computed by the file itself.
 */
#include "shell/player_profile.h"

#include <boost/format.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "app/wiring.h"
#include "save_files_fixture.h"
#include "z_log.h"

namespace shell_test {
namespace {

using namespace shell;

// Adds to the save-files fixture what the profile tests share: tying the active player to a
// numbered file, and getting the written file back as text or as separate statements.
class ProfileFileTest : public SaveFilesTest {
protected:
    // An active player in slot 0 whose profile file is "profile_<file>.lua".
    void activate(int file) {
        playerList().is_live[0] = true;
        // The file number comes from this entry and not from the player's index: after activate(3)
        // active_num is 0 and slot[0] is 3, so the file is "profile_3.lua".
        playerList().slot[0] = file;
        playerList().active_num = 0;
    }
    // Splits at line breaks and drops them. A final line break adds no empty item, so a file of 68
    // statements gives exactly 68 items, and a test that cares about the last line break has to
    // look at the raw text.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // The file text of the profile as it is now.
    std::string savedText() {
        // Writes first, so the text returned is that of the file on disk, and a text planted there
        // before is replaced. Needs an active player, because active_num is used as the index of
        // slot.
        writeProfile();
        return dir.read("profile_" + std::to_string(playerList().slot[playerList().active_num]) +
                        ".lua");
    }
};

TEST_F(ProfileFileTest, ANewPlayerGetsTheValuesOfTheGameConfiguration) {
    // Set before the profile is filled, since the new profile takes its uin from this counter.
    playerList().next_uin = 17;
    initProfileForNewPlayer();
    const PlayerProfile& p = playerProfile();
    EXPECT_EQ(p.uin, 17);
    // These amounts come from the configuration and are not built into the profile: the last test
    // takes m_common away and gets 0 gold where this one gets 500.
    EXPECT_EQ(p.dif, 1);
    EXPECT_EQ(p.gold, 500);
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.men, 20);
    EXPECT_EQ(p.skips, 3);
    EXPECT_TRUE(p.is_map_house[0] && p.is_map_house[2]);
    EXPECT_FALSE(p.is_map_house[3]);
    // The first three of chapter 0's buildings: the mill, the barn, the garden.
    EXPECT_TRUE(p.is_build_open[0] && p.is_build_open[2] && p.is_build_open[6]);
    // The open buildings sit at 0, 2 and 6, not next to each other, so code that simply opened the
    // first three flags would fail here.
    EXPECT_FALSE(p.is_build_open[1] || p.is_build_open[3]);
    EXPECT_TRUE(p.is_gamehelp[0]);  // "mode_normal"
    EXPECT_TRUE(p.is_gamehelp[4]);  // "el_coin"
    EXPECT_FALSE(p.is_gamehelp[1]);
    EXPECT_TRUE(p.is_tip[113]);
    EXPECT_TRUE(p.is_show_tips && p.is_show_help);
}

TEST_F(ProfileFileTest, HelpPagesUnlockByTheGameHelpsPageOfTheirKey) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas below fit it because they capture nothing, and
        // nullptr stands for having no function to ask.
        int (*pageOf)(const std::string&);
        std::vector<int> unlocked;
    };
    // Several keys may lead to one page, which then shows up once. kHelpPageCount is one past the
    // last valid index, so a page number taken without a check would write behind the end of
    // is_gamehelp.
    const Case cases[] = {
        {"no game help to ask", nullptr, {}},
        {"every key on page 7", [](const std::string&) { return 7; }, {7}},
        {"pages outside the profile", [](const std::string&) { return kHelpPageCount; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the profile is filled, because the pages are asked for while the new
        // player's values are set.
        setHelpPageOfKey(c.pageOf);
        initProfileForNewPlayer();
        std::vector<int> unlocked;
        for (int i = 0; i < kHelpPageCount; ++i)
            if (playerProfile().is_gamehelp[i]) unlocked.push_back(i);
        EXPECT_EQ(unlocked, c.unlocked);
    }
    // The function set in the loop outlasts this test, so the application's wiring is run again;
    // otherwise later tests in the same process would still get kHelpPageCount for each key.
    app::wireSubsystems();
}

TEST_F(ProfileFileTest, ANewGameKeepsWhatSurvivesIt) {
    initProfileForNewPlayer();
    // Each field gets a value a new player does not have, so that below a kept value can be told
    // from one that was reset: gold goes from 1 to 500 and chapter from 4 to 0.
    playerProfile().is_trophy[3] = true;
    playerProfile().stat_chains = 40;
    playerProfile().stat_puzzle_completed = 2;
    playerProfile().heroinfo_state[1] = 3;
    playerProfile().intro_reel_skip = 3;
    playerProfile().gold = 1;
    playerProfile().chapter = 4;
    resetProfileForNewGame(0);
    EXPECT_TRUE(playerProfile().is_trophy[3]);
    EXPECT_EQ(playerProfile().stat_chains, 40);
    // Not every statistic survives: stat_chains keeps its 40, but the count of completed puzzles
    // starts again at 0.
    EXPECT_EQ(playerProfile().stat_puzzle_completed, 0);
    EXPECT_EQ(playerProfile().heroinfo_state[1], 3);
    EXPECT_EQ(playerProfile().intro_reel_skip, 3);
    EXPECT_EQ(playerProfile().gold, 500);
    EXPECT_EQ(playerProfile().chapter, 0);
}

// Only the game after a won campaign is a new lap; the count stops at the
// largest number its field holds.
TEST_F(ProfileFileTest, ANewGameAfterAWonCampaignCountsTheNextLap) {
    struct Case {
        const char* what;
        bool won;
        int lapBefore, lapAfter;
    };
    // Adding 1 to the largest int would overflow, which is undefined behaviour in C++, so the
    // count has to be compared with the top before it is raised.
    const int top = std::numeric_limits<int>::max();
    // The win decides, not the old count: 4 becomes 5 after a won campaign, while an unfinished
    // one drops from 3 to 0.
    const Case cases[] = {
        {"the first new lap", true, 0, 1},
        {"a later one", true, 4, 5},
        {"at the top", true, top, top},
        {"a new game of an unfinished campaign", false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activate(0);
        initProfileForNewPlayer();
        // Set after the new player's values are filled in, which would otherwise overwrite both
        // fields.
        playerProfile().is_game_win = c.won;
        playerProfile().lap = c.lapBefore;
        resetProfileForNewGame(0);
        EXPECT_EQ(playerProfile().lap, c.lapAfter);
        // The win is used up by the new game. Were the flag left on, giving up this game and
        // starting another would count a lap that was never won.
        EXPECT_FALSE(playerProfile().is_game_win);
        // The line break in front ties the match to the start of a statement, and the ";" behind
        // it keeps "lap = 1" from matching a longer number such as 10.
        EXPECT_NE(savedText().find("\nlap = " + std::to_string(c.lapAfter) + ";\n"),
                  std::string::npos);
    }
}

TEST_F(ProfileFileTest, TheFileHasEveryStatementInItsPlaceWithTheExactTexts) {
    activate(3);
    initProfileForNewPlayer();
    playerProfile().uin = 5;
    // The 9 is above the 3 that reading allows, and it still appears in the written text below:
    // the writer puts out the field as it is, and the ranges are applied on reading.
    playerProfile().heroinfo_state = {0, 1, 2, 3, 0, 0, 0, 9};
    playerProfile().castle_name[0] = "tower";
    playerProfile().is_trophy[26] = true;
    const std::vector<std::string> got = lines(savedText());
    // The order is part of what is tested: entry i has to begin line i of the file. A new field
    // needs its entry here at the writer's place, the line count of 68 in this test and in the
    // house test raised, and the fixed indexes below moved when it is not the last.
    const char* const keys[] = {"uin",
                                "heroinfo_state",
                                "is_trophy",
                                "is_show_tips",
                                "is_show_help",
                                "castle_upgrade",
                                "castle_name",
                                "is_tip",
                                "is_map_house",
                                "is_map_build",
                                "is_map_build_work",
                                "is_build_open",
                                "is_build_msg",
                                "build_need_res_gold",
                                "is_gamehelp",
                                "is_play",
                                "dif",
                                "lap",
                                "max_level",
                                "chapter",
                                "level_type",
                                "level_common",
                                "level_basic",
                                "level_reserve",
                                "level_extra",
                                "chapter_med",
                                "score",
                                "lives",
                                "gold",
                                "phoenix",
                                "men",
                                "food_dec",
                                "defence_dec",
                                "culture_dec",
                                "is_msg",
                                "msg_place_name",
                                "msg_place_num",
                                "msg_name",
                                "msg_guin",
                                "msg_last_guin",
                                "skips",
                                "town_status",
                                "is_game_ending",
                                "is_game_win",
                                "stat_chains",
                                "stat_chips",
                                "stat_max_chain",
                                "stat_max_combo",
                                "stat_gold",
                                "stat_phoenix",
                                "stat_monoliths",
                                "stat_playtime",
                                "stat_heroes",
                                "stat_coins",
                                "stat_chests",
                                "stat_bonuslevel_chests",
                                "stat_puzzle_completed",
                                "stat_rank_hero_contract",
                                "stat_zeus_help",
                                "stat_zeus_nohelplevel_contract",
                                "stat_joyman_contract_1",
                                "stat_build_contract",
                                "options_sound_volume",
                                "options_music_volume",
                                "options_is_cursor_system",
                                "intro_reel_skip",
                                "msg_level_due",
                                "msg_level_posted"};
    // Stops the test when the count is off, because the loop takes its index from the file's lines
    // and would read past the end of keys if there were more of them.
    ASSERT_EQ(got.size(), 68u);
    // The 3 covers " = " behind the key, so the whole name has to match: for "uin" the first 6
    // characters are compared with "uin = ".
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].substr(0, std::string(keys[i]).size() + 3), std::string(keys[i]) + " = ")
            << i;

    EXPECT_EQ(got[0], "uin = 5;");
    EXPECT_EQ(got[1], "heroinfo_state = { 0,1,2,3,0,0,0,9 };");
    EXPECT_EQ(got[2].substr(0, 26), "is_trophy = { false,false,");
    // Flag 26, set above, is the last of the list. The 14 characters taken are the length of the
    // expected ending, so the list has to end right after the true.
    EXPECT_EQ(got[2].substr(got[2].size() - 14), ",false,true };");
    // A flag that stands alone is written as 1 or 0, while flags in a list are written as true or
    // false, as in is_trophy above.
    EXPECT_EQ(got[3], "is_show_tips = 1;");
    EXPECT_EQ(got[6].substr(0, 27), "castle_name = { \"tower\",\"\",");
    EXPECT_EQ(got[6].substr(got[6].size() - 6), ",\"\" };");
    // As many houses as the configuration counts are written, 12 here, with a new player's first
    // three open.
    EXPECT_EQ(
        got[8],
        "is_map_house = { true,true,true,false,false,false,false,false,false,false,false,false };");
    EXPECT_EQ(got[13],
              "build_need_res_gold = { 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 };");
    EXPECT_EQ(got[25], "chapter_med = { 0,0,0,0,0 };");
    EXPECT_EQ(got[28], "gold = 500;");
    EXPECT_EQ(got[64], "options_is_cursor_system = 1;");
    EXPECT_EQ(got[65], "intro_reel_skip = 0;");
    EXPECT_EQ(got[66], "msg_level_due = \"\";");
    EXPECT_EQ(got[67], "msg_level_posted = \"\";");
    // Checked on the raw file, since splitting into lines hides whether the last statement ends
    // with a line break.
    EXPECT_EQ(dir.read("profile_3.lua").back(), '\n');
}

TEST_F(ProfileFileTest, EveryValueSurvivesARoundTrip) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    initProfileForNewPlayer();
    // A reference to the one global profile, not a copy: after the reset and the read further
    // down, p shows the values that came from the file.
    PlayerProfile& p = playerProfile();
    p.uin = 77;
    p.is_play = true;
    p.dif = 2;
    p.score = 12;
    p.max_level = 9;
    p.chapter_med = {1, 2, 0, 2, 1};
    p.castle_upgrade = 3;
    p.castle_name[49] = "keep";
    // The last item of its list, as is_map_house[11] below, so a list written or read one item
    // short would lose it.
    p.heroinfo_state[7] = 3;
    p.is_trophy[13] = true;
    p.is_show_help = false;
    p.is_map_house[11] = true;
    p.is_map_build_work[27] = true;
    p.is_tip[0] = false;
    p.stat_playtime = 123456789;
    p.stat_build_contract = 4;
    p.is_msg[9] = true;
    p.msg_place_name[9] = "forum";
    p.msg_place_num[9] = 6;
    p.msg_name[0] = "fire";
    p.msg_guin[3] = 99;
    p.msg_last_guin = 100;
    p.build_need_res_gold[27] = 750;
    p.is_game_win = true;
    p.intro_reel_skip = 2;
    // Both names have to be levels of the content, because an unknown name is read as an empty
    // text and would not come back.
    p.msg_level_due = "level_0_basic_01";
    p.msg_level_posted = "level_0_basic_02";
    gameOptions().soundVolume = 11;
    gameOptions().musicVolume = 22;
    gameOptions().isCursorSystem = false;
    const std::string first = savedText();

    // Wipes the profile and the options before reading, so that a value found afterwards can only
    // have come from the file. The options need their own call because they live outside the
    // profile.
    initProfileForNewPlayer();
    setDefaultOptions();
    ASSERT_TRUE(readProfile());
    EXPECT_EQ(p.uin, 77);
    EXPECT_EQ(p.castle_name[49], "keep");
    EXPECT_EQ(p.msg_place_name[9], "forum");
    EXPECT_EQ(p.msg_level_due, "level_0_basic_01");
    EXPECT_EQ(p.msg_level_posted, "level_0_basic_02");
    EXPECT_EQ(p.stat_playtime, 123456789);
    EXPECT_EQ(gameOptions().soundVolume, 11);
    EXPECT_EQ(gameOptions().musicVolume, 22);
    EXPECT_FALSE(gameOptions().isCursorSystem);
    // Comparing the whole text also covers the fields that have no check of their own above, such
    // as chapter_med and build_need_res_gold.
    EXPECT_EQ(savedText(), first);
}

// A campaign field the campaign does not have would end every Continue (a
// level that does not exist) or play a level of no time: it is read as the
// nearest valid value, and the file is named with every field so read in one
// Warning. Demo campaign: chapter 0 has 4 basic and 1 reserve level, chapters
// 1 to 7 have 2 and 1.
TEST_F(ProfileFileTest, SavedValuesOutsideTheirRangesAreReadAsTheNearestValidOnes) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    // One planted text with the field to look at. A null field means that every value in the text
    // is valid and no Warning may appear.
    struct Case {
        const char* text;
        const char* field;
        int PlayerProfile::*member;
        int read;
    };
    // The limits of the level fields depend on the chapter read. level_basic = 99 becomes 3 in
    // chapter 0, whose 4 levels are numbered 0 to 3, but 1 in chapter 1, which has 2. The last row
    // is inside all its ranges and leaves the log empty.
    const Case cases[] = {
        {"chapter = 99;", "chapter", &PlayerProfile::chapter, 7},
        {"chapter = -1;", "chapter", &PlayerProfile::chapter, 0},
        {"chapter = 1e300;", "chapter", &PlayerProfile::chapter, 7},
        {"level_type = 7;", "level_type", &PlayerProfile::level_type, 2},
        {"dif = 7;", "dif", &PlayerProfile::dif, 2},
        {"dif = -3;", "dif", &PlayerProfile::dif, 0},
        {"level_basic = 99;", "level_basic", &PlayerProfile::level_basic, 3},
        {"chapter = 1; level_basic = 99;", "level_basic", &PlayerProfile::level_basic, 1},
        {"level_reserve = 5;", "level_reserve", &PlayerProfile::level_reserve, 0},
        {"level_extra = -4;", "level_extra", &PlayerProfile::level_extra, 0},
        {"level_common = -1e300;", "level_common", &PlayerProfile::level_common, 0},
        {"level_basic = 1; level_type = 1; chapter = 7; dif = 2;", nullptr,
         &PlayerProfile::level_basic, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The file holds only these statements. Fields it lacks take a new player's values, so a
        // text without a chapter is judged by chapter 0.
        dir.write("profile_0.lua", c.text);
        platform->logLines.clear();
        ASSERT_TRUE(readProfile());
        EXPECT_EQ(playerProfile().*c.member, c.read);
        int warnings = 0;
        for (const std::string& line : platform->logLines)
            if (line.find("read other than as written") != std::string::npos) {
                ++warnings;
                EXPECT_NE(line.find(dir.file("profile_0.lua")), std::string::npos) << line;
                if (c.field) {
                    // The name has to be followed by the bracket that opens its range, so
                    // "chapter_med" could not pass for "chapter".
                    EXPECT_NE(line.find(std::string(c.field) + " ("), std::string::npos);
                }
            }
        EXPECT_EQ(warnings, c.field ? 1 : 0);
    }

    // Medallion slots and the volumes saved with the player, all in one line.
    dir.write("profile_0.lua",
              "chapter_med = { 1, 5, -2, 2, 0 }; options_sound_volume = 300; "
              "options_music_volume = -1;");
    platform->logLines.clear();
    ASSERT_TRUE(readProfile());
    // 5 is lowered to 2 and -2 is raised to 0, the ends of the range. The log counts items from 1
    // as Lua does, so array indexes 1 and 2 are named chapter_med[2] and chapter_med[3].
    EXPECT_EQ(playerProfile().chapter_med, (std::array<int, kChapterMedSlots>{1, 2, 0, 2, 0}));
    EXPECT_EQ(gameOptions().soundVolume, 100);
    EXPECT_EQ(gameOptions().musicVolume, 0);
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    for (const char* field :
         {"chapter_med[2]", "chapter_med[3]", "options_sound_volume", "options_music_volume"})
        EXPECT_NE(held[0].find(field), std::string::npos) << field;
}

// Every number of the profile has its range: a value below it or above it is
// read as the nearest valid one, a fraction as its whole part, a text as the
// number it spells and any other value that is no number (NaN, a text of no
// number) as 0, and each is named in the file's one Warning. An
// amount has no top but its type's: a number past it (1e300, an infinity) is
// read as the largest it holds, and named as the file wrote it, as every
// other value held is; the ends themselves read as written, without a word.
// Demo configuration: 10 castle upgrades, 3 lives, 3 skips, chapter 0 with 4
// basic and 1 reserve level.
TEST_F(ProfileFileTest, EveryNumberIsHeldInItsRange) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    using Get = std::function<std::int64_t(const PlayerProfile&)>;
    // Turns a pointer to a field into a function that reads it as 64 bits, so that int fields and
    // the wider stat_playtime fit the same table.
    const auto scalar = [](auto PlayerProfile::*member) -> Get {
        return [member](const PlayerProfile& p) { return static_cast<std::int64_t>(p.*member); };
    };
    // The same for a list, of which the first item is read; the planted list holds just that one
    // value.
    const auto first = [](auto PlayerProfile::*member) -> Get {
        return
            [member](const PlayerProfile& p) { return static_cast<std::int64_t>((p.*member)[0]); };
    };
    // Kept in 64 bits although they are the ends of int, so that the values one step outside can
    // be computed: kTop + 1 is 2147483648 and kBottom - 1 is -2147483649, neither of which an int
    // holds.
    constexpr std::int64_t kTop = std::numeric_limits<int>::max();
    constexpr std::int64_t kBottom = std::numeric_limits<int>::min();
    // One field with its valid range, both ends included. A new number in the profile needs a row
    // here with the range the reader applies, or its limits go untested.
    struct Row {
        const char* key;
        bool list;  // the value is the first item of a list
        Get get;
        std::int64_t low, high;
        // Needed where another field moves the range: msg_place_num goes up to 27, but only up to
        // 19 when the place named is 'house'.
        const char* before = "";  // what else the file says first
    };
    // The two volumes are read from gameOptions() and not from the profile passed in, because the
    // profile file only stores them.
    const Row rows[] = {
        {"uin", false, scalar(&PlayerProfile::uin), 0, 9999},
        {"heroinfo_state", true, first(&PlayerProfile::heroinfo_state), 0, 3},
        {"castle_upgrade", false, scalar(&PlayerProfile::castle_upgrade), 0, 10},
        {"build_need_res_gold", true, first(&PlayerProfile::build_need_res_gold), 0, kTop},
        {"dif", false, scalar(&PlayerProfile::dif), 0, 2},
        {"lap", false, scalar(&PlayerProfile::lap), 0, kTop},
        {"max_level", false, scalar(&PlayerProfile::max_level), 0, kTop},
        {"chapter", false, scalar(&PlayerProfile::chapter), 0, 7},
        {"level_type", false, scalar(&PlayerProfile::level_type), 0, 2},
        {"level_common", false, scalar(&PlayerProfile::level_common), 0, kTop},
        {"level_basic", false, scalar(&PlayerProfile::level_basic), 0, 3},
        {"level_reserve", false, scalar(&PlayerProfile::level_reserve), 0, 0},
        {"level_extra", false, scalar(&PlayerProfile::level_extra), 0, kTop},
        {"chapter_med", true, first(&PlayerProfile::chapter_med), 0, 2},
        {"score", false, scalar(&PlayerProfile::score), 0, kTop},
        {"lives", false, scalar(&PlayerProfile::lives), 0, 3},
        {"gold", false, scalar(&PlayerProfile::gold), 0, kTop},
        {"phoenix", false, scalar(&PlayerProfile::phoenix), 0, kTop},
        {"men", false, scalar(&PlayerProfile::men), 0, kTop},
        {"food_dec", false, scalar(&PlayerProfile::food_dec), 0, kTop},
        {"defence_dec", false, scalar(&PlayerProfile::defence_dec), 0, kTop},
        {"culture_dec", false, scalar(&PlayerProfile::culture_dec), 0, kTop},
        {"msg_place_num", true, first(&PlayerProfile::msg_place_num), 0, 27},
        {"msg_place_num", true, first(&PlayerProfile::msg_place_num), 0, 19,
         "msg_place_name = { 'house' };"},
        {"msg_guin", true, first(&PlayerProfile::msg_guin), 0, kTop},
        {"msg_last_guin", false, scalar(&PlayerProfile::msg_last_guin), 0, kTop},
        {"skips", false, scalar(&PlayerProfile::skips), 0, 3},
        {"town_status", false, scalar(&PlayerProfile::town_status), 0, 7},
        {"stat_chains", false, scalar(&PlayerProfile::stat_chains), 0, kTop},
        {"stat_chips", false, scalar(&PlayerProfile::stat_chips), 0, kTop},
        {"stat_max_chain", false, scalar(&PlayerProfile::stat_max_chain), 0, kTop},
        {"stat_max_combo", false, scalar(&PlayerProfile::stat_max_combo), 0, kTop},
        // A loss of the city's profits lowers it: any whole number.
        {"stat_gold", false, scalar(&PlayerProfile::stat_gold), kBottom, kTop},
        {"stat_phoenix", false, scalar(&PlayerProfile::stat_phoenix), 0, kTop},
        {"stat_monoliths", false, scalar(&PlayerProfile::stat_monoliths), 0, kTop},
        {"stat_playtime", false, scalar(&PlayerProfile::stat_playtime), 0,
         std::numeric_limits<std::int64_t>::max()},
        {"stat_heroes", false, scalar(&PlayerProfile::stat_heroes), 0, kTop},
        {"stat_coins", false, scalar(&PlayerProfile::stat_coins), 0, kTop},
        {"stat_chests", false, scalar(&PlayerProfile::stat_chests), 0, kTop},
        {"stat_bonuslevel_chests", false, scalar(&PlayerProfile::stat_bonuslevel_chests), 0, kTop},
        {"stat_puzzle_completed", false, scalar(&PlayerProfile::stat_puzzle_completed), 0, kTop},
        {"stat_rank_hero_contract", false, scalar(&PlayerProfile::stat_rank_hero_contract), 0,
         kTop},
        {"stat_zeus_help", false, scalar(&PlayerProfile::stat_zeus_help), 0, kTop},
        {"stat_zeus_nohelplevel_contract", false,
         scalar(&PlayerProfile::stat_zeus_nohelplevel_contract), 0, kTop},
        {"stat_joyman_contract_1", false, scalar(&PlayerProfile::stat_joyman_contract_1), 0, kTop},
        {"stat_build_contract", false, scalar(&PlayerProfile::stat_build_contract), 0, kTop},
        {"options_sound_volume", false,
         [](const PlayerProfile&) -> std::int64_t { return gameOptions().soundVolume; }, 0, 100},
        {"options_music_volume", false,
         [](const PlayerProfile&) -> std::int64_t { return gameOptions().musicVolume; }, 0, 100},
        {"intro_reel_skip", false, scalar(&PlayerProfile::intro_reel_skip), 0, kTop},
    };
    for (const Row& r : rows) {
        // The log counts list items from 1, so the item read at index 0 of the array is named with
        // [1].
        const std::string field = std::string(r.key) + (r.list ? "[1]" : "");
        // True only for stat_playtime. Its top is the largest 64-bit number, so r.high + 1 would
        // overflow; the conditional expressions below compute that sum only when this is false.
        const bool wide = r.high == std::numeric_limits<std::int64_t>::max();
        struct Case {
            std::string text;
            std::int64_t read;
            // The range stands in the message only when a number lay outside it. A value changed
            // because it is a text, a NaN or a fraction is logged without one, even when the
            // result is inside the range.
            std::string logged;  // "" when nothing is to be logged
        };
        const std::string range = (boost::format(" (%1%..%2%) ") % r.low % r.high).str();
        // For lives, with the range 0 to 3: 0 and 3 are read in silence, -1 becomes 0 and is
        // logged as "lives (0..3) -1", 4 becomes 3, and '3' is read as 3 but still logged, because
        // a text stood where a number belongs.
        const Case cases[] = {
            {std::to_string(r.low), r.low, ""},
            {std::to_string(r.high), r.high, ""},
            {std::to_string(r.low - 1), r.low, field + range + std::to_string(r.low - 1)},
            // The 64-bit top is no double: the one nearest it stands for it,
            // and the first past it is a little further up.
            {wide ? "9.3e18" : std::to_string(r.high + 1), r.high,
             field + range + (wide ? "9.3e+18" : std::to_string(r.high + 1))},
            {"1e300", r.high, field + range + "1e+300 read as " + std::to_string(r.high)},
            {"-1e300", r.low, field + range + "-1e+300 read as " + std::to_string(r.low)},
            {"1/0", r.high, field + range + "inf read as " + std::to_string(r.high)},
            {"-1/0", r.low, field + range + "-inf read as " + std::to_string(r.low)},
            {"0/0", 0, field + " nan read as 0"},
            {"'many'", 0, field + " \"many\" read as 0"},
            {"'" + std::to_string(r.high) + "'", r.high,
             field + " \"" + std::to_string(r.high) + "\" read as " + std::to_string(r.high)},
            {"0.75", 0, field + " 0.75 read as 0"},
        };
        for (const Case& c : cases) {
            const std::string value = r.list ? "{ " + c.text + " }" : c.text;
            const std::string text = std::string(r.before) + "\n" + r.key + " = " + value + ";\n";
            SCOPED_TRACE(text);
            // The volumes are not part of the profile, so without this a value left by the case
            // before could pass for the one just read.
            setDefaultOptions();
            dir.write("profile_0.lua", text);
            platform->logLines.clear();
            ASSERT_TRUE(readProfile());
            EXPECT_EQ(r.get(playerProfile()), c.read);
            const std::vector<std::string> held =
                platform->loggedLines("read other than as written");
            // With nothing logged there is no first message, so the checks below that use held[0]
            // have to be skipped.
            if (c.logged.empty()) {
                EXPECT_TRUE(held.empty());
                continue;
            }
            ASSERT_EQ(held.size(), 1u);
            EXPECT_NE(held[0].find(c.logged), std::string::npos) << held[0];
        }
    }
}

// The city's and the wall's values a hand-edited file held are what the game
// shows and writes back: held, and written as held.
TEST_F(ProfileFileTest, HeldValuesAreWrittenBackAsHeld) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    dir.write("profile_0.lua",
              "castle_upgrade = 1000000000; men = -1000000000; lives = 2147483647;\n"
              "heroinfo_state = { 99, -1, 3, 1000000000, 2, 1, 0, -7 };\n"
              "stat_gold = -1e300; stat_chains = 1/0; stat_playtime = 1e300;\n");
    platform->logLines.clear();
    ASSERT_TRUE(readProfile());
    // This also replaces the planted file, so from here on the file holds only the corrected
    // values.
    const std::string saved = savedText();
    // The hero states turn from 99, -1, 3, 1000000000, 2, 1, 0, -7 into 3, 0, 3, 3, 2, 1, 0, 0,
    // each moved to the nearer end only when it was outside. stat_gold stops at the lowest int and
    // not at 0, because its range reaches below 0.
    for (const char* line :
         {"\ncastle_upgrade = 10;\n", "\nmen = 0;\n", "\nlives = 3;\n",
          "heroinfo_state = { 3,0,3,3,2,1,0,0 };\n", "\nstat_gold = -2147483648;\n",
          "\nstat_chains = 2147483647;\n", "\nstat_playtime = 9223372036854775807;\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    // The numbers past their types are named in the one Warning.
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    for (const char* field :
         {"stat_gold (-2147483648..2147483647) -1e+300 read as -2147483648",
          "stat_chains (0..2147483647) inf read as 2147483647",
          "stat_playtime (0..9223372036854775807) 1e+300 read as 9223372036854775807"})
        EXPECT_NE(held[0].find(field), std::string::npos) << field;
}

// The gold earned goes below 0 when the city's losses pass all the gold
// ever earned (the profit roll lowers it by a loss): read back as written.
TEST_F(ProfileFileTest, GoldEarnedBelowZeroReadsBackAsWritten) {
    activate(0);
    // The last value is the lowest an int holds, which is also the low end of the range, so it has
    // to come back without a Warning.
    for (int gold : {-1, -12345, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(gold);
        initProfileForNewPlayer();
        playerProfile().stat_gold = gold;
        writeProfile();
        // Takes the negative amount out of memory, so that finding it again shows it was read from
        // the file.
        initProfileForNewPlayer();
        platform->logLines.clear();
        ASSERT_TRUE(readProfile());
        EXPECT_EQ(playerProfile().stat_gold, gold);
        EXPECT_FALSE(platform->logged("read other than as written"));
    }
}

// Every text of the profile is held to a length the game itself writes (the
// content's names, kMaxContentName bytes), cut between characters, logged in
// the file's one Warning and written back as held: a profile made to hold
// long texts no longer grows into one the next start refuses.
TEST_F(ProfileFileTest, TextsPastTheirLengthAreHeldLoggedAndWrittenBackHeld) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    // Exactly as long as allowed: it has to stay whole and must not be named in the Warning.
    const std::string fits(kMaxContentName, 'a');
    // 63 bytes and a two-byte letter across the limit: the letter goes whole.
    const std::string across = std::string(kMaxContentName - 1, 'b') + "\xC3\xA9" + "tail";
    // The third name is built while the file runs: 300 pieces of 1000 bytes make a text of 300000
    // bytes from a file of a few thousand. The size of the file therefore puts no limit on the
    // length of a value, and the reader has to apply one itself.
    dir.write("profile_0.lua",
              "local big = '" + std::string(1000, 'c') +
                  "' local t = {} for i = 1, 300 do t[i] = big end\n"
                  "castle_name = { '" +
                  fits + "', '" + across +
                  "', table.concat(t) };\n"
                  "msg_place_name = { 'house', '" +
                  fits + "x' };\nmsg_name = { 'neighbour', 'merchant', table.concat(t) };\n");
    platform->logLines.clear();
    ASSERT_TRUE(readProfile());
    const PlayerProfile& p = playerProfile();
    EXPECT_EQ(p.castle_name[0], fits);
    // The text has 63 + 2 + 4 = 69 bytes. A cut at 64 would leave the first byte of the two-byte
    // letter without its second, so the cut moves back to 63.
    EXPECT_EQ(p.castle_name[1], std::string(kMaxContentName - 1, 'b'));
    EXPECT_EQ(p.castle_name[2], std::string(kMaxContentName, 'c'));
    EXPECT_EQ(p.msg_place_name[0], "house");
    EXPECT_EQ(p.msg_place_name[1], fits);
    EXPECT_EQ(p.msg_name[1], "merchant");
    EXPECT_EQ(p.msg_name[2], std::string(kMaxContentName, 'c'));
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    for (const char* field :
         {"castle_name[2] (at most 64 bytes) a text of 69 bytes read as a text of 63 bytes",
          "castle_name[3] (at most 64 bytes) a text of 300000 bytes read as a text of 64 bytes",
          "msg_place_name[2] (at most 64 bytes) a text of 65 bytes read as a text of 64 bytes",
          "msg_name[3] (at most 64 bytes) a text of 300000 bytes read as a text of 64 bytes"})
        EXPECT_NE(held[0].find(field), std::string::npos) << field << "\n" << held[0];
    // The space after the bracket belongs to the way the log names a field, so this finds a
    // message about the first name only.
    EXPECT_EQ(held[0].find("castle_name[1] "), std::string::npos);

    // Written back held, and read back without a word.
    const std::string saved = savedText();
    // Bounds the whole file as well: had the long names been written back in full, it would be
    // hundreds of thousands of bytes.
    EXPECT_LT(saved.size(), 20000u);
    EXPECT_EQ(saved.find(std::string(kMaxContentName + 1, 'c')), std::string::npos);
    // The second read takes the file just saved. Corrected values have to be valid themselves, or
    // the same Warning would return at each start.
    platform->logLines.clear();
    ASSERT_TRUE(readProfile());
    EXPECT_FALSE(platform->logged("read other than as written"));
    EXPECT_EQ(playerProfile().castle_name[2], std::string(kMaxContentName, 'c'));
}

TEST_F(ProfileFileTest, TextsWithQuotesBackslashesAndLineBreaksSurvive) {
    activate(0);
    initProfileForNewPlayer();
    playerProfile().castle_name[0] = "the \"old\" gate";
    // The backslash at the end is the hard part: written as it is, it would escape the closing
    // quote and the text would run on into the rest of the file.
    playerProfile().msg_place_name[1] = "C:\\temple\\";
    // A raw line break may not stand in a quoted Lua text, and "]]" would end a text written in
    // long brackets, so neither form works without care.
    playerProfile().msg_name[2] = "line\nbreak ]]";
    // The length is given because the text holds a zero byte; built from the bare literal it would
    // end after "ab".
    playerProfile().msg_name[3] = std::string("ab\0cd", 5);
    writeProfile();
    initProfileForNewPlayer();
    ASSERT_TRUE(readProfile());
    EXPECT_EQ(playerProfile().msg_name[3], std::string("ab\0cd", 5));
    EXPECT_EQ(playerProfile().castle_name[0], "the \"old\" gate");
    EXPECT_EQ(playerProfile().msg_place_name[1], "C:\\temple\\");
    EXPECT_EQ(playerProfile().msg_name[2], "line\nbreak ]]");
}

// A value of another kind than its field's reads as the field's kind reads
// it: a flag is true for true or a number other than 0 ("1" and NaN too,
// "yes" and a table not), a number is the whole part of a number or of a
// text that spells one (0 for anything else), a text is a text or a
// number's text ("" for anything else). A list that is no table keeps its
// start values; a level's name the content has no level of (the whole name:
// a zero byte and what follows count) reads as the empty text; items past a
// list's count are dropped. Each is named in the file's one Warning as the
// file wrote it, every byte shown, and written back as read, which then
// reads back without a word.
TEST_F(ProfileFileTest, ValuesOfAnotherKindOrUnknownLevelsAreNamedAndWrittenBackAsRead) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    // The whole statement with all kCastleNames empty names, which is what has to be written when
    // castle_name is no table and the list keeps its start values.
    std::string castleStart = "castle_name = { \"\"";
    for (int i = 1; i < kCastleNames; ++i) castleStart += ",\"\"";
    castleStart += " };";
    struct Case {
        std::string file;
        std::vector<std::string> logged;  // empty: read as written, without a word
        // Compared as the beginning of a line, so long lists may be left open at the end. It may
        // span several lines, which then follow the writer's order: the case that sets gold first
        // expects score, lives, gold, phoenix.
        std::string written;              // a line of the file written back
    };
    // The case with \0 plants a valid level name followed by a zero byte and an x. A comparison
    // that stops at the zero byte would accept it as level_0_basic_01, so the full length has to
    // count, and the log shows the byte as \x00.
    const Case cases[] = {
        {"msg_level_due = {};", {"msg_level_due a table read as \"\""}, "msg_level_due = \"\";"},
        {"msg_level_due = true;", {"msg_level_due true read as \"\""}, "msg_level_due = \"\";"},
        {"msg_level_due = -5;",
         {"msg_level_due (a level of the content) -5 read as \"\""},
         "msg_level_due = \"\";"},
        {"msg_level_due = 1e300;",
         {"msg_level_due (a level of the content) 1e+300 read as \"\""},
         "msg_level_due = \"\";"},
        {"msg_level_due = 0/0;",
         {"msg_level_due (a level of the content) nan read as \"\""},
         "msg_level_due = \"\";"},
        {"msg_level_due = 'level_0_basic_01\\0x';",
         {"msg_level_due (a level of the content) \"level_0_basic_01\\x00x\" read as \"\""},
         "msg_level_due = \"\";"},
        {"msg_level_due = 'level_9_basic_77';",
         {"msg_level_due (a level of the content) \"level_9_basic_77\" read as \"\""},
         "msg_level_due = \"\";"},
        {"msg_level_due = 'level_0_basic_02';", {}, "msg_level_due = \"level_0_basic_02\";"},
        {"msg_level_posted = 'level_0_basic_01\\n\\255';",
         {"msg_level_posted (a level of the content) \"level_0_basic_01\\n\\xff\" read as \"\""},
         "msg_level_posted = \"\";"},
        {"msg_level_posted = 'level_0_reserve_01';",
         {},
         "msg_level_posted = \"level_0_reserve_01\";"},
        {"castle_name = { {}, 7, false, 'temple' };",
         {"castle_name[1] a table read as \"\"", "castle_name[2] 7 read as \"7\"",
          "castle_name[3] false read as \"\""},
         "castle_name = { \"\",\"7\",\"\",\"temple\",\"\","},
        {"castle_name = 'temple';",
         {"castle_name \"temple\" read as its start values"},
         castleStart},
        {"msg_name = { 'neighbour', 1/0, {} };",
         {"msg_name[2] inf read as \"inf\"", "msg_name[3] a table read as \"\""},
         "msg_name = { \"neighbour\",\"inf\",\"\","},
        {"msg_place_name = { true, 'house' };",
         {"msg_place_name[1] true read as \"\""},
         "msg_place_name = { \"\",\"house\","},
        {"is_play = 5;", {"is_play 5 read as true"}, "is_play = 1;"},
        {"is_play = 'yes';", {"is_play \"yes\" read as false"}, "is_play = 0;"},
        {"is_play = '1';", {"is_play \"1\" read as true"}, "is_play = 1;"},
        {"is_play = true;", {}, "is_play = 1;"},
        {"is_show_tips = {};", {"is_show_tips a table read as false"}, "is_show_tips = 0;"},
        {"is_trophy = { {}, 0/0, -2, true, 1, 0, '0', 'x' };",
         {"is_trophy[1] a table read as false", "is_trophy[2] nan read as true",
          "is_trophy[3] -2 read as true", "is_trophy[7] \"0\" read as false",
          "is_trophy[8] \"x\" read as false"},
         "is_trophy = { false,true,true,true,true,false,false,false,"},
        {"gold = 2.5; score = '120'; lives = true; phoenix = '0x10';",
         {"gold 2.5 read as 2", "score \"120\" read as 120", "lives true read as 0",
          "phoenix \"0x10\" read as 16"},
         "score = 120;\nlives = 0;\ngold = 2;\nphoenix = 16;"},
        {"chapter_med = { 0, 1, 0, 0, 0, 2, 2 };",
         {"chapter_med 7 items read as its first 5"},
         "chapter_med = { 0,1,0,0,0 };"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dir.write("profile_0.lua", c.file);
        platform->logLines.clear();
        ASSERT_TRUE(readProfile());
        const std::vector<std::string> held = platform->loggedLines("read other than as written");
        // Also guards the loop below: held[0] is used only when messages are expected, and then
        // exactly one Warning is there.
        ASSERT_EQ(held.size(), c.logged.empty() ? 0u : 1u);
        for (const std::string& line : c.logged)
            EXPECT_NE(held[0].find(line), std::string::npos) << line << "\n" << held[0];
        const std::string saved = savedText();
        EXPECT_NE(saved.find("\n" + c.written), std::string::npos) << c.written;
        platform->logLines.clear();
        // Reads the file just written and saves it again: one pass has to settle every value, so
        // the second read is silent and the second text equals the first.
        ASSERT_TRUE(readProfile());
        EXPECT_FALSE(platform->logged("read other than as written"));
        EXPECT_EQ(savedText(), saved);
    }
}

// A profile whose every value is of another kind (a text for each number and
// flag, each holding brackets as a logged value would; a number for each
// text): the file's one Warning names every one of them, hundreds, none cut.
TEST_F(ProfileFileTest, TheWarningNamesEveryValueHoweverMany) {
    ASSERT_TRUE(readGameConfig());
    activate(0);
    initProfileForNewPlayer();
    std::vector<std::string> fields;
    // Gives a value of the wrong kind for one the game wrote, judged by its first character: a
    // quote marks a text, which gets the number 0.5, and anything else gets a text holding the
    // field's own name. It also notes the name, so fields ends up in the order of the file.
    const auto hostile = [&fields](const std::string& written, const std::string& field) {
        fields.push_back(field);
        return written[0] == '"' ? std::string("0.5") : "'[" + field + "]]'";
    };
    std::string file;
    for (const std::string& line : lines(savedText())) {
        const std::string::size_type equals = line.find(" = ");
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string key = line.substr(0, equals);
        // Takes what stands between " = " and the last ";". In "gold = 500;" the equals position
        // is 4, so the value starts at 7 and is 10 - 4 - 3 = 3 characters long.
        const std::string value = line.substr(equals + 3, line.rfind(';') - equals - 3);
        if (value[0] != '{') {
            file += key + " = " + hostile(value, key) + ";\n";
            continue;
        }
        // "{ a,b,c }": the items the game writes hold no commas.
        std::istringstream items(value.substr(2, value.size() - 4));
        file += key + " = { ";
        // Raised before use, so that the names start at [1] as they do in the log.
        int n = 0;
        for (std::string item; std::getline(items, item, ',');)
            file += hostile(item, key + "[" + std::to_string(++n) + "]") + ", ";
        file += "};\n";
    }
    // Makes sure the file was really taken apart; with an empty list of fields the checks below
    // would prove little.
    ASSERT_GT(fields.size(), 50u);
    dir.write("profile_0.lua", file);
    platform->logLines.clear();
    ASSERT_TRUE(readProfile());
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    // The message is longer than this limit on logged text, so it shows that the limit does not
    // cut the list of fields.
    EXPECT_GT(held[0].size(), zest::kLoggedTextBytes);
    // Counts one " read as " for each value named. The opening words of the Warning, "read other
    // than as written", do not match it.
    std::size_t named = 0;
    for (std::size_t at = held[0].find(" read as "); at != std::string::npos;
         at = held[0].find(" read as ", at + 1))
        ++named;
    EXPECT_EQ(named, fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The planted texts repeat the field names, as in "[gold]]", so a bare name could be found
        // inside a value. The separator in front and the space behind it pin the match to the
        // place where the field itself is named.
        const std::string after = (i == 0 ? ": " : ", ") + fields[i] + " ";
        EXPECT_NE(held[0].find(after), std::string::npos) << fields[i];
    }
}

TEST_F(ProfileFileTest, WithoutAnActivePlayerNothingIsReadOrWritten) {
    initProfileForNewPlayer();
    playerProfile().gold = 3;
    // A file that the first slot could well point to: if having no active player were taken as
    // index 0, this 999 would be loaded or the file overwritten.
    dir.write("profile_0.lua", "gold = 999;");
    // Having no player is not a failure: the result is true, and the values in memory stay as they
    // were.
    EXPECT_TRUE(readProfile());
    writeProfile();
    EXPECT_EQ(playerProfile().gold, 3);
    EXPECT_EQ(dir.read("profile_0.lua"), "gold = 999;");
}

TEST_F(ProfileFileTest, LoadingReadsTheListThenTheActivePlayersFile) {
    // The active player has index 0 but slot 4, so the values have to come from "profile_4.lua".
    // This also fixes the order: the list has to be read before the file's name is known.
    dir.write("profile_list.lua",
              "next_uin = 8;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
              "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 4,1,2,3,4,5 };");
    dir.write("profile_4.lua",
              "uin = 2; gold = 1234; options_sound_volume = 5; options_music_volume = 6;"
              " options_is_cursor_system = 0;");
    gameOptions().soundVolume = 80;  // as "options.lua" left it
    EXPECT_TRUE(loadProfiles());
    EXPECT_EQ(playerList().next_uin, 8);
    EXPECT_EQ(playerProfile().uin, 2);
    EXPECT_EQ(playerProfile().gold, 1234);
    // The file does not mention this field, so it has the start value of a new player.
    EXPECT_EQ(playerProfile().intro_reel_skip, 0);
    EXPECT_EQ(gameOptions().soundVolume, 5);
    EXPECT_EQ(gameOptions().musicVolume, 6);
    EXPECT_FALSE(gameOptions().isCursorSystem);
}

TEST_F(ProfileFileTest, NumbersReadAsBooleans) {
    activate(0);
    dir.write("profile_0.lua",
              "is_trophy = { 1, 0, true, false, 2 }; is_show_tips = 1; is_play = 0;");
    ASSERT_TRUE(readProfile());
    EXPECT_TRUE(playerProfile().is_trophy[0]);
    EXPECT_FALSE(playerProfile().is_trophy[1]);
    EXPECT_TRUE(playerProfile().is_trophy[2]);
    EXPECT_FALSE(playerProfile().is_trophy[3]);
    EXPECT_TRUE(playerProfile().is_trophy[4]);
    // The planted list has five items. This sixth one is not in it and keeps its start value of
    // false.
    EXPECT_FALSE(playerProfile().is_trophy[5]);
    EXPECT_TRUE(playerProfile().is_show_tips);
    EXPECT_FALSE(playerProfile().is_play);
}

TEST_F(ProfileFileTest, TheHouseFlagsFollowTheConfiguredHouseCount) {
    struct Case {
        int configured;
        std::string line;
    };
    // The count sets the length of the written list, down to a list of no items with both inner
    // spaces kept. A count of 25 is held to the 20 flags that are written at most.
    const Case cases[] = {
        {1, "is_map_house = { true };"},
        {3, "is_map_house = { true,true,true };"},
        {0, "is_map_house = {  };"},
        {25,
         "is_map_house = { true,true,true,false,false,false,false,false,false,false,false,false,"
         "false,false,false,false,false,false,false,true };"},
    };
    activate(0);
    for (const Case& c : cases) {
        // The count has to be in place before the profile is filled and written, since both use
        // it.
        configure("m_common.num_houses = " + std::to_string(c.configured));
        initProfileForNewPlayer();
        // Switched on in every case, but it may appear in the file only when the count reaches
        // that far: with 3 houses the line ends after the third flag.
        playerProfile().is_map_house[19] = true;
        std::vector<std::string> got = lines(savedText());
        ASSERT_EQ(got.size(), 68u);
        EXPECT_EQ(got[8], c.line) << c.configured;
        // What was written for each count has to load again, the empty list of 0 houses included.
        EXPECT_TRUE(readProfile()) << c.configured;
    }
    EXPECT_TRUE(platform->logged("num_houses"));
}

TEST_F(ProfileFileTest, PlantedCallsInAProfileDoNotRun) {
    activate(0);
    // A file that exists only if one of the planted statements really ran, since touch and opening
    // for writing would both create it.
    const std::string marker = dir.file("ran");
    const std::string planted[] = {
        "os.execute('touch " + marker + "')",
        "io.open('" + marker + "', 'w'):close()",
        "dofile('" + marker + "')",
        "require('os').execute('touch " + marker + "')",
        "loadstring(\"os.execute('touch " + marker + "')\")()",
    };
    for (const std::string& code : planted) {
        // The assignment comes before the call, so the script has already set 4242 when it fails.
        // The 500 checked below shows that a failing file contributes none of its values, not even
        // those set before the error.
        dir.write("profile_0.lua", "gold = 4242;\n" + code + "\n");
        EXPECT_FALSE(readProfile()) << code;
        EXPECT_FALSE(exists("ran")) << code;
        EXPECT_EQ(playerProfile().gold, 500) << code;
    }
}

// A profile cut short: the new player's values, the file kept aside whole
// (never overwritten by the next save), and the player told so.
TEST_F(ProfileFileTest, ATruncatedProfileLoadsNewPlayerValuesAndIsKeptAside) {
    activate(2);
    initProfileForNewPlayer();
    playerProfile().gold = 31337;
    const std::string full = savedText();
    // Half of the text is a real beginning of a profile, with many complete statements before the
    // cut. They must not be taken over while the rest is missing.
    const std::string truncated = full.substr(0, full.size() / 2);
    dir.write("profile_2.lua", truncated);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(readProfile());
    // The player is told (headless: on the error stream) where the file went.
    const std::string told = ::testing::internal::GetCapturedStderr();
    // The message has to give both names, the file that failed and the one it was moved to, so
    // that the player can find it.
    EXPECT_NE(told.find(dir.file("profile_2.lua") + " could not be read. It was kept aside as " +
                        dir.file("profile_2.lua.damaged-1")),
              std::string::npos)
        << told;
    EXPECT_EQ(playerProfile().gold, 500);
    EXPECT_EQ(dir.read("profile_2.lua.damaged-1"), truncated);
    // The damaged file is moved, not copied: its old name is free, and the next save starts a new
    // file there.
    EXPECT_FALSE(exists("profile_2.lua"));

    // The save that would have destroyed the player's data had the damaged file kept its name.
    writeProfile();
    EXPECT_TRUE(exists("profile_2.lua"));
    EXPECT_EQ(dir.read("profile_2.lua.damaged-1"), truncated);
}

TEST_F(ProfileFileTest, AnEndlessOrGreedyProfileLoadsNewPlayerValuesAndIsKeptAside) {
    activate(1);
    // The check run on the result wants a new player's 500 and not the 4242 handed in, so nothing
    // that such a file assigns may stay in the profile.
    expectBoundlessFilesKeptAside("profile_1.lua", "gold = 4242;", [] {
        EXPECT_FALSE(readProfile());
        EXPECT_EQ(playerProfile().gold, 500);
    });
}

TEST_F(ProfileFileTest, ABrokenFileOfAnotherPlayerNeverInheritsTheLoadedPlayersState) {
    activate(0);
    playerList().is_live[1] = true;
    playerList().slot[1] = 1;
    initProfileForNewPlayer();
    playerProfile().gold = 777;
    playerProfile().is_trophy[0] = true;
    writeProfile();
    // A statement without a value, so the file does not even parse and gives no fields at all.
    dir.write("profile_1.lua", "gold = ");

    // Only the index changes here; the global profile still holds the first player's 777 gold and
    // trophy. The failed read has to replace them with a new player's values, or the next save
    // would write them into the second player's file.
    playerList().active_num = 1;
    EXPECT_FALSE(readProfile());
    EXPECT_EQ(playerProfile().gold, 500);
    EXPECT_FALSE(playerProfile().is_trophy[0]);
}

// A list that is no table keeps its defaults, named in the file's one
// Warning; a list the file lacks (an older file) keeps them without a word.
TEST_F(ProfileFileTest, MissingOrMistypedArraysTakeTheirDefaults) {
    activate(0);
    dir.write("profile_0.lua",
              "gold = 9; is_trophy = 5; heroinfo_state = 'x'; castle_name = { \"hall\" };");
    platform->logLines.clear();
    EXPECT_TRUE(readProfile());
    EXPECT_EQ(playerProfile().gold, 9);
    EXPECT_EQ(playerProfile().is_trophy, (std::array<bool, kTrophyCount>{}));
    EXPECT_TRUE(playerProfile().is_tip[50]);  // missing: a new player's tips
    EXPECT_TRUE(playerProfile().is_build_open[2]);
    EXPECT_EQ(playerProfile().castle_name[0], "hall");
    // The planted list has one name, and the items after it keep their start values instead of
    // making the whole list invalid.
    EXPECT_EQ(playerProfile().castle_name[1], "");
    const std::vector<std::string> held = platform->loggedLines("read other than as written");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NE(held[0].find("is_trophy 5 read as its start values"), std::string::npos);
    EXPECT_NE(held[0].find("heroinfo_state \"x\" read as its start values"), std::string::npos);
    EXPECT_EQ(held[0].find("is_tip"), std::string::npos);
    // Counts every Warning in the log, not just those about changed values, so the lists missing
    // from the file cannot have caused one of another kind.
    EXPECT_EQ(platform->loggedLines("Warning").size(), 1u);
}

TEST_F(ProfileFileTest, AFailedWriteLeavesTheOldProfile) {
    activate(0);
    initProfileForNewPlayer();
    playerProfile().gold = 600;
    const std::string before = savedText();
    playerProfile().gold = 0;
    // From here on writing fails, as it would on a full disk. The new text must not reach the old
    // file before it is complete, so the file has to stay the same byte for byte.
    zest::setAtomicWriteFault(true);
    writeProfile();
    EXPECT_EQ(dir.read("profile_0.lua"), before);
}

TEST_F(ProfileFileTest, AMissingGameConfigurationGivesZerosInsteadOfEndingTheProgram) {
    // Takes away two tables and puts the number 3 where the buildings of chapter 0 are looked up,
    // so both a missing value and one of the wrong kind are met while the profile is filled.
    configure("m_common = nil; g_interface = { chapter_0 = 3 }; a44_gamehelp = nil");
    initProfileForNewPlayer();
    EXPECT_EQ(playerProfile().gold, 0);
    // With no list of buildings to read, none is open, where the demo configuration opens three.
    EXPECT_EQ(playerProfile().is_build_open, (std::array<bool, kBuildingCount>{}));
    EXPECT_TRUE(platform->logged("m_common"));
}

}  // namespace
}  // namespace shell_test
