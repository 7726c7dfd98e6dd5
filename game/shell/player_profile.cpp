#include "shell/player_profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/saturating.h"
#include "shell/save_data.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"

namespace shell {

namespace {

struct Profiles {
    PlayerProfile active;
    PlayerProfile levelStart;
    // The file number of the player whose profile `active` is; -1 for none.
    int loadedFile = -1;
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

// The values a number (or every item of a list of numbers) may hold: `low`
// up to `high`, or up to what `highOf` gives for the item: a bound that comes
// from the game configuration or from a field earlier in the list (which is
// held first). An end past what the field's type holds means "as far as it
// goes".
struct Range {
    std::int64_t low;
    std::int64_t high;
    int (*highOf)(const PlayerProfile&, int item);
};
constexpr Range between(std::int64_t low, std::int64_t high) { return {low, high, nullptr}; }
constexpr Range upTo(int (*highOf)(const PlayerProfile&, int item)) { return {0, 0, highOf}; }
constexpr Range below(int count) { return between(0, count - 1); }
// Counts and amounts: never below 0, otherwise as large as the type holds
// (the totals saturate there rather than wrap).
constexpr Range kCount = between(0, std::numeric_limits<std::int64_t>::max());
// A total that losses may take below 0 (the gold earned, which a loss of the
// city's profits lowers): every value of its type.
constexpr Range kBalance =
    between(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());

// The most bytes a text (or every text of a list) may hold and, when given,
// which texts the content knows (`what` says which those are): a text it
// does not know reads as the empty text.
struct TextLimit {
    std::size_t bytes;
    bool (*known)(const std::string& text);
    const char* what;
};
// A level's name is the key of its entry in every per-level table; `levels_mode`
// is one of the entries a level cannot do without.
bool isContentLevel(const std::string& name) {
    const StackValue modes = gameConfigLua().global("levels_mode");
    return modes.isTable() && modes[name].isTable();
}
constexpr TextLimit kContentNameText{kMaxContentName, nullptr, nullptr};
constexpr TextLimit kLevelNameText{kMaxContentName, isContentLevel, "a level of the content"};

int mCommon(const char* key) {
    return configInt(zest::Lua::State::instance().global("m_common"), key, "m_common");
}
// The castle stops at the configured number of upgrades, and each upgrade
// names one part.
int castleTop(const PlayerProfile&, int) {
    return std::min(gameConfig().castleMaxUpgrades, kCastleNames);
}
// Nothing in the game adds lives or skips: a player has at most what a new
// game starts with.
int livesTop(const PlayerProfile&, int) { return mCommon("init_lives"); }
int skipsTop(const PlayerProfile&, int) { return mCommon("init_skips"); }
// The level counters point into the lists of the chapter (already held).
const ChapterInfo& chapterOf(const PlayerProfile& p) {
    return gameConfig()
        .chapters[static_cast<std::size_t>(std::clamp(p.chapter, 0, kChapterCount - 1))];
}
int basicTop(const PlayerProfile& p, int) { return chapterOf(p).basic_levels - 1; }
int reserveTop(const PlayerProfile& p, int) { return chapterOf(p).reserve_levels - 1; }
// A city message stands on a house or on a building slot.
int placeTop(const PlayerProfile& p, int slot) {
    return (p.msg_place_name[static_cast<std::size_t>(slot)] == "house" ? kMaxHouses
                                                                        : kBuildingCount) -
           1;
}

// Every statement of the profile file, in the file's order, with the field it
// holds, its start value and, for numbers, its range, for texts their
// length. This list is the one description of the record: the start values,
// the reader (and the ranges it holds values in) and the writer all follow
// it. A new field is a member of PlayerProfile and one line here; its key
// must be new in the file. `f` is called as f(key, field, start), f(key,
// field, start, range) for numbers, f(key, field, start, text limit) for
// texts and, for an array written with fewer items than it holds, f(key,
// field, start, count).
//
// Each range holds every value the game writes into its field (checked
// against each writer): the totals only grow (saturating), or are held at 0
// where they are spent (gold, phoenixes, skips); `stat_gold` alone goes
// below 0, as a loss of the city's profits lowers it.
template <typename Profile, typename Options, typename Field>
void eachProfileField(Profile& p, Options& o, int houses, Field&& f) {
    const Reset game = Reset::NewGame;
    const Reset player = Reset::NewPlayer;
    f("uin", p.uin, kKept, below(kUinLimit));
    f("heroinfo_state", p.heroinfo_state, kPlayer, below(kHeroWallStates));
    f("is_trophy", p.is_trophy, kPlayer);
    f("is_show_tips", p.is_show_tips, value(1, player));
    f("is_show_help", p.is_show_help, value(1, player));
    f("castle_upgrade", p.castle_upgrade, kGame, upTo(castleTop));
    f("castle_name", p.castle_name, kGame, kContentNameText);
    f("is_tip", p.is_tip, value(1, game));
    f("is_map_house", p.is_map_house, computed(startHouses, game), houses);
    f("is_map_build", p.is_map_build, kGame);
    f("is_map_build_work", p.is_map_build_work, kGame);
    f("is_build_open", p.is_build_open, computed(startOpenBuildings, game));
    f("is_build_msg", p.is_build_msg, kGame);
    f("build_need_res_gold", p.build_need_res_gold, kGame, kCount);
    f("is_gamehelp", p.is_gamehelp, computed(startHelpPages, player));
    f("is_play", p.is_play, kGame);
    f("dif", p.dif, value(1, game), below(kDifficultyCount));
    f("lap", p.lap, kGame, kCount);
    f("max_level", p.max_level, kGame, kCount);
    f("chapter", p.chapter, kGame, below(kChapterCount));
    f("level_type", p.level_type, kGame, below(kLevelTypeCount));
    f("level_common", p.level_common, kGame, kCount);
    f("level_basic", p.level_basic, kGame, upTo(basicTop));
    f("level_reserve", p.level_reserve, kGame, upTo(reserveTop));
    f("level_extra", p.level_extra, kGame, kCount);
    f("chapter_med", p.chapter_med, kGame, below(kMedallionStates));
    f("score", p.score, common("init_score"), kCount);
    f("lives", p.lives, common("init_lives"), upTo(livesTop));
    f("gold", p.gold, common("init_gold"), kCount);
    f("phoenix", p.phoenix, common("init_phoenix"), kCount);
    f("men", p.men, common("init_man_total"), kCount);
    f("food_dec", p.food_dec, common("init_food_dec"), kCount);
    f("defence_dec", p.defence_dec, common("init_defence_dec"), kCount);
    f("culture_dec", p.culture_dec, common("init_culture_dec"), kCount);
    f("is_msg", p.is_msg, kGame);
    f("msg_place_name", p.msg_place_name, kGame, kContentNameText);
    f("msg_place_num", p.msg_place_num, kGame, upTo(placeTop));
    f("msg_name", p.msg_name, kGame, kContentNameText);
    f("msg_guin", p.msg_guin, kGame, kCount);
    f("msg_last_guin", p.msg_last_guin, kGame, kCount);
    f("skips", p.skips, common("init_skips"), upTo(skipsTop));
    f("town_status", p.town_status, kGame, below(kChapterCount));
    f("is_game_ending", p.is_game_ending, kGame);
    f("is_game_win", p.is_game_win, kGame);
    f("stat_chains", p.stat_chains, kPlayer, kCount);
    f("stat_chips", p.stat_chips, kPlayer, kCount);
    f("stat_max_chain", p.stat_max_chain, kPlayer, kCount);
    f("stat_max_combo", p.stat_max_combo, kPlayer, kCount);
    f("stat_gold", p.stat_gold, kPlayer, kBalance);
    f("stat_phoenix", p.stat_phoenix, kPlayer, kCount);
    f("stat_monoliths", p.stat_monoliths, kPlayer, kCount);
    f("stat_playtime", p.stat_playtime, kPlayer, kCount);
    f("stat_heroes", p.stat_heroes, kPlayer, kCount);
    f("stat_coins", p.stat_coins, kPlayer, kCount);
    f("stat_chests", p.stat_chests, kPlayer, kCount);
    f("stat_bonuslevel_chests", p.stat_bonuslevel_chests, kPlayer, kCount);
    f("stat_puzzle_completed", p.stat_puzzle_completed, kGame, kCount);
    f("stat_rank_hero_contract", p.stat_rank_hero_contract, kGame, kCount);
    f("stat_zeus_help", p.stat_zeus_help, kPlayer, kCount);
    f("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract, kGame, kCount);
    f("stat_joyman_contract_1", p.stat_joyman_contract_1, kPlayer, kCount);
    f("stat_build_contract", p.stat_build_contract, kPlayer, kCount);
    // The options live in GameOptions but travel with the player.
    f("options_sound_volume", o.soundVolume, kKept, between(0, kMaxVolume));
    f("options_music_volume", o.musicVolume, kKept, between(0, kMaxVolume));
    f("options_is_cursor_system", o.isCursorSystem, kKept);
    f("intro_reel_skip", p.intro_reel_skip, kPlayer, kCount);  // absent in older files: 0
    // Absent in older files: "".
    f("msg_level_due", p.msg_level_due, kGame, kLevelNameText);
    f("msg_level_posted", p.msg_level_posted, kGame, kLevelNameText);
}

// The item count the list gives an array written with fewer items than it
// holds (the house flags), else `all`.
int givenCount(int all) { return all; }
int givenCount(int all, int count) { return std::min(count, all); }
int givenCount(int all, const Range&) { return all; }
int givenCount(int all, const TextLimit&) { return all; }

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

    template <typename T, typename... More>
    void operator()(const char*, T& field, const Start& start, const More&... more) {
        if (start.reset == Reset::Never || (start.reset == Reset::NewPlayer && !full_)) return;
        const int count = givenCount(kMaxHouses, more...);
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
std::string scalarText(const std::string& v) { return zest::luaQuote(v); }
std::string itemText(int v) { return std::to_string(v); }
std::string itemText(bool v) { return v ? "true" : "false"; }
std::string itemText(const std::string& v) { return zest::luaQuote(v); }

// Scalars as "key = V;", arrays as "key = { a,b,c };" with no space after
// the commas; booleans are 1 or 0 alone and true or false in arrays.
class FileText {
public:
    template <typename T, typename... More>
    void operator()(const char* key, const T& v, const Start&, const More&...) {
        text_ += std::string(key) + " = " + scalarText(v) + ";\n";
    }
    template <typename T, std::size_t N, typename... More>
    void operator()(const char* key, const std::array<T, N>& a, const Start&, const More&... more) {
        text_ += std::string(key) + " = { ";
        const int count = givenCount(static_cast<int>(N), more...);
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

std::string itemName(const char* key, int index) {
    return (boost::format("%1%[%2%]") % key % (index + 1)).str();
}

// Whether a field (each item of an array alike) is a number, which the list
// must give a range, or a text, which the list must give a length.
template <typename T>
[[maybe_unused]] constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <typename T>
[[maybe_unused]] constexpr bool kIsText = std::is_same_v<T, std::string>;

// Reads every field from the file and holds it where it belongs, in the
// list's order, so that a range that follows an earlier field sees that field
// held (`RangeReport` gives the rules). A missing scalar reads as 0, false or
// the empty text; an array that is missing or no table keeps its start
// values, and items past its count are dropped. A value of another kind than
// the field's reads as the field's kind reads it (a text "1" as the flag
// true, a table as 0, a number as its text); a number outside its range, or
// past what its type holds, is read as the nearest valid one; a text is cut
// to its length, and one the content must know (a level's name) and does
// not reads as the empty text. Each of these is noted in the file's report.
class FileValues {
public:
    FileValues(zest::Lua::State& state, const PlayerProfile& p, RangeReport& report)
        : state_(state), p_(p), report_(report) {}

    template <typename T, typename... More>
    void operator()(const char* key, T& v, const Start&, const More&... more) {
        read(state_.global(key), key, v, 0, more...);
    }
    template <typename T, std::size_t N, typename... More>
    void operator()(const char* key, std::array<T, N>& a, const Start&, const More&... more) {
        StackValue array = state_.global(key);
        if (!report_.holdList(key, array)) return;
        const int count = givenCount(static_cast<int>(N), more...);
        for (int i = 0; i < count; ++i) read(array[i + 1], itemName(key, i), a[i], i, more...);
        report_.holdListLength(key, array, count);
    }

private:
    template <typename T, typename... More>
    void read(const StackValue&, const std::string&, T&, int, const More&...) {
        static_assert(!kIsNumber<T>, "a number of the profile needs its range in the field list");
        static_assert(!kIsText<T>, "a text of the profile needs its length in the field list");
        static_assert(kIsNumber<T> || kIsText<T>,
                      "a field of the profile is a number, a text or "
                      "a flag");
    }
    // A flag, alone or in an array of a given count.
    template <typename... Count>
    void read(const StackValue& v, const std::string& field, bool& out, int, const Count&...) {
        report_.holdFlag(field, v, out);
    }
    void read(const StackValue& v, const std::string& field, std::string& out, int,
              const TextLimit& limit) {
        report_.holdText(field, v, out, limit.bytes, limit.known, limit.what);
    }
    template <typename T>
    void read(const StackValue& v, const std::string& field, T& out, int item, const Range& range) {
        constexpr std::int64_t kBottom = std::numeric_limits<T>::min();
        constexpr std::int64_t kTop = std::numeric_limits<T>::max();
        const std::int64_t high = range.highOf ? range.highOf(p_, item) : range.high;
        report_.holdNumber(field, v, out, static_cast<T>(std::clamp(range.low, kBottom, kTop)),
                           static_cast<T>(std::clamp(high, kBottom, kTop)));
    }

    zest::Lua::State& state_;
    const PlayerProfile& p_;
    RangeReport& report_;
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

bool hasActivePlayer() {
    return playerList().active_num >= 0 && playerList().active_num < kPlayerSlots;
}

int activeFile() { return hasActivePlayer() ? playerList().slot[playerList().active_num] : -1; }

std::string activeProfilePath() { return profileFilePath(activeFile()); }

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

void initNewProfile(int, bool full) { setNewProfileValues(playerProfile(), full); }

void resetProfileForNewGame(int mode) {
    // The game after a won campaign is its next lap, which the high scores
    // read; any other new game begins the count again.
    const PlayerProfile& p = playerProfile();
    const int lap = p.is_game_win ? saturatingSum(p.lap, 1) : 0;
    initNewProfile(mode, false);
    playerProfile().lap = lap;
}

void initProfileForNewPlayer() {
    playerProfile().uin = playerList().next_uin;
    initNewProfile(0, true);
    g_profiles->loadedFile = activeFile();
}

bool activeProfileLoaded() { return hasActivePlayer() && g_profiles->loadedFile == activeFile(); }

std::string profileFilePath(int file) {
    return userFilePath("profile_" + std::to_string(file) + ".lua");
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
        const int houses = profileHouseCount();
        RangeReport report(path);
        eachProfileField(loaded, gameOptions(), houses, FileValues(state, loaded, report));
        report.log();
    }
    playerProfile() = loaded;
    g_profiles->loadedFile = activeFile();
    return ok;
}

bool writeProfile() {
    if (!hasActivePlayer()) return true;
    return writePlayerFile(activeProfilePath(), profileText(playerProfile()));
}

}  // namespace shell
