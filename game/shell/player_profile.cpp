#include "shell/player_profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/save_data.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"

namespace shell {

namespace {

struct Profiles {
    PlayerProfile active;
    PlayerProfile levelStart;
};
ModuleState<Profiles> g_profiles;

using zest::Lua::StackValue;

// A field of a configuration table. When the table is missing the value
// itself comes back (it is no table either), so that a chain of lookups
// ends in a value the caller tests, never in an exception.
StackValue configField(const StackValue& table, const char* key, const char* tableName) {
    if (table.isTable()) return table[key];
    ZLOGF(zest::kLogWarning, boost::format("z_game.lua has no table [%1%]") % tableName);
    return table;
}

int configInt(const StackValue& table, const char* key, const char* tableName) {
    if (!table.isTable()) {
        ZLOGF(zest::kLogWarning, boost::format("z_game.lua has no table [%1%]") % tableName);
        return 0;
    }
    return table[key].toInt();
}

// ---- start values that come from the game configuration ---------------------------

// The first `count` house flags from `m_common.init_houses`.
void startHouses(PlayerProfile& p, int count) {
    StackValue init =
        configField(zest::Lua::State::instance().global("m_common"), "init_houses", "m_common");
    if (init.isTable())
        for (int i = 1; i <= count; ++i) p.is_map_house[i - 1] = init[i].toBool();
}

// The buildings `g_interface.chapter_0.build_open[1..3]` are offered in the
// shop from the start.
void startOpenBuildings(PlayerProfile& p, int) {
    StackValue chapter =
        configField(zest::Lua::State::instance().global("g_interface"), "chapter_0", "g_interface");
    StackValue open = configField(chapter, "build_open", "g_interface.chapter_0");
    if (!open.isTable()) return;
    for (int j = 1; j <= 3; ++j) {
        int b = open[j].toInt();
        if (b >= 0 && b < kBuildingCount)
            p.is_build_open[b] = true;
        else
            ZLOGF(zest::kLogWarning, boost::format("build_open names no building [%1%]") % b);
    }
}

// Kept over game resets: set once, at start-up.
int (*g_helpPageOfKey)(const std::string& key) = nullptr;

// The help pages `a44_gamehelp.open_pages` are unlocked from the start.
void startHelpPages(PlayerProfile& p, int) {
    if (!g_helpPageOfKey) return;
    StackValue pages = configField(zest::Lua::State::instance().global("a44_gamehelp"),
                                   "open_pages", "a44_gamehelp");
    if (!pages.isTable()) return;
    int n = pages.length();
    for (int j = 1; j <= n; ++j) {
        int page = g_helpPageOfKey(pages[j].toString());
        if (page >= 0 && page < kHelpPageCount) p.is_gamehelp[page] = true;
    }
}

// ---- the profile's fields -----------------------------------------------------------

// When a field goes back to its start value.
enum class Reset {
    NewGame,    // with every new game (and for a new player)
    NewPlayer,  // only for a new player: a new game keeps it
    Never,      // set by whoever makes the profile (uin), or no field of it (options)
};

// A field's start value: `number` for it or every item of it (0 is also
// false and the empty text, 1 is true); then, when given, the entry `common`
// of `m_common`, or `set` with the field's item count.
struct Start {
    Reset reset;
    int number;
    const char* common;
    void (*set)(PlayerProfile&, int count);
};
constexpr Start value(int number, Reset reset) { return {reset, number, nullptr, nullptr}; }
constexpr Start common(const char* key) { return {Reset::NewGame, 0, key, nullptr}; }
constexpr Start computed(void (*set)(PlayerProfile&, int), Reset reset) {
    return {reset, 0, nullptr, set};
}
constexpr Start kGame = value(0, Reset::NewGame);
constexpr Start kPlayer = value(0, Reset::NewPlayer);
constexpr Start kKept = value(0, Reset::Never);

// Every statement of the profile file, in the file's order, with the field it
// holds and its start value. This list is the one description of the record:
// the start values, the reader and the writer all follow it. A new field is a
// member of PlayerProfile and one line here; its key must be new in the file.
// `f` is called as f(key, field, start) and, for an array written with fewer
// items than it holds, f(key, field, start, count).
template <typename Profile, typename Options, typename Field>
void eachProfileField(Profile& p, Options& o, int houses, Field&& f) {
    const Reset game = Reset::NewGame;
    const Reset player = Reset::NewPlayer;
    f("uin", p.uin, kKept);
    f("heroinfo_state", p.heroinfo_state, kPlayer);
    f("is_trophy", p.is_trophy, kPlayer);
    f("is_show_tips", p.is_show_tips, value(1, player));
    f("is_show_help", p.is_show_help, value(1, player));
    f("castle_upgrade", p.castle_upgrade, kGame);
    f("castle_name", p.castle_name, kGame);
    f("is_tip", p.is_tip, value(1, game));
    f("is_map_house", p.is_map_house, computed(startHouses, game), houses);
    f("is_map_build", p.is_map_build, kGame);
    f("is_map_build_work", p.is_map_build_work, kGame);
    f("is_build_open", p.is_build_open, computed(startOpenBuildings, game));
    f("is_build_msg", p.is_build_msg, kGame);
    f("build_need_res_gold", p.build_need_res_gold, kGame);
    f("is_gamehelp", p.is_gamehelp, computed(startHelpPages, player));
    f("is_play", p.is_play, kGame);
    f("dif", p.dif, value(1, game));
    f("lap", p.lap, kGame);
    f("max_level", p.max_level, kGame);
    f("chapter", p.chapter, kGame);
    f("level_type", p.level_type, kGame);
    f("level_common", p.level_common, kGame);
    f("level_basic", p.level_basic, kGame);
    f("level_reserve", p.level_reserve, kGame);
    f("level_extra", p.level_extra, kGame);
    f("chapter_med", p.chapter_med, kGame);
    f("score", p.score, common("init_score"));
    f("lives", p.lives, common("init_lives"));
    f("gold", p.gold, common("init_gold"));
    f("phoenix", p.phoenix, common("init_phoenix"));
    f("men", p.men, common("init_man_total"));
    f("food_dec", p.food_dec, common("init_food_dec"));
    f("defence_dec", p.defence_dec, common("init_defence_dec"));
    f("culture_dec", p.culture_dec, common("init_culture_dec"));
    f("is_msg", p.is_msg, kGame);
    f("msg_place_name", p.msg_place_name, kGame);
    f("msg_place_num", p.msg_place_num, kGame);
    f("msg_name", p.msg_name, kGame);
    f("msg_guin", p.msg_guin, kGame);
    f("msg_last_guin", p.msg_last_guin, kGame);
    f("skips", p.skips, common("init_skips"));
    f("town_status", p.town_status, kGame);
    f("is_game_ending", p.is_game_ending, kGame);
    f("is_game_win", p.is_game_win, kGame);
    f("stat_chains", p.stat_chains, kPlayer);
    f("stat_chips", p.stat_chips, kPlayer);
    f("stat_max_chain", p.stat_max_chain, kPlayer);
    f("stat_max_combo", p.stat_max_combo, kPlayer);
    f("stat_gold", p.stat_gold, kPlayer);
    f("stat_phoenix", p.stat_phoenix, kPlayer);
    f("stat_monoliths", p.stat_monoliths, kPlayer);
    f("stat_playtime", p.stat_playtime, kPlayer);
    f("stat_heroes", p.stat_heroes, kPlayer);
    f("stat_coins", p.stat_coins, kPlayer);
    f("stat_chests", p.stat_chests, kPlayer);
    f("stat_bonuslevel_chests", p.stat_bonuslevel_chests, kPlayer);
    f("stat_puzzle_completed", p.stat_puzzle_completed, kGame);
    f("stat_rank_hero_contract", p.stat_rank_hero_contract, kGame);
    f("stat_zeus_help", p.stat_zeus_help, kPlayer);
    f("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract, kGame);
    f("stat_joyman_contract_1", p.stat_joyman_contract_1, kPlayer);
    f("stat_build_contract", p.stat_build_contract, kPlayer);
    // The options live in GameOptions but travel with the player.
    f("options_sound_volume", o.soundVolume, kKept);
    f("options_music_volume", o.musicVolume, kKept);
    f("options_is_cursor_system", o.isCursorSystem, kKept);
    f("intro_reel_skip", p.intro_reel_skip, kPlayer);  // absent in older files: 0
}

// ---- start values ---------------------------------------------------------------

void startItem(int& v, int number) { v = number; }
void startItem(std::int64_t& v, int number) { v = number; }
void startItem(bool& v, int number) { v = number != 0; }
void startItem(std::string& v, int) { v.clear(); }
template <typename T, std::size_t N>
void startItem(std::array<T, N>& a, int number) {
    for (T& item : a) startItem(item, number);
}

class StartValues {
public:
    StartValues(PlayerProfile& p, bool full) : p_(p), full_(full) {}

    template <typename T>
    void operator()(const char*, T& field, const Start& start, int count = 0) {
        if (start.reset == Reset::Never || (start.reset == Reset::NewPlayer && !full_)) return;
        startItem(field, start.number);
        if constexpr (std::is_same_v<T, int>)
            if (start.common)
                field = configInt(zest::Lua::State::instance().global("m_common"), start.common,
                                  "m_common");
        if (start.set) start.set(p_, count);
    }

private:
    PlayerProfile& p_;
    bool full_;
};

void setNewProfileValues(PlayerProfile& p, bool full) {
    eachProfileField(p, gameOptions(), profileHouseCount(), StartValues(p, full));
}

// ---- writing ------------------------------------------------------------------

std::string scalarText(int v) { return std::to_string(v); }
std::string scalarText(std::int64_t v) { return std::to_string(v); }
std::string scalarText(bool v) { return v ? "1" : "0"; }
std::string itemText(int v) { return std::to_string(v); }
std::string itemText(bool v) { return v ? "true" : "false"; }
std::string itemText(const std::string& v) { return zest::luaQuote(v); }

// Scalars as "key = V;", arrays as "key = { a,b,c };" with no space after
// the commas; booleans are 1 or 0 alone and true or false in arrays.
class FileText {
public:
    template <typename T>
    void operator()(const char* key, const T& v, const Start&) {
        text_ += std::string(key) + " = " + scalarText(v) + ";\n";
    }
    template <typename T, std::size_t N>
    void operator()(const char* key, const std::array<T, N>& a, const Start&,
                    int count = static_cast<int>(N)) {
        text_ += std::string(key) + " = { ";
        count = std::min(count, static_cast<int>(N));
        for (int i = 0; i < count; ++i) {
            text_ += itemText(a[i]);
            if (i + 1 < count) text_ += ",";
        }
        text_ += " };\n";
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

std::string profileText(const PlayerProfile& p) {
    FileText text;
    eachProfileField(p, gameOptions(), profileHouseCount(), text);
    return text.text();
}

// ---- reading ------------------------------------------------------------------

void readItem(const StackValue& v, int& out) { out = v.toInt(); }
// Lua numbers are doubles: whole numbers are exact up to 2^53, far beyond any
// play time; the ends of the range are held rather than wrapped.
void readItem(const StackValue& v, std::int64_t& out) {
    const double d = v.toNumber();
    constexpr double kLimit = 9.2e18;  // just inside the 64-bit range
    if (!(d == d))
        out = 0;
    else if (d >= kLimit)
        out = std::numeric_limits<std::int64_t>::max();
    else if (d <= -kLimit)
        out = std::numeric_limits<std::int64_t>::min();
    else
        out = static_cast<std::int64_t>(d);
}
void readItem(const StackValue& v, bool& out) { out = v.toBool(); }
void readItem(const StackValue& v, std::string& out) { out = v.toString(); }

// A missing scalar reads as 0 or false; an array that is missing or no table
// keeps its start values (with a Warning).
class FileValues {
public:
    FileValues(zest::Lua::State& state, const std::string& path) : state_(state), path_(path) {}

    template <typename T>
    void operator()(const char* key, T& v, const Start&) {
        readItem(state_.global(key), v);
    }
    template <typename T, std::size_t N>
    void operator()(const char* key, std::array<T, N>& a, const Start&,
                    int count = static_cast<int>(N)) {
        StackValue array = state_.global(key);
        if (!isSavedArray(array, key, path_)) return;
        count = std::min(count, static_cast<int>(N));
        for (int i = 0; i < count; ++i) readItem(array[i + 1], a[i]);
    }

private:
    zest::Lua::State& state_;
    std::string path_;
};

// The globals of the profile file; nothing else is taken from it.
const std::vector<std::string>& profileKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        PlayerProfile p;
        GameOptions o;
        eachProfileField(p, o, 0, [&](const char* key, auto&&...) { names.emplace_back(key); });
        return names;
    }();
    return keys;
}

std::string activeProfilePath() {
    return userFilePath("profile_" + std::to_string(playerList().slot[playerList().active_num]) +
                        ".lua");
}

bool hasActivePlayer() {
    return playerList().active_num >= 0 && playerList().active_num < kPlayerSlots;
}

}  // namespace

void setHelpPageOfKey(int (*pageOf)(const std::string& key)) { g_helpPageOfKey = pageOf; }

PlayerProfile& playerProfile() { return g_profiles->active; }
PlayerProfile& levelStartProfile() { return g_profiles->levelStart; }

int profileHouseCount() {
    StackValue common = zest::Lua::State::instance().global("m_common");
    int n = configInt(common, "num_houses", "m_common");
    if (n < 1 || n > kMaxHouses)
        ZLOGF(zest::kLogWarning,
              boost::format("m_common.num_houses [%1%] is not 1 to %2%") % n % kMaxHouses);
    return n < 0 ? 0 : (n > kMaxHouses ? kMaxHouses : n);
}

void holdCampaignInRange(PlayerProfile& p, RangeReport& report) {
    constexpr int kUnbounded = std::numeric_limits<int>::max();
    report.hold("dif", p.dif, 0, kDifficultyCount - 1);
    report.hold("chapter", p.chapter, 0, kChapterCount - 1);
    report.hold("level_type", p.level_type, 0, kLevelTypeCount - 1);
    const ChapterInfo& info = gameConfig().chapters[p.chapter];
    report.hold("level_basic", p.level_basic, 0, info.basic_levels - 1);
    report.hold("level_reserve", p.level_reserve, 0, info.reserve_levels - 1);
    report.hold("level_extra", p.level_extra, 0, kUnbounded);
    report.hold("level_common", p.level_common, 0, kUnbounded);
    report.hold("max_level", p.max_level, 0, kUnbounded);
    for (int i = 0; i < kChapterMedSlots; ++i)
        report.hold("chapter_med[" + std::to_string(i + 1) + "]", p.chapter_med[i], 0,
                    kMedallionStates - 1);
}

void initNewProfile(int, bool full) { setNewProfileValues(playerProfile(), full); }

void resetProfileForNewGame(int mode) { initNewProfile(mode, false); }

void initProfileForNewPlayer() {
    playerProfile().uin = playerList().next_uin;
    initNewProfile(0, true);
}

bool loadProfiles() {
    setDefaultPlayerList();
    readPlayerList();
    playerProfile().uin = playerList().next_uin;
    initNewProfile(0, true);
    return readProfile();
}

bool readProfile() {
    if (!hasActivePlayer()) return true;
    const std::string path = activeProfilePath();
    // Whatever the file lacks keeps the values of a new player, never those
    // of the player that was loaded before.
    PlayerProfile loaded;
    loaded.uin = playerList().next_uin;
    setNewProfileValues(loaded, true);

    zest::Lua::State state;
    bool ok = readPlayerFile(state, path, profileKeys());
    if (ok) {
        eachProfileField(loaded, gameOptions(), profileHouseCount(), FileValues(state, path));
        RangeReport report(path);
        holdCampaignInRange(loaded, report);
        report.hold("options_sound_volume", gameOptions().soundVolume, 0, kMaxVolume);
        report.hold("options_music_volume", gameOptions().musicVolume, 0, kMaxVolume);
        report.log();
    }
    playerProfile() = loaded;
    return ok;
}

void writeProfile() {
    if (!hasActivePlayer()) return;
    writePlayerFile(activeProfilePath(), profileText(playerProfile()));
}

}  // namespace shell
