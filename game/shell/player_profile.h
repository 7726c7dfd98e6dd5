// The whole game state of the active player and its file
// "profile_<file number>.lua" in the user data folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace shell {

constexpr int kHeroWallSlots = 8;
// A hero wall slot: 0 locked, 1 picture puzzle to play, 2 hidden-object game
// to play, 3 done.
constexpr int kHeroWallStates = 4;
constexpr int kTrophyCount = 27;
constexpr int kCastleNames = 50;
// Tips 0..112; the profile file keeps one flag more than that (never read),
// as every file written so far has.
constexpr int kTipCount = 113;
constexpr int kStoredTipFlags = kTipCount + 1;
constexpr int kMaxHouses = 20;
constexpr int kBuildingCount = 28;
constexpr int kMessageSlots = 10;
constexpr int kHelpPageCount = 30;
constexpr int kChapterMedSlots = 5;
// Difficulties 0..2 (the tuning tables hold one entry each) and the level
// types 0 basic, 1 reserve, 2 extra.
constexpr int kDifficultyCount = 3;
constexpr int kLevelTypeCount = 3;
// A medallion slot: 0 not open, 1 open and to be played next, 2 done.
constexpr int kMedallionStates = 3;
// The longest name the profile takes from the content (a castle part, a city
// message and its place), in bytes. The game refuses a longer one where it
// takes it from the content, so every text it writes into the profile reads
// back whole; a longer one in the file is cut to this.
constexpr int kMaxContentName = 64;

// Every field is also one line of the field list in player_profile.cpp, which
// gives its key in the file, its start value and, for a number, the values it
// may hold; the defaults, the reader and the writer all follow that list.
struct PlayerProfile {
    int uin = 0;
    bool is_play = false;
    int dif = 0;
    int lap = 0;
    int score = 0;
    int lives = 0;
    int gold = 0;
    int phoenix = 0;
    int men = 0;
    int food_dec = 0;
    int defence_dec = 0;
    int culture_dec = 0;
    int max_level = 0;
    // Campaign position.
    int chapter = 0;
    int level_type = 0;  // 0 basic, 1 reserve, 2 extra
    int level_common = 0;
    int level_basic = 0;
    int level_reserve = 0;
    int level_extra = 0;
    std::array<int, kChapterMedSlots> chapter_med{};
    int castle_upgrade = 0;
    std::array<std::string, kCastleNames> castle_name;
    std::array<int, kHeroWallSlots>
        heroinfo_state{};  // 0 locked, 1 puzzle, 2 hidden objects, 3 done
    std::array<bool, kTrophyCount> is_trophy{};
    bool is_show_tips = false;
    bool is_show_help = false;
    std::array<bool, kMaxHouses> is_map_house{};  // the first m_common.num_houses are used
    std::array<bool, kBuildingCount> is_map_build{};
    std::array<bool, kBuildingCount> is_map_build_work{};
    std::array<bool, kStoredTipFlags> is_tip{};  // still to be shown
    int stat_chains = 0;
    int stat_chips = 0;
    int stat_max_chain = 0;
    int stat_max_combo = 0;
    int stat_gold = 0;
    int stat_phoenix = 0;
    int stat_monoliths = 0;
    // Milliseconds of play: an int would run out after about 596 hours.
    std::int64_t stat_playtime = 0;
    int stat_heroes = 0;
    int stat_coins = 0;
    int stat_chests = 0;
    int stat_bonuslevel_chests = 0;
    int stat_puzzle_completed = 0;
    int stat_rank_hero_contract = 0;
    int stat_zeus_help = 0;
    int stat_zeus_nohelplevel_contract = 0;
    int stat_joyman_contract_1 = 0;
    int stat_build_contract = 0;
    std::array<bool, kMessageSlots> is_msg{};
    std::array<std::string, kMessageSlots> msg_place_name;
    std::array<int, kMessageSlots> msg_place_num{};
    std::array<std::string, kMessageSlots> msg_name;
    std::array<int, kMessageSlots> msg_guin{};
    int msg_last_guin = 0;
    // The level entered last whose own message (its letter) the city map
    // has still to post; empty once posted, so that no later way back to the
    // map (Continue, the castle, a restart) posts it a second time.
    std::string msg_level_due;
    // The level whose letter the map posted last: entering that level again
    // (after a loss, the letter already read) makes its letter due no more.
    std::string msg_level_posted;
    std::array<bool, kHelpPageCount> is_gamehelp{};
    int skips = 0;
    int town_status = 0;
    std::array<bool, kBuildingCount> is_build_open{};
    std::array<bool, kBuildingCount> is_build_msg{};
    bool is_game_ending = false;
    bool is_game_win = false;
    std::array<int, kBuildingCount> build_need_res_gold{};  // 0 = base price
    int intro_reel_skip = 0;
};

// The active player's profile, and the copy the level flow takes at level
// start to roll an unfinished level back.
PlayerProfile& playerProfile();
PlayerProfile& levelStartProfile();

// The help pages unlocked from the start are named by key
// (`a44_gamehelp.open_pages`); the game help, which owns the pages, gives a
// key's page id through this hook, set once at start-up (app/wiring.cpp).
// Unset, or for a page id outside 0..29, the key unlocks nothing.
void setHelpPageOfKey(int (*pageOf)(const std::string& key));

// New-game values from "z_game.lua"; with `full` also those a new game keeps
// (trophies, help pages, statistics, hero wall, tips setting, intro count).
// `mode` is not used.
void initNewProfile(int mode, bool full);
// A new game of the same player: the new-game values, and `lap` one more
// when the campaign was won (a new lap), else 0.
void resetProfileForNewGame(int mode);
// `uin` := the player list's `next_uin`, then all new-player values.
void initProfileForNewPlayer();

// Start-up: player list defaults, the list file, new-player values, then the
// active player's file. Returns what `readProfile` returned.
bool loadProfiles();
// Loads the active player's file; true also when no player is active. When
// the file is missing or cannot be run the profile gets the new-player
// values (never another player's state) and false is returned. Every value
// is read by its field's kind and held to what the game may write there
// (the field list and `RangeReport` give the rules): a value of another kind
// reads as that kind reads it (a text "1" as the flag true, a text "12" as
// the number 12, a table as 0, false or the empty text, a number as its
// text), a fraction as its whole part, a number outside its range as the
// nearest valid one, a text is cut to its length, and a level's name the
// content has no level of reads as the empty text. All that was read other
// than as written is logged in one Warning for the file, and written back as
// read. A file whose last save failed is
// read from the text that waits to be written, never from the older file
// (`readPlayerFile`).
bool readProfile();
// Saves the active player's file; nothing when no player is active. False
// when it could not be written (the text then waits, `writePlayerFile`).
bool writeProfile();

// True when the profile in memory is the active player's own (read for it,
// or made for it as a new player): choosing that player again needs no
// reading, which could only bring back an older state.
bool activeProfileLoaded();

// "profile_<file>.lua" in the user data folder.
std::string profileFilePath(int file);

// How many house flags the profile file holds: `m_common.num_houses`, kept
// within 0..kMaxHouses.
int profileHouseCount();

}  // namespace shell
