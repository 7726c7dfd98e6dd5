// The game configuration "z_game.lua": the Lua state its tables live in, and
// the values read from it once at start-up (castle size, debug switches, the
// word form rule of counted texts, the size of each chapter). The rest of its
// tables (`levels_*`, `g_interface`, `g_heroes`, ...) are read from that state
// by the parts that use them.
#pragma once

#include <array>
#include <string>

#include "z_lua.h"

namespace shell {

constexpr int kChapterCount = 8;

// The keys of the `debug` table.
struct DebugFlags {
    bool is_gamelog = false;               // the gameplay log is written
    bool is_bonus_level_collapse = false;  // bonus levels end in a collapse
    bool is_collapse_coins = false;        // the collapse knocks coins off
    bool is_mapresult = false;             // returns from a level show the map result
    bool is_newman_window = false;         // new people are shown after every level
    bool is_cheats = false;                // the debug key chords work
};

// One chapter's sizes, from `g_interface.chapter_<n>`.
struct ChapterInfo {
    int med_parts = 0;
    int basic_levels = 0;
    int reserve_levels = 0;
    int townStatusMen1 = 0;  // town_status_man[1]
    int townStatusMen2 = 0;  // town_status_man[2]
};

struct GameConfig {
    int castleMaxUpgrades = 0;  // m_castle.max_upgrades
    DebugFlags debug;
    int numsRule1Low = 0;   // texts_format.nums_rule_1[1]
    int numsRule1High = 0;  // texts_format.nums_rule_1[2]
    int numsRule2Low = 0;   // texts_format.nums_rule_2[1]
    std::array<ChapterInfo, kChapterCount> chapters{};
};

// The Lua state holding the game configuration's tables: the process-wide
// state, unless a test hands in one of its own (nullptr goes back).
zest::Lua::State& gameConfigLua();
void setGameConfigLua(zest::Lua::State* state);

// The configuration read at start-up; nothing changes it afterwards.
GameConfig& gameConfig();
// The debug switches of `gameConfig()`, by the name the game uses everywhere.
DebugFlags& debugFlags();

// Reads `gameConfig()` from the tables "z_game.lua" left in `gameConfigLua()`.
// Missing numbers and flags read as 0 and false. A missing table is logged at
// Critical with its name and false comes back: the game cannot start without
// it. The castle's upgrades (`m_castle.upgrades`, from z_game_castle.lua) are
// read later, by the castle, but must be there too. What was read before the
// missing table is kept.
bool readGameConfig();

// Which of the three word forms ("_num_desc_1", "_2", "_3") a counted text
// takes for `count`: 1 when count is 1, 2 when it lies within nums_rule_1,
// 3 from nums_rule_2 upwards; the tests run in that order and a later match
// wins. 0 when none matches.
int wordFormOfCount(int count);

// The key of a counted text in `table` for `count`: `key` with "_" and the
// count's word form added when the table has that form, else `key` itself
// (a text whose words do not change with its number).
std::string countedKey(const zest::Lua::StackValue& table, const std::string& key, int count);

}  // namespace shell
