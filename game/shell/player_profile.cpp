#include "shell/player_profile.h"

#include <vector>

#include "shell/player_list.h"
#include "shell/save_data.h"
#include "shell/standins.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"

namespace shell {

PlayerProfile playerProfile;
PlayerProfile levelStartProfile;

namespace {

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

void setNewProfileValues(PlayerProfile& p, bool full) {
    zest::Lua::State& config = zest::Lua::State::instance();
    p.is_play = false;
    p.dif = 1;
    p.lap = 0;
    {
        StackValue common = config.global("m_common");
        p.score = configInt(common, "init_score", "m_common");
        p.lives = configInt(common, "init_lives", "m_common");
        p.gold = configInt(common, "init_gold", "m_common");
        p.phoenix = configInt(common, "init_phoenix", "m_common");
        p.men = configInt(common, "init_man_total", "m_common");
        p.food_dec = configInt(common, "init_food_dec", "m_common");
        p.defence_dec = configInt(common, "init_defence_dec", "m_common");
        p.culture_dec = configInt(common, "init_culture_dec", "m_common");
    }
    p.max_level = p.chapter = p.level_type = p.level_common = 0;
    p.level_basic = p.level_reserve = p.level_extra = 0;
    p.chapter_med.fill(0);
    p.castle_upgrade = 0;
    for (std::string& s : p.castle_name) s.clear();
    p.is_tip.fill(true);

    p.is_map_house.fill(false);
    {
        int houses = profileHouseCount();
        StackValue init = configField(config.global("m_common"), "init_houses", "m_common");
        if (init.isTable())
            for (int i = 1; i <= houses; ++i) p.is_map_house[i - 1] = init[i].toBool();
    }

    p.is_map_build.fill(false);
    p.is_map_build_work.fill(false);
    p.is_build_open.fill(false);
    {
        StackValue chapter = configField(config.global("g_interface"), "chapter_0", "g_interface");
        StackValue open = configField(chapter, "build_open", "g_interface.chapter_0");
        if (open.isTable()) {
            for (int j = 1; j <= 3; ++j) {
                int b = open[j].toInt();
                if (b >= 0 && b < kBuildingCount)
                    p.is_build_open[b] = true;
                else
                    ZLOGF(zest::kLogWarning,
                          boost::format("build_open names no building [%1%]") % b);
            }
        }
    }
    p.build_need_res_gold.fill(0);
    p.is_build_msg.fill(false);

    p.is_msg.fill(false);
    for (std::string& s : p.msg_place_name) s.clear();
    for (std::string& s : p.msg_name) s.clear();
    p.msg_place_num.fill(0);
    p.msg_guin.fill(0);
    p.msg_last_guin = 0;

    p.skips = configInt(config.global("m_common"), "init_skips", "m_common");
    p.town_status = 0;
    p.is_game_ending = false;
    p.is_game_win = false;
    p.stat_rank_hero_contract = 0;
    p.stat_zeus_nohelplevel_contract = 0;
    p.stat_puzzle_completed = 0;

    if (!full) return;

    p.is_trophy.fill(false);
    p.is_gamehelp.fill(false);
    p.stat_chains = p.stat_chips = p.stat_max_chain = p.stat_max_combo = 0;
    p.stat_gold = p.stat_phoenix = p.stat_monoliths = p.stat_playtime = 0;
    p.stat_heroes = p.stat_coins = p.stat_chests = p.stat_bonuslevel_chests = 0;
    p.stat_puzzle_completed = p.stat_rank_hero_contract = p.stat_zeus_help = 0;
    p.stat_zeus_nohelplevel_contract = p.stat_joyman_contract_1 = p.stat_build_contract = 0;
    p.heroinfo_state.fill(0);
    p.is_show_tips = true;
    p.is_show_help = true;
    {
        StackValue pages = configField(config.global("a44_gamehelp"), "open_pages", "a44_gamehelp");
        if (pages.isTable()) {
            int n = pages.length();
            for (int j = 1; j <= n; ++j) {
                int page = helpPageIdFromKey(pages[j].toString());
                if (page >= 0 && page < kHelpPageCount) p.is_gamehelp[page] = true;
            }
        }
    }
    p.intro_reel_skip = 0;
}

// ---- writing ------------------------------------------------------------------

class ProfileText {
public:
    void value(const char* key, int v) {
        text_ += std::string(key) + " = " + std::to_string(v) + ";\n";
    }
    void flag(const char* key, bool v) { value(key, v ? 1 : 0); }

    template <std::size_t N>
    void ints(const char* key, const std::array<int, N>& a, int count = N) {
        items(key, count, [&](int i) { return std::to_string(a[i]); });
    }
    template <std::size_t N>
    void bools(const char* key, const std::array<bool, N>& a, int count = N) {
        items(key, count, [&](int i) { return std::string(a[i] ? "true" : "false"); });
    }
    template <std::size_t N>
    void strings(const char* key, const std::array<std::string, N>& a) {
        items(key, N, [&](int i) { return zest::luaQuote(a[i]); });
    }

    const std::string& text() const { return text_; }

private:
    template <typename F>
    void items(const char* key, int count, F item) {
        text_ += std::string(key) + " = { ";
        for (int i = 0; i < count; ++i) {
            text_ += item(i);
            if (i + 1 < count) text_ += ",";
        }
        text_ += " };\n";
    }

    std::string text_;
};

std::string profileText(const PlayerProfile& p) {
    ProfileText t;
    t.value("uin", p.uin);
    t.ints("heroinfo_state", p.heroinfo_state);
    t.bools("is_trophy", p.is_trophy);
    t.flag("is_show_tips", p.is_show_tips);
    t.flag("is_show_help", p.is_show_help);
    t.value("castle_upgrade", p.castle_upgrade);
    t.strings("castle_name", p.castle_name);
    t.bools("is_tip", p.is_tip);
    t.bools("is_map_house", p.is_map_house, profileHouseCount());
    t.bools("is_map_build", p.is_map_build);
    t.bools("is_map_build_work", p.is_map_build_work);
    t.bools("is_build_open", p.is_build_open);
    t.bools("is_build_msg", p.is_build_msg);
    t.ints("build_need_res_gold", p.build_need_res_gold);
    t.bools("is_gamehelp", p.is_gamehelp);
    t.flag("is_play", p.is_play);
    t.value("dif", p.dif);
    t.value("lap", p.lap);
    t.value("max_level", p.max_level);
    t.value("chapter", p.chapter);
    t.value("level_type", p.level_type);
    t.value("level_common", p.level_common);
    t.value("level_basic", p.level_basic);
    t.value("level_reserve", p.level_reserve);
    t.value("level_extra", p.level_extra);
    t.ints("chapter_med", p.chapter_med);
    t.value("score", p.score);
    t.value("lives", p.lives);
    t.value("gold", p.gold);
    t.value("phoenix", p.phoenix);
    t.value("men", p.men);
    t.value("food_dec", p.food_dec);
    t.value("defence_dec", p.defence_dec);
    t.value("culture_dec", p.culture_dec);
    t.bools("is_msg", p.is_msg);
    t.strings("msg_place_name", p.msg_place_name);
    t.ints("msg_place_num", p.msg_place_num);
    t.strings("msg_name", p.msg_name);
    t.ints("msg_guin", p.msg_guin);
    t.value("msg_last_guin", p.msg_last_guin);
    t.value("skips", p.skips);
    t.value("town_status", p.town_status);
    t.flag("is_game_ending", p.is_game_ending);
    t.flag("is_game_win", p.is_game_win);
    t.value("stat_chains", p.stat_chains);
    t.value("stat_chips", p.stat_chips);
    t.value("stat_max_chain", p.stat_max_chain);
    t.value("stat_max_combo", p.stat_max_combo);
    t.value("stat_gold", p.stat_gold);
    t.value("stat_phoenix", p.stat_phoenix);
    t.value("stat_monoliths", p.stat_monoliths);
    t.value("stat_playtime", p.stat_playtime);
    t.value("stat_heroes", p.stat_heroes);
    t.value("stat_coins", p.stat_coins);
    t.value("stat_chests", p.stat_chests);
    t.value("stat_bonuslevel_chests", p.stat_bonuslevel_chests);
    t.value("stat_puzzle_completed", p.stat_puzzle_completed);
    t.value("stat_rank_hero_contract", p.stat_rank_hero_contract);
    t.value("stat_zeus_help", p.stat_zeus_help);
    t.value("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract);
    t.value("stat_joyman_contract_1", p.stat_joyman_contract_1);
    t.value("stat_build_contract", p.stat_build_contract);
    t.value("options_sound_volume", gameOptions.soundVolume);
    t.value("options_music_volume", gameOptions.musicVolume);
    t.flag("options_is_cursor_system", gameOptions.isCursorSystem);
    t.value("intro_reel_skip", p.intro_reel_skip);
    return t.text();
}

// ---- reading ------------------------------------------------------------------

class ProfileReader {
public:
    ProfileReader(zest::Lua::State& state, const std::string& path) : state_(state), path_(path) {}

    int value(const char* key) { return state_.global(key).toInt(); }
    bool flag(const char* key) { return state_.global(key).toBool(); }

    template <std::size_t N>
    void ints(const char* key, std::array<int, N>& a, int count = N) {
        items(key, count, [&](int i, const StackValue& v) { a[i] = v.toInt(); });
    }
    template <std::size_t N>
    void bools(const char* key, std::array<bool, N>& a, int count = N) {
        items(key, count, [&](int i, const StackValue& v) { a[i] = v.toBool(); });
    }
    template <std::size_t N>
    void strings(const char* key, std::array<std::string, N>& a) {
        items(key, N, [&](int i, const StackValue& v) { a[i] = v.toString(); });
    }

private:
    template <typename F>
    void items(const char* key, int count, F store) {
        StackValue array = state_.global(key);
        if (!isSavedArray(array, key, path_)) return;
        for (int i = 0; i < count; ++i) store(i, array[i + 1]);
    }

    zest::Lua::State& state_;
    std::string path_;
};

void readProfileValues(PlayerProfile& p, zest::Lua::State& state, const std::string& path) {
    ProfileReader r(state, path);
    p.uin = r.value("uin");
    r.ints("heroinfo_state", p.heroinfo_state);
    r.bools("is_trophy", p.is_trophy);
    p.is_show_tips = r.flag("is_show_tips");
    p.is_show_help = r.flag("is_show_help");
    p.castle_upgrade = r.value("castle_upgrade");
    r.strings("castle_name", p.castle_name);
    r.bools("is_tip", p.is_tip);
    r.bools("is_map_house", p.is_map_house, profileHouseCount());
    r.bools("is_map_build", p.is_map_build);
    r.bools("is_map_build_work", p.is_map_build_work);
    r.bools("is_build_open", p.is_build_open);
    r.bools("is_build_msg", p.is_build_msg);
    r.ints("build_need_res_gold", p.build_need_res_gold);
    r.bools("is_gamehelp", p.is_gamehelp);
    p.is_play = r.flag("is_play");
    p.dif = r.value("dif");
    p.lap = r.value("lap");
    p.max_level = r.value("max_level");
    p.chapter = r.value("chapter");
    p.level_type = r.value("level_type");
    p.level_common = r.value("level_common");
    p.level_basic = r.value("level_basic");
    p.level_reserve = r.value("level_reserve");
    p.level_extra = r.value("level_extra");
    r.ints("chapter_med", p.chapter_med);
    p.score = r.value("score");
    p.lives = r.value("lives");
    p.gold = r.value("gold");
    p.phoenix = r.value("phoenix");
    p.men = r.value("men");
    p.food_dec = r.value("food_dec");
    p.defence_dec = r.value("defence_dec");
    p.culture_dec = r.value("culture_dec");
    r.bools("is_msg", p.is_msg);
    r.strings("msg_place_name", p.msg_place_name);
    r.ints("msg_place_num", p.msg_place_num);
    r.strings("msg_name", p.msg_name);
    r.ints("msg_guin", p.msg_guin);
    p.msg_last_guin = r.value("msg_last_guin");
    p.skips = r.value("skips");
    p.town_status = r.value("town_status");
    p.is_game_ending = r.flag("is_game_ending");
    p.is_game_win = r.flag("is_game_win");
    p.stat_chains = r.value("stat_chains");
    p.stat_chips = r.value("stat_chips");
    p.stat_max_chain = r.value("stat_max_chain");
    p.stat_max_combo = r.value("stat_max_combo");
    p.stat_gold = r.value("stat_gold");
    p.stat_phoenix = r.value("stat_phoenix");
    p.stat_monoliths = r.value("stat_monoliths");
    p.stat_playtime = r.value("stat_playtime");
    p.stat_heroes = r.value("stat_heroes");
    p.stat_coins = r.value("stat_coins");
    p.stat_chests = r.value("stat_chests");
    p.stat_bonuslevel_chests = r.value("stat_bonuslevel_chests");
    p.stat_puzzle_completed = r.value("stat_puzzle_completed");
    p.stat_rank_hero_contract = r.value("stat_rank_hero_contract");
    p.stat_zeus_help = r.value("stat_zeus_help");
    p.stat_zeus_nohelplevel_contract = r.value("stat_zeus_nohelplevel_contract");
    p.stat_joyman_contract_1 = r.value("stat_joyman_contract_1");
    p.stat_build_contract = r.value("stat_build_contract");
    gameOptions.soundVolume = r.value("options_sound_volume");
    gameOptions.musicVolume = r.value("options_music_volume");
    gameOptions.isCursorSystem = r.flag("options_is_cursor_system");
    p.intro_reel_skip = r.value("intro_reel_skip");  // absent in older files: 0
}

// The globals of the profile file; nothing else is taken from it.
const std::vector<std::string> kProfileKeys = {"uin",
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
                                               "intro_reel_skip"};

std::string activeProfilePath() {
    return userFilePath("profile_" + std::to_string(playerList.slot[playerList.active_num]) +
                        ".lua");
}

bool hasActivePlayer() {
    return playerList.active_num >= 0 && playerList.active_num < kPlayerSlots;
}

}  // namespace

int profileHouseCount() {
    StackValue common = zest::Lua::State::instance().global("m_common");
    int n = configInt(common, "num_houses", "m_common");
    if (n < 1 || n > kMaxHouses)
        ZLOGF(zest::kLogWarning,
              boost::format("m_common.num_houses [%1%] is not 1 to %2%") % n % kMaxHouses);
    return n < 0 ? 0 : (n > kMaxHouses ? kMaxHouses : n);
}

void initNewProfile(int, bool full) { setNewProfileValues(playerProfile, full); }

void resetProfileForNewGame(int mode) { initNewProfile(mode, false); }

void initProfileForNewPlayer() {
    playerProfile.uin = playerList.next_uin;
    initNewProfile(0, true);
}

bool loadProfiles() {
    setDefaultPlayerList();
    readPlayerList();
    playerProfile.uin = playerList.next_uin;
    initNewProfile(0, true);
    return readProfile();
}

bool readProfile() {
    if (!hasActivePlayer()) return true;
    const std::string path = activeProfilePath();
    // Whatever the file lacks keeps the values of a new player, never those
    // of the player that was loaded before.
    PlayerProfile loaded;
    loaded.uin = playerList.next_uin;
    setNewProfileValues(loaded, true);

    zest::Lua::State state;
    bool ok = zest::readSaveFile(state, path, kProfileKeys);
    if (ok) readProfileValues(loaded, state, path);
    playerProfile = loaded;
    return ok;
}

void writeProfile() {
    if (!hasActivePlayer()) return;
    zest::writeFileAtomically(activeProfilePath(), profileText(playerProfile));
}

}  // namespace shell
