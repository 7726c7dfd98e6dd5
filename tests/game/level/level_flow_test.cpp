#include "level/level_flow.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "game/shell/open_windows.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "level_windows/a35_level_start.h"
#include "level_windows/a7_level_summary.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_errors.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/counting_node.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_texture.h"

namespace level {
namespace {

using shell::WindowId;

using testing_support::CountingNode;

const char* const kLevel = "level_0_basic_01";

// The tables of one level; `mode` names its mode.
std::string levelTables(const std::string& mode) {
    return std::string("levels_mode = { level_0_basic_01 = { name = '") + mode +
           "' } }\n"
           "levels_back = { level_0_basic_01 = { name = 'g_back_test', scenario = 2 } }\n"
           "levels_music = { level_0_basic_01 = { name = 'music_test' } }\n"
           "levels_startxy = { level_0_basic_01 = { 100, 50 } }\n"
           "levels_chips = { level_0_basic_01 = { num = 3, skin = { 0, 1, 2 } } }\n"
           "levels_ver = { level_0_basic_01 = {} }\nlevels_hints_time = { level_0_basic_01 = 5000 "
           "}\n"
           "levels_timer = { level_0_basic_01 = { ttime = 60 } }\n"
           "levels_fieldappear = { level_0_basic_01 = { { 1, 0, 0 } } }\n"
           "levels_hero = { level_0_basic_01 = {} }\n"
           "levels_med = { level_0_basic_01 = { name = '' } }\n"
           "g_interface = { effect_chip_flash_time = { 4000, 8000 }, "
           "tip_tile_wavepause = { 6000 } }\n"
           "a44_gamehelp = { mode_1 = { max_pages = 1, order = { 'el_bomb' }, "
           "open_level = { 'level_0_basic_01' } }, mode_2 = { max_pages = 0 }, "
           "mode_3 = { max_pages = 0 } }\n";
}

const char* const kLevelFile =
    "marker = 7\ntiles = {}\nfor r = 0, 10 do\n  local row = {}\n"
    "  for c = 1, 16 do row[c] = 1 end\n  tiles['yy_' .. r] = row\nend\n";

class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::setGameConfigLua(&config);
        shell::gameConfig().chapters[0].basic_levels = 4;
        shell::gameOptions().musicVolume = 50;
        shell::setSceneNodeMaker(
            [this](const std::string&) { return std::make_shared<CountingNode>(&draws); });
        dir.write(std::string(kLevel) + ".lua", kLevelFile);
        setLevelDir(dir.path() + "/");
    }
    void TearDown() override {
        leaveLevel();
        shell::setSceneNodeMaker(nullptr);
        shell::setGameConfigLua(nullptr);
    }

    // One frame of input with exactly these keys held.
    void keys(std::initializer_list<int> held) {
        for (bool& k : platform->keys) k = false;
        for (int k : held) platform->keys[k] = true;
        zest::updateInput();
    }
    // A click: the left button goes down in one frame and up in the next.
    void click() {
        keys({1});
        keys({});
    }
    // A level entered from these tables, its start card shown.
    void enterTestLevel() {
        useTables(levelTables("normal"));
        enterLevel();
    }

    static void setLevelDir(const std::string& path) {
        lua_State* L = zest::Lua::State::instance().raw();
        lua_pushstring(L, path.c_str());
        lua_setglobal(L, "dir_leveldata");
    }
    void useTables(const std::string& text) {
        ASSERT_EQ(config.doFile(dir.write("config.lua", text)), 0);
    }

    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
    zest::Lua::State config;
    int draws = 0;
};

TEST_F(LevelFlowTest, EnteringStartsTheChosenLevelPausedBehindItsStartWindow) {
    struct Case {
        const char* mode;
        LevelModeKind levelMode;
    };
    for (const Case& c :
         {Case{"normal", LevelModeKind::Normal}, Case{"med", LevelModeKind::Normal},
          Case{"bonus", LevelModeKind::Bonus}, Case{"puzzle", LevelModeKind::Puzzle}}) {
        SCOPED_TRACE(c.mode);
        TearDown();
        testing_support::freshStart();
        SetUp();
        useTables(levelTables(c.mode));
        shell::playerProfile().score = 900;
        shell::playerProfile().gold = 40;
        shell::playerProfile().men = 12;

        EXPECT_TRUE(enterLevel());

        const LevelContext& l = levelContext();
        EXPECT_EQ(l.levelName, kLevel);
        ASSERT_TRUE(l.levelScript);
        EXPECT_EQ(l.levelScript->global("marker").toInt(), 7);  // its file ran in its own state
        EXPECT_EQ(l.levelModeName, c.mode);
        EXPECT_EQ(l.LevelMode, c.levelMode);
        EXPECT_EQ(l.backgroundKey, "g_back_test");
        EXPECT_EQ(l.levelMusic, "music_test");
        EXPECT_EQ(l.levelMusicVolume, 50);
        EXPECT_TRUE(shell::playerProfile().is_play);
        EXPECT_EQ(shell::levelStartProfile().score, 900);
        EXPECT_EQ(shell::levelStartProfile().gold, 40);
        EXPECT_EQ(shell::levelStartProfile().men, 12);
        EXPECT_TRUE(l.progressSaved);
        EXPECT_EQ(l.levelLoaded, 1);
        EXPECT_FALSE(l.levelRunning);
        EXPECT_TRUE(l.levelPaused);  // the start window holds the level
        EXPECT_TRUE(shell::isWindowOpen(WindowId::LEVEL_SCREEN));
        EXPECT_EQ(
            testing_shell::openWindows(),
            testing_shell::windowNumbers({WindowId::LEVEL_SCREEN, WindowId::A35_LEVEL_START}));
        EXPECT_TRUE(shell::playerProfile().is_gamehelp[7]);  // the level's help page
        EXPECT_FALSE(shell::gameFailed());
        leaveLevel();
    }
}

// The level entered names its letter as due, whatever was due before, and
// however the level then ends: the roll-back of a level left or lost keeps
// it. A level whose letter the map posted already makes nothing due.
TEST_F(LevelFlowTest, EnteringALevelMakesItsLetterDueUnlessItWasPostedAlready) {
    struct Case {
        const char* what;
        const char* dueBefore;
        const char* posted;
        const char* due;
    };
    const Case cases[] = {
        {"a first entry", "", "", kLevel},
        {"another level's letter not yet posted", "level_0_basic_02", "level_0_reserve_01", kLevel},
        {"entered again, its letter still due", kLevel, "", kLevel},
        {"entered again, its letter posted", "", kLevel, ""},
        {"its letter posted, another one due", "level_0_basic_02", kLevel, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.msg_level_due = c.dueBefore;
        p.msg_level_posted = c.posted;
        enterTestLevel();
        EXPECT_EQ(p.msg_level_due, c.due);
        EXPECT_EQ(p.msg_level_posted, c.posted);
        rollBackLevelTotals();
        leaveLevel();
        EXPECT_EQ(p.msg_level_due, c.due);
    }
}

TEST_F(LevelFlowTest, StartingALevelForgetsTheTipsStillWaiting) {
    namespace tips = level_windows::TipManager;
    useTables(levelTables("normal") +
              "a8_tips = { common = { win = { w = {} } }, TIP_M_INTRO = { win_name = 'w' } }\n");
    tips::loadConfig();
    tips::setTipCondition([](int, int&, int&) { return true; });
    shell::playerProfile().is_show_tips = true;
    shell::playerProfile().is_tip.fill(true);
    tips::offerTip(65, level_windows::TipContextCityMap);
    EXPECT_TRUE(tips::hasPendingTips());
    EXPECT_TRUE(enterLevel());
    EXPECT_FALSE(tips::hasPendingTips());
    tips::setTipCondition(nullptr);
}

TEST_F(LevelFlowTest, TheStartLineNamesTheLevelItsPlaceAndItsMode) {
    EXPECT_EQ(levelStartLogLine("level_1_basic_03", 1, 0, 7, "normal"),
              "\n========== G LEVEL START - level_1_basic_03 (chapter=1, type=0, common_num=7), "
              "mode = normal ==========");
}

TEST_F(LevelFlowTest, TheStartWindowLowersTheMusicToHalfAndNeverToSilence) {
    struct Case {
        int volume, lowered;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{2, 1}, Case{7, 3}, Case{50, 25}}) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(startWindowMusicVolume(c.volume), c.lowered);
    }
}

// Nothing of the level played before comes back: not its mode, nor its field.
TEST_F(LevelFlowTest, AnUnknownModeLeavesTheLevelWithoutAFieldAndSaysSo) {
    useTables(levelTables("bonus"));
    enterLevel();
    ASSERT_TRUE(field::gameField().cell(0, 0).present);
    leaveLevel();
    useTables(levelTables("sideways"));
    enterLevel();
    EXPECT_EQ(levelContext().LevelMode, LevelModeKind::NoField);
    EXPECT_EQ(levelContext().levelModeName, "sideways");
    for (const field::FieldCell& c : field::gameField().cells) EXPECT_FALSE(c.present);
    EXPECT_TRUE(platform->logged("level [level_0_basic_01] has mode [sideways]"));
    EXPECT_TRUE(platform->logged("the level has no field"));
    EXPECT_FALSE(shell::gameFailed());
}

// A level the game cannot play is not entered and the game stops on broken
// content: a Critical line and the reason the player reads name the level
// and everything it lacks (every table, not the first alone); nothing of the
// level stays set up and the player's totals and game in progress are as
// before, so they are what is saved.
TEST_F(LevelFlowTest, ALevelThatCannotBeStartedStopsTheGameNamingWhatItLacks) {
    struct Case {
        const char* what;
        std::string tables;
        std::string line;
    };
    std::vector<Case> cases;
    for (const char* table :
         {"levels_mode", "levels_back", "levels_music", "levels_startxy", "levels_chips",
          "levels_ver", "levels_timer", "levels_fieldappear", "levels_hero", "levels_med"})
        cases.push_back({table, levelTables("normal") + table + " = {}\n",
                         std::string("level [level_0_basic_01] has no entry in [") + table + "]"});
    cases.push_back({"two tables", levelTables("normal") + "levels_timer = {}\nlevels_hero = {}\n",
                     "level [level_0_basic_01] has no entry in [levels_timer] and [levels_hero]"});
    cases.push_back(
        {"three tables",
         levelTables("normal") + "levels_mode = {}\nlevels_timer = {}\nlevels_hero = {}\n",
         "level [level_0_basic_01] has no entry in [levels_mode], [levels_timer] and "
         "[levels_hero]"});
    cases.push_back(
        {"a background leaving its folder",
         levelTables("normal") +
             "levels_back = { level_0_basic_01 = { name = '../../x', scenario = 0 } }\n",
         "level [level_0_basic_01]: [../../x] is no plain file name"});
    for (const bool playing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (playing ? ", a game in progress" : ""));
            // The stop of the case before raised the quit flag, which only
            // an engine start lowers; that start leaves no platform behind.
            testing_support::freshStart();
            testing_support::ScopedFakePlatform casePlatform;
            SetUp();
            useTables(c.tables);
            shell::playerProfile().is_play = playing;
            shell::playerProfile().gold = 70;

            EXPECT_FALSE(enterLevel());

            EXPECT_TRUE(casePlatform->logged("Critical  | " + c.line + "."));
            EXPECT_TRUE(shell::gameFailed());
            EXPECT_TRUE(zest::quitRequested());
            EXPECT_NE(shell::stopNotice().find("\n\nL" + c.line.substr(1) + "."), std::string::npos)
                << shell::stopNotice();
            EXPECT_FALSE(shell::isWindowOpen(WindowId::LEVEL_SCREEN));
            EXPECT_FALSE(shell::isWindowOpen(WindowId::A35_LEVEL_START));
            EXPECT_FALSE(levelContext().progressSaved);
            EXPECT_EQ(shell::playerProfile().is_play, playing);
            EXPECT_EQ(shell::playerProfile().gold, 70);
            TearDown();
        }
    }
}

// Broken content met while the level starts (a level file whose `tiles`
// is a number) stops the game naming the level; what the start had set up
// is taken down and the totals it saved are put back.
TEST_F(LevelFlowTest, ALevelWhoseContentBreaksWhileStartingIsTakenDownAgain) {
    useTables(levelTables("normal"));
    dir.write(std::string(kLevel) + ".lua", "tiles = 7\n");
    shell::playerProfile().score = 300;
    EXPECT_FALSE(enterLevel());
    EXPECT_TRUE(platform->logged("Critical  | level [level_0_basic_01] cannot be entered: "));
    EXPECT_TRUE(shell::gameFailed());
    EXPECT_TRUE(zest::quitRequested());
    EXPECT_NE(shell::stopNotice().find("\n\nLevel [level_0_basic_01] cannot be entered: "),
              std::string::npos)
        << shell::stopNotice();
    EXPECT_FALSE(shell::isWindowOpen(WindowId::LEVEL_SCREEN));
    EXPECT_FALSE(shell::isWindowOpen(WindowId::A35_LEVEL_START));
    EXPECT_FALSE(levelContext().progressSaved);
    EXPECT_EQ(shell::playerProfile().score, 300);
}

// A level file that does not run is logged with its first error and that
// error's line, and the level goes on with the tables it set: one that broke
// after its tiles plays. One that left the field without its tiles (it does
// not load, it is missing or empty) stops the game there, and the player is
// told the file and its first error, not the table it left out; nothing of
// the level is entered.
TEST_F(LevelFlowTest, AFileThatDoesNotRunPlaysOnWhatItSetAndAGapNamesItsFirstError) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        const char* logged;
        const char* fault;  // nullptr: the level plays
    };
    const std::string halfway = std::string(kLevelFile) + "error('halfway')\n";
    const Case cases[] = {
        {"it stops halfway, after its tiles", halfway.c_str(), ":8: halfway", nullptr},
        {"it does not load", "tiles = {\n  yy_0 = { 1 }\n  yy_1 = {} }\n",
         ":3: '}' expected (to close '{' at line 1) near 'yy_1'",
         "is broken at line 3: '}' expected (to close '{' at line 1) near 'yy_1'"},
        {"it is missing", nullptr, "cannot open ", "is missing"},
        {"it is empty", " \n", ": the file is empty", "is empty"},
    };
    const std::string file = dir.file(std::string(kLevel) + ".lua");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell::clearGameFailure();
        platform->logLines.clear();
        std::remove(file.c_str());
        if (c.text) dir.write(std::string(kLevel) + ".lua", c.text);
        useTables(levelTables("normal"));
        EXPECT_EQ(enterLevel(), !c.fault);
        EXPECT_TRUE(platform->logged("| Error     | can't do lua file [" + file + "]. error: "));
        EXPECT_TRUE(platform->logged(c.logged));
        EXPECT_EQ(shell::gameFailed(), c.fault != nullptr);
        EXPECT_EQ(shell::isWindowOpen(WindowId::LEVEL_SCREEN), !c.fault);
        EXPECT_EQ(shell::isWindowOpen(WindowId::A35_LEVEL_START), !c.fault);
        EXPECT_EQ(levelContext().progressSaved, !c.fault);
        if (!c.fault) {
            EXPECT_TRUE(field::gameField().cell(0, 0).present);
            EXPECT_FALSE(platform->logged("Critical"));
            leaveLevel();
            continue;
        }
        const std::string reason =
            "level [level_0_basic_01] cannot be entered: its content file " + file + " " + c.fault;
        EXPECT_TRUE(platform->logged("(first error: " + reason + ")."));
        // The notice opens a paragraph with it, begun with a capital.
        EXPECT_NE(shell::stopNotice().find("\n\nL" + reason.substr(1)), std::string::npos)
            << shell::stopNotice();
        EXPECT_EQ(shell::stopNotice().find("read from a"), std::string::npos);
    }
}

// The update and frame handlers rest while a window pauses the level or a
// transition runs; the drawing never stops.
TEST_F(LevelFlowTest, HandlersRestWhilePausedOrInATransitionButTheScreenIsDrawn) {
    int ran = 0;
    struct Case {
        const char* what;
        bool paused, transition, runs;
    };
    for (const Case& c :
         {Case{"paused", true, false, false}, Case{"in a transition", false, true, false},
          Case{"running", false, false, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        useTables(levelTables("normal"));
        enterLevel();
        levelContext().levelPaused = false;
        beginLevelPlay();
        if (c.transition) shell::requestTransition(shell::TransitionKind::FadeInLoading);
        ASSERT_EQ(shell::isTransitionRunning(), c.transition);
        levelContext().levelPaused = c.paused;
        ran = 0;
        levelContext().levelCalls.add([&ran] { ++ran; }, 0);
        const int drawsBefore = draws;
        EXPECT_TRUE(updateLevelScreen());
        EXPECT_TRUE(frameLevelScreen());
        EXPECT_TRUE(renderLevelScreen());
        EXPECT_EQ(ran, c.runs ? 1 : 0);
        EXPECT_GT(draws, drawsBefore);  // the backdrop
        levelContext().levelCalls.clear();
    }
}

TEST_F(LevelFlowTest, LeavingFreesTheLevelsTextureGroups) {
    lua_State* L = zest::Lua::State::instance().raw();
    const std::string file = dir.write("a.png", "picture");
    std::string textures = "saved_textures = TEXTURES; TEXTURES = {";
    for (int group : {1, 100, 101, 102})
        textures += " t" + std::to_string(group) + " = { file = [[" + file +
                    "]], id = " + std::to_string(group) + " },";
    ASSERT_EQ(luaL_dostring(L, (textures + " }").c_str()), 0);
    zest::initTextures();
    for (const char* t : {"t1", "t100", "t101", "t102"}) zest::loadTexture(t);
    const size_t before = platform->textures.size();
    ASSERT_GE(before, 4u);
    levelContext().levelModeName = "med";
    leaveLevel();
    EXPECT_EQ(platform->textures.size(), before - 3);
    EXPECT_FALSE(shell::isWindowOpen(WindowId::LEVEL_SCREEN));
    zest::freeAllTextures();
    ASSERT_EQ(luaL_dostring(L, "TEXTURES = saved_textures"), 0);
}

TEST_F(LevelFlowTest, ASecondRollBackChangesNothing) {
    shell::levelStartProfile().score = 100;
    shell::levelStartProfile().gold = 5;
    shell::levelStartProfile().phoenix = 1;
    shell::levelStartProfile().men = 20;
    shell::playerProfile().score = 900;
    shell::playerProfile().gold = 50;
    levelContext().progressSaved = true;
    G_INT_TIMER::panel().levelScore = 30;
    rollBackLevelTotals();
    EXPECT_EQ(shell::playerProfile().score, 100);
    EXPECT_EQ(shell::playerProfile().gold, 5);
    EXPECT_EQ(shell::playerProfile().phoenix, 1);
    EXPECT_EQ(shell::playerProfile().men, 20);
    EXPECT_FALSE(levelContext().progressSaved);
    EXPECT_EQ(G_INT_TIMER::panel().levelScore, 0);

    shell::playerProfile().score = 700;  // earned after the roll-back
    rollBackLevelTotals();
    EXPECT_EQ(shell::playerProfile().score, 700);
}

TEST_F(LevelFlowTest, ShiftRAndRightRestartTheLevelWithTheCheatsOn) {
    struct Case {
        bool cheats, paused, restarts;
    };
    for (const Case& c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(c.cheats ? (c.paused ? "paused" : "cheats") : "no cheats");
        TearDown();
        testing_support::freshStart();
        SetUp();
        enterTestLevel();
        shell::debugFlags().is_cheats = c.cheats;
        levelContext().levelPaused = c.paused;
        keys({16, 'R', 39});
        updateLevelScreen();
        keys({16, 'R'});
        updateLevelScreen();
        EXPECT_EQ(shell::isTransitionRunning(), c.restarts);
        if (c.restarts) {
            EXPECT_EQ(shell::sceneTransition().kind, shell::TransitionKind::RestartLevel);
        }
    }
}

// The start card holds the level until it is closed (here by Escape, its
// effects missing); then the window is gone and, after the start phase, the
// level takes moves.
TEST_F(LevelFlowTest, ClosingTheStartCardBeginsPlayAfterTheStartPhase) {
    enterTestLevel();
    platform->frameDelta = 0.1f;
    keys({});
    for (int frame = 0; frame < 3; ++frame) {
        shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).update();
        shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).frame();
    }
    EXPECT_TRUE(levelContext().levelPaused);
    keys({27});
    keys({});
    shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).update();
    EXPECT_TRUE(shell::isWindowOpen(WindowId::A35_LEVEL_START));
    EXPECT_FALSE(levelContext().levelRunning);
    shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).frame();
    EXPECT_FALSE(shell::isWindowOpen(WindowId::A35_LEVEL_START));
    EXPECT_FALSE(levelContext().levelPaused);
    // The interface's start phase holds the moves for two seconds.
    EXPECT_FALSE(levelContext().levelRunning);
    for (int frame = 0; frame < 21; ++frame) frameLevelScreen();
    EXPECT_TRUE(levelContext().levelRunning);
}

// A tip waiting to show holds the level's input once the field is quiet; a
// hero's fire, which runs on in the input and keeps the field from being
// quiet, still ends, so that the tip can show after it. The bonus level's
// tips, offered with the input, wait for the queue to empty.
TEST_F(LevelFlowTest, AWaitingTipLetsAHerosFireEndAndThenHoldsTheInput) {
    enterTestLevel();
    levelContext().levelPaused = false;
    levelContext().levelRunning = true;
    platform->frameDelta = 0.1f;
    useTables(
        "a8_tips = { common = { win = { w = { win_node = 'a8_win' } } }, "
        "TIP_G_GOLD_TILES = { win_name = 'w', show_pause = 100 }, "
        "TIP_G_BONUSLEVEL = { win_name = 'w' } }");
    shell::playerProfile().is_show_tips = true;
    shell::playerProfile().is_tip[1] = true;
    shell::playerProfile().is_tip[13] = true;
    level_windows::TipManager::loadConfig();
    level_windows::TipManager::setTipCondition([](int, int&, int&) { return true; });
    level_windows::TipManager::offerTip(1, level_windows::TipContextLevel);
    ASSERT_TRUE(level_windows::TipManager::hasPendingTip(level_windows::TipContextLevel));
    HeroSlot& hero = G_INT_HERO::panel().slots[0];
    hero.active = true;
    hero.firing = true;
    hero.fireTimer.start(300);
    LevelStats::markFieldSettled();
    ASSERT_FALSE(isFieldQuiet());
    for (int frame = 0; frame < 10 && hero.firing; ++frame) {
        keys({});
        updateLevelScreen();
        EXPECT_EQ(level_windows::TipManager::queueCount(), 1);
    }
    EXPECT_FALSE(hero.firing);
    // Quiet now: the input waits for the tip (the cheats' restart does not
    // answer).
    ASSERT_TRUE(isFieldQuiet());
    shell::debugFlags().is_cheats = true;
    keys({16, 'R', 39});
    updateLevelScreen();
    keys({16, 'R'});
    updateLevelScreen();
    EXPECT_FALSE(shell::isTransitionRunning());
    shell::debugFlags().is_cheats = false;
    // With the queue empty the bonus level's first tip is offered.
    level_windows::TipManager::clearQueue();
    updateLevelScreen();
    ASSERT_EQ(level_windows::TipManager::queueCount(), 1);
    EXPECT_EQ(level_windows::TipManager::queueEntry(0).id, 13);
    level_windows::TipManager::setTipCondition(nullptr);
}

// A tip that comes due while the player drags a chain shows once the field
// is quiet (settled, no hero acting), which a chain being drawn does not
// change: while the tip waits the input holds the chain where it is, and the
// tip window cancels it as it opens; letting go then scores nothing.
TEST_F(LevelFlowTest, ATipDueWhileAChainIsDrawnCancelsTheChainOnceTheFieldIsQuiet) {
    namespace tips = level_windows;
    enterTestLevel();
    levelContext().levelPaused = false;
    beginLevelPlay();
    platform->frameDelta = 0.05f;
    useTables(
        "a8_tips = { common = { win = { w = { win_node = 'a8_win' } } }, "
        "TIP_G_GOLD_TILES = { win_name = 'w', show_pause = 100 } }\n"
        "g_interface.score_chain = {}");
    shell::playerProfile().is_show_tips = true;
    shell::playerProfile().is_tip[tips::TipGoldTiles] = true;
    tips::TipManager::loadConfig();
    const auto frame = [this](std::initializer_list<int> held) {
        keys(held);
        updateLevelScreen();
        frameLevelScreen();
    };
    for (int i = 0; i < 200 && !(levelContext().levelRunning && isFieldQuiet()); ++i) frame({});
    ASSERT_TRUE(levelContext().levelRunning);
    ASSERT_TRUE(isFieldQuiet());

    field::GameField& f = field::gameField();
    for (int r = 4; r <= 6; ++r) {
        f.element(3, r).kind = 0;
        f.element(3, r).skin = f.chipSkins.skin[0];
    }
    for (int r = 4; r <= 6; ++r) {
        platform->mouseX = static_cast<float>(f.cell(3, r).x);
        platform->mouseY = static_cast<float>(f.cell(3, r).y);
        frame({1});
        if (r != 5) continue;
        ASSERT_EQ(f.chainLength, 2);
        EXPECT_TRUE(isFieldQuiet());
        tips::TipManager::setTipCondition(
            [](int id, int&, int&) { return id == tips::TipGoldTiles; });
        tips::TipManager::offerTip(tips::TipGoldTiles, tips::TipContextLevel);
        ASSERT_TRUE(tips::TipManager::hasPendingTip(tips::TipContextLevel));
    }
    // The waiting tip held the input: the third chip was not taken.
    int frames = 0;
    for (; frames < 10 && !tips::isTipWindowOpen(); ++frames) {
        EXPECT_EQ(f.chainLength, 2);
        frame({1});
    }
    EXPECT_TRUE(tips::isTipShowing(tips::TipGoldTiles));
    EXPECT_LE(frames, 4);  // its 100 ms pause, not the chain's end
    EXPECT_EQ(f.chainLength, 0);
    for (int r = 4; r <= 6; ++r) EXPECT_FALSE(f.cell(3, r).inChain) << r;

    for (int i = 0; i < 3; ++i) frame({});
    EXPECT_EQ(LevelStats::counters().chains, 0);
    EXPECT_EQ(f.chainLength, 0);
    tips::TipManager::setTipCondition(nullptr);
}

TEST_F(LevelFlowTest, TheSummaryLeadsOnByItsOkButton) {
    using K = shell::TransitionKind;
    struct Case {
        const char* what;
        bool wallWaits;
        int chapter, common;
        bool gameEnds;
        K way;
    };
    const Case cases[] = {
        {"a hero slot waits", true, 0, 1, true, K::LevelToWall},
        {"the game's end", false, 3, 9, true, K::SummaryToFinalComic},
        {"chapter 0, level 1", false, 0, 1, false, K::EarlyLevelToMap},
        {"chapter 0, level 2", false, 0, 2, false, K::EarlyLevelToMap},
        {"chapter 0, level 3", false, 0, 3, false, K::LevelToMap},
        {"chapter 1, level 1", false, 1, 1, false, K::LevelToMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        levelContext().levelPaused = false;
        levelContext().progressSaved = true;
        namespace summary = level_windows::A7_LEVEL_SUMMARY;
        summary::open();
        EXPECT_TRUE(levelContext().levelPaused);
        // The position as the summary's completion of the level left it.
        completionResults().wallPending = c.wallWaits;
        shell::playerProfile().chapter = c.chapter;
        shell::playerProfile().level_common = c.common;
        shell::playerProfile().is_game_ending = c.gameEnds;
        // A won level is completed when its summary shows, so leaving it
        // rolls nothing back.
        EXPECT_FALSE(levelContext().progressSaved);
        // The first press of ok only shows every row; the next leads on.
        shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY).frame();
        summary::leave();
        EXPECT_FALSE(shell::isTransitionRunning());
        shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY).update();
        summary::leave();
        ASSERT_TRUE(shell::isTransitionRunning());
        EXPECT_EQ(shell::sceneTransition().kind, c.way);
        summary::closeNow();
    }
}

}  // namespace
}  // namespace level
