#include "level/level_flow.h"

#include <boost/format.hpp>
#include <exception>
#include <vector>

#include "backgrounds/level_background.h"
#include "field/chain_input.h"
#include "field/field_effect_pools.h"
#include "field/field_model.h"
#include "field/field_render.h"
#include "field/field_step.h"
#include "field/level_loader.h"
#include "level/interface_controller.h"
#include "level/level_choice.h"
#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/medallion_panel.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/content_errors.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "z_cursor.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_readers.h"
#include "z_safe_file.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace level {

namespace {

using zest::Lua::StackValue;

// Texture groups of every level, of medallion levels, and of the level's
// own pictures.
constexpr int kLevelTextures = 100;
constexpr int kMedTextures = 101;
constexpr int kLevelOwnTextures = 102;

constexpr int kLevelTipFirst = 0;
constexpr int kLevelTipLast = 64;
// The bonus level's three tips, offered with the input step; the frame step
// offers every other level tip.
constexpr int kBonusLevelTipFirst = 13;
constexpr int kBonusLevelTipLast = 15;

// The per-level tables the level start and the field's loader index by the
// level's name: a level without its entry in one of them cannot be played.
const char* const kRequiredTables[] = {
    "levels_mode", "levels_back",  "levels_music",       "levels_startxy", "levels_chips",
    "levels_ver",  "levels_timer", "levels_fieldappear", "levels_hero",    "levels_med"};

bool hasEntry(const char* table, const std::string& level) {
    StackValue t = shell::gameConfigLua().global(table);
    return t.isTable() && t[level].isTable();
}

// `table`[level].name, or "" without that entry.
std::string nameIn(const char* table, const std::string& level) {
    if (!hasEntry(table, level)) return std::string();
    return zest::luaToString(shell::gameConfigLua().global(table)[level]["name"]);
}

int backgroundScenario(const std::string& level) {
    if (!hasEntry("levels_back", level)) return 0;
    return shell::gameConfigLua().global("levels_back")[level]["scenario"].toInt();
}

// The level choice keeps its own sizes so it needs no shell header; the
// copies below index the shell's arrays by them.
static_assert(kChapterCount == shell::kChapterCount);
static_assert(kMedallionSlots == shell::kChapterMedSlots);

CampaignPosition campaignPosition() {
    const shell::PlayerProfile& p = shell::playerProfile();
    CampaignPosition pos;
    pos.chapter = p.chapter;
    pos.levelType = p.level_type;
    pos.levelBasic = p.level_basic;
    pos.levelReserve = p.level_reserve;
    pos.levelExtra = p.level_extra;
    for (int i = 0; i < kMedallionSlots; ++i) pos.chapterMed[i] = p.chapter_med[i];
    return pos;
}

// The tables of `kRequiredTables` without an entry for the level, as
// "[levels_timer] and [levels_hero]"; "" when it has them all.
std::string missingEntries(const std::string& name) {
    std::vector<std::string> missing;
    for (const char* table : kRequiredTables)
        if (!hasEntry(table, name)) missing.push_back(std::string("[") + table + "]");
    std::string out;
    for (std::size_t i = 0; i < missing.size(); ++i)
        out += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    return out;
}

// What keeps the level from being played: an entry it lacks, a name that
// would leave its folder, a broken task; "" when nothing does.
std::string whyLevelIsUnplayable(const std::string& name) {
    for (const std::string& key : {name, nameIn("levels_back", name)}) {
        if (key.empty() || zest::isPlainFileName(key)) continue;
        return (boost::format("level [%1%]: [%2%] is no plain file name") % name % key).str();
    }
    const std::string missing = missingEntries(name);
    if (!missing.empty())
        return (boost::format("level [%1%] has no entry in %2%") % name % missing).str();
    return G_INT_TASK::brokenTaskEntries(name);
}

bool fieldMode() { return levelContext().LevelMode != LevelModeKind::NoField; }

}  // namespace

LevelChoiceConfig levelChoiceConfig() {
    LevelChoiceConfig c;
    for (int i = 0; i < kChapterCount; ++i) {
        const shell::ChapterInfo& info = shell::gameConfig().chapters[i];
        c.chapters[i] = {info.med_parts, info.basic_levels, info.reserve_levels};
    }
    StackValue g = shell::gameConfigLua().global("g_interface");
    if (g.isTable()) {
        c.maxExtraBonusLevels = g["max_extra_bonus_levels"].toInt();
        c.maxExtraBonusLevelsChapter0 = g["max_extra_bonus_levels_chapter_0"].toInt();
    }
    c.modeOfLevel = [](const std::string& name) { return nameIn("levels_mode", name); };
    return c;
}

std::string levelStartLogLine(const std::string& name, int chapter, int levelType, int levelCommon,
                              const std::string& modeName) {
    return (boost::format("\n========== G LEVEL START - %1% (chapter=%2%, type=%3%, "
                          "common_num=%4%), mode = %5% ==========") %
            name % chapter % levelType % levelCommon % modeName)
        .str();
}

int startWindowMusicVolume(int musicVolume) {
    if (musicVolume <= 0) return 0;
    const int v = musicVolume / 2;
    return v == 0 ? 3 : v;
}

bool enterLevel() {
    shell::openWindow(shell::WindowId::LEVEL_SCREEN);
    levelContext().levelPaused = false;
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
    const bool wasPlaying = shell::playerProfile().is_play;
    bool started = false;
    try {
        started = startLevel();
    } catch (const std::exception& e) {
        // Content the level's own files or entries break: the game stops
        // and tells the player why (the level file's first error, when what
        // broke is a table that file did not leave).
        shell::stopOnBrokenContent((boost::format("level [%1%] cannot be entered: %2%") %
                                    levelContext().levelName % e.what())
                                       .str(),
                                   e);
    }
    if (started) return true;
    // Whatever the start set up goes again; the player is left as after the
    // last level played.
    shell::closeWindow(shell::WindowId::A35_LEVEL_START);
    rollBackLevelTotals();
    leaveLevel();
    shell::playerProfile().is_play = wasPlaying;
    return false;
}

bool startLevel() {
    LevelContext& c = levelContext();
    shell::PlayerProfile& profile = shell::playerProfile();
    profile.is_play = true;
    // All a level takes from the one before is its name: the level choice
    // gives it back for a campaign position of no known level type.
    const std::string previousName = c.levelName;
    if (c.levelScript) shell::forgetContentFile(*c.levelScript);
    shell::assignFresh(c);

    c.levelName = chooseLevelName(campaignPosition(), levelChoiceConfig(), previousName);
    if (const std::string why = whyLevelIsUnplayable(c.levelName); !why.empty()) {
        shell::stopOnBrokenContent(why, shell::gameConfigLua());
        return false;
    }

    // A file that does not run is logged and the level goes on with what it
    // set: one that stops with a run-time error after its tables plays (a
    // syntax error anywhere runs none of it). Should the field then miss
    // a table, the player is told the file's first error, not the gap.
    const std::string dir = zest::luaToString(zest::Lua::State::instance().global("dir_leveldata"));
    c.levelScript.reset(new zest::Lua::State());
    shell::runContentFile(*c.levelScript, dir + c.levelName + ".lua",
                          (boost::format("level [%1%] cannot be entered") % c.levelName).str());

    c.levelModeName = nameIn("levels_mode", c.levelName);

    shell::levelStartProfile().score = profile.score;
    shell::levelStartProfile().gold = profile.gold;
    shell::levelStartProfile().phoenix = profile.phoenix;
    shell::levelStartProfile().men = profile.men;
    c.levelLoaded = 1;
    c.progressSaved = true;

    zest::loadTextureGroup(kLevelTextures);
    if (c.levelModeName == "med") zest::loadTextureGroup(kMedTextures);

    c.backgroundKey = nameIn("levels_back", c.levelName);
    G_INTERFACE::load();

    c.LevelMode = levelModeOf(c.levelModeName);
    if (c.LevelMode == LevelModeKind::NoField) {
        // Nothing of the level before may play on: the field is left empty.
        ZLOGF(zest::kLogError,
              boost::format("level [%1%] has mode [%2%], none of normal, med, bonus and puzzle; "
                            "the level has no field") %
                  c.levelName % c.levelModeName);
        field::resetGameField();
    } else {
        field::resetFieldForLevel();
    }

    backgrounds::LevelBackground::load(c.backgroundKey, backgroundScenario(c.levelName));
    G_INT_TASK::load();

    c.levelMusic = nameIn("levels_music", c.levelName);
    zest::switchMusic(c.levelMusic, zest::kDefaultFade, zest::kDefaultFade);
    // Lowered while the start window is open; the start phase brings it back.
    c.levelMusicVolume = shell::gameOptions().musicVolume;
    const int lowered = startWindowMusicVolume(c.levelMusicVolume);
    if (lowered > 0) zest::slideSoundVolume(c.levelMusic, lowered, 50);

    // The level's letter comes on the next way back to the city map, won or
    // lost, once: a level whose letter was posted already brings it no more.
    profile.msg_level_due = c.levelName == profile.msg_level_posted ? "" : c.levelName;
    unlockHelpPages(c.levelName);
    clearTipQueue();
    shell::writeGameplayLog(levelStartLogLine(c.levelName, profile.chapter, profile.level_type,
                                              profile.level_common, c.levelModeName));
    openStartCard();
    return true;
}

void beginLevelPlay() { G_INTERFACE::startPlay(); }

bool updateLevelScreen() {
    LevelContext& c = levelContext();
    // A tip waiting to show holds the player's input, but only once the
    // field is quiet enough for it to show: a hero's fire runs on in the
    // input, and the tip waits for that fire to end.
    if (shell::isTransitionRunning() || c.levelPaused || (hasPendingLevelTip() && isFieldQuiet()) ||
        isTipWindowOpen() || c.levelLoaded != 1)
        return true;
    if (shell::debugChord(shell::keyR, shell::keyArrowRight)) {
        shell::requestTransition(shell::TransitionKind::RestartLevel);
        return true;
    }
    // A hero's fire can run on past the hold above while a tip waits; the
    // bonus level's tips come only with no level tip waiting at all.
    if (!hasPendingLevelTip())
        for (int id = kBonusLevelTipFirst; id <= kBonusLevelTipLast; ++id) offerLevelTip(id);
    G_MED::input();
    if (!c.levelRunning) return true;
    backgrounds::LevelBackground::update();
    G_INTERFACE::input();
    if (fieldMode()) field::handleFieldInput();
    return true;
}

bool frameLevelScreen() {
    LevelContext& c = levelContext();
    if (shell::isTransitionRunning() || c.levelPaused) return true;
    c.levelCalls.update();
    tickLevelTips();
    backgrounds::LevelBackground::frame();
    G_INTERFACE::update();
    if (c.levelLoaded == 1) {
        for (int id = kLevelTipFirst; id <= kLevelTipLast; ++id)
            if (id < kBonusLevelTipFirst || id > kBonusLevelTipLast) offerLevelTip(id);
        if (fieldMode()) field::stepField();
    }
    G_INTERFACE::stepLevelEnd();
    updateTrophies(G_INTERFACE::winRunning() ? shell::TrophyContext::LevelEnd
                                             : shell::TrophyContext::LevelPlay);
    return true;
}

bool renderLevelScreen() {
    backgrounds::LevelBackground::render();
    if (fieldMode()) field::renderField();
    G_INTERFACE::render();
    levelContext().levelEffects.render();
    return true;
}

void registerLevelScreen() {
    shell::registerWindowHandlers(shell::WindowId::LEVEL_SCREEN, updateLevelScreen,
                                  frameLevelScreen, renderLevelScreen);
}

void leaveLevel() {
    LevelContext& c = levelContext();
    shell::closeWindow(shell::WindowId::LEVEL_SCREEN);
    c.levelEffects.clear();
    backgrounds::LevelBackground::unload();
    G_INTERFACE::leave();
    if (fieldMode()) field::clearFieldEffects();
    zest::freeTextureGroup(kLevelTextures);
    if (c.levelModeName == "med") zest::freeTextureGroup(kMedTextures);
    zest::freeTextureGroup(kLevelOwnTextures);
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
}

void rollBackLevelTotals() {
    LevelContext& c = levelContext();
    if (!c.progressSaved) return;
    shell::PlayerProfile& p = shell::playerProfile();
    p.score = shell::levelStartProfile().score;
    p.gold = shell::levelStartProfile().gold;
    p.phoenix = shell::levelStartProfile().phoenix;
    p.men = shell::levelStartProfile().men;
    c.progressSaved = false;
    G_INT_TIMER::panel().levelScore = 0;
    G_INT_TIMER::panel().levelGold = 0;
    G_INT_TIMER::panel().levelPhoenix = 0;
}

}  // namespace level
