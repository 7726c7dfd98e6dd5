#include "shell/game_config.h"

#include <boost/format.hpp>
#include <string>

#include "shell/content_errors.h"
#include "shell/module_state.h"

namespace shell {

namespace {

struct ConfigState {
    GameConfig config;
    zest::Lua::State* lua = nullptr;  // a test's own state, else none
};
ModuleState<ConfigState> g_config;

using zest::Lua::StackValue;

// A table of the configuration, or false with a Critical line naming it:
// indexing a missing table would end the program without a word. When
// z_game.lua did not run whole, the player is told where it broke instead.
bool isConfigTable(const StackValue& value, const std::string& name) {
    if (value.isTable()) return true;
    // Begun with words, not the file's name: the stop notice opens a
    // paragraph with it, in capitals.
    noteStopReason(
        (boost::format("the game's configuration z_game.lua has no table [%1%]") % name).str(),
        gameConfigLua());
    return false;
}

bool readChapter(const StackValue& ui, int n, ChapterInfo& info) {
    const std::string name = "chapter_" + std::to_string(n);
    StackValue chapter = ui[name];
    if (!isConfigTable(chapter, "g_interface." + name)) return false;
    info.basic_levels = chapter["basic_levels"].toInt();
    info.reserve_levels = chapter["reserve_levels"].toInt();
    info.med_parts = chapter["med_parts"].toInt();
    StackValue men = chapter["town_status_man"];
    if (!isConfigTable(men, "g_interface." + name + ".town_status_man")) return false;
    info.townStatusMen1 = men[1].toInt();
    info.townStatusMen2 = men[2].toInt();
    return true;
}

}  // namespace

GameConfig& gameConfig() { return g_config->config; }
DebugFlags& debugFlags() { return g_config->config.debug; }

zest::Lua::State& gameConfigLua() {
    return g_config->lua ? *g_config->lua : zest::Lua::State::instance();
}

void setGameConfigLua(zest::Lua::State* state) { g_config->lua = state; }

bool readGameConfig() {
    zest::Lua::State& lua = gameConfigLua();
    GameConfig& c = gameConfig();

    StackValue castle = lua.global("m_castle");
    if (!isConfigTable(castle, "m_castle")) return false;
    c.castleMaxUpgrades = castle["max_upgrades"].toInt();
    // Without its upgrades the castle offers nothing to build, a whole part
    // of the game gone without a word: z_game_castle.lua broke or lost them.
    if (!isConfigTable(castle["upgrades"], "m_castle.upgrades")) return false;

    StackValue debug = lua.global("debug");
    if (!isConfigTable(debug, "debug")) return false;
    c.debug.is_gamelog = debug["is_gamelog"].toBool();
    c.debug.is_bonus_level_collapse = debug["is_bonus_level_collapse"].toBool();
    c.debug.is_collapse_coins = debug["is_collapse_coins"].toBool();
    c.debug.is_mapresult = debug["is_mapresult"].toBool();
    c.debug.is_newman_window = debug["is_newman_window"].toBool();
    c.debug.is_cheats = debug["is_cheats"].toBool();

    StackValue texts = lua.global("texts_format");
    if (!isConfigTable(texts, "texts_format")) return false;
    StackValue rule1 = texts["nums_rule_1"];
    if (!isConfigTable(rule1, "texts_format.nums_rule_1")) return false;
    c.numsRule1Low = rule1[1].toInt();
    c.numsRule1High = rule1[2].toInt();
    StackValue rule2 = texts["nums_rule_2"];
    if (!isConfigTable(rule2, "texts_format.nums_rule_2")) return false;
    c.numsRule2Low = rule2[1].toInt();

    StackValue ui = lua.global("g_interface");
    if (!isConfigTable(ui, "g_interface")) return false;
    for (int n = 0; n < kChapterCount; ++n)
        if (!readChapter(ui, n, c.chapters[n])) return false;
    return true;
}

int wordFormOfCount(int count) {
    int form = 0;
    if (count == 1) form = 1;
    if (count >= gameConfig().numsRule1Low && count <= gameConfig().numsRule1High) form = 2;
    if (count >= gameConfig().numsRule2Low) form = 3;
    return form;
}

std::string countedKey(const zest::Lua::StackValue& table, const std::string& key, int count) {
    const int form = wordFormOfCount(count);
    if (form == 0 || !table.isTable()) return key;
    const std::string formed = key + "_" + std::to_string(form);
    return table[formed].isNil() ? key : formed;
}

}  // namespace shell
