/*
 * Tests loading, running and unloading a level's background. A load frees the groups of the
 * background before it, runs the Lua file named by the key, loads the texture groups listed there
 * and reads the sounds; after that render draws and moves the scene, while frame counts the
 * sounds' time. The Lua state outlives a load, so a file sees the globals of earlier ones until
 * the game is reset. Tests write the files themselves and compare the recorded service calls,
 * which takeCalls empties at each look.
 */
#include "backgrounds/level_background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "background_fixture.h"
#include "backgrounds/scenes.h"
#include "shell/content_errors.h"
#include "shell/module_state.h"

namespace backgrounds {
namespace {

using LevelBackgroundTest = backgrounds_testing::BackgroundTest;
using Calls = std::vector<std::string>;

std::string soundsTable(int count, int entries, int min, int max) {
    std::string names, times;
    for (int i = 1; i <= entries; ++i) {
        names += "'s" + std::to_string(i) + "',";
        times += "{" + std::to_string(min) + "," + std::to_string(max) + "},";
    }
    return "sounds = { sound_surr_num = " + std::to_string(count) + ", sound_surr_name = {" +
           names + "}, sound_surr_time = {" + times + "} }\n";
}

TEST_F(LevelBackgroundTest, LoadRunsTheFileLoadsItsGroupsInOrderAndReadsItsSounds) {
    writeBackground("g_back_x",
                    "max_textures = 2 tex_num = { 301, 302 }\n" + soundsTable(2, 2, 100, 200));
    EXPECT_TRUE(LevelBackground::load("g_back_x", 4));
    // The reference is read again after unload below: the record is one lasting object whose
    // content changes.
    const LevelBackground::Record& r = LevelBackground::record();
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(r.key, "g_back_x");
    EXPECT_EQ(r.scenario, 4);
    EXPECT_EQ(takeCalls(), (Calls{"load 301", "load 302"}));
    ASSERT_EQ(r.sounds.count(), 2);
    EXPECT_EQ(r.sounds.sound(1).name, "s2");
    EXPECT_EQ(r.sounds.sound(1).minMs, 100);
    EXPECT_EQ(r.sounds.sound(1).maxMs, 200);
    LevelBackground::unload();
    EXPECT_EQ(takeCalls(), (Calls{"free 301", "free 302"}));
    EXPECT_FALSE(r.loaded);
    EXPECT_FALSE(r.texturesLoaded);
}

// A scene whose file is missing or does not run is logged, with the file,
// its first error's line and Lua's words, and the level plays on: the scene
// loads with what the file set before it broke (nothing, for the first file
// of a run, whose scene stays undecorated) and the game does not stop.
TEST_F(LevelBackgroundTest, AMissingOrBrokenFileIsLoggedAndTheSceneLoadsWhatItSet) {
    EXPECT_TRUE(LevelBackground::load("g_back_none", 0));
    EXPECT_TRUE(LevelBackground::record().loaded);
    EXPECT_EQ(LevelBackground::record().textureCount, 0);
    EXPECT_TRUE(platform->logged(
        "| Error     | can't do lua file [config_gamedata/g_back/g_back_none.lua]. error: cannot "
        "open "));

    // The first line runs and sets its globals; adding 1 to a table on the second stops the file.
    // Group 301 is therefore loaded although the file failed.
    writeBackground("g_back_x", "max_textures = 1 tex_num = { 301 }\nsounds = { 1 } + 1\n");
    EXPECT_TRUE(LevelBackground::load("g_back_x", 0));
    EXPECT_TRUE(LevelBackground::record().loaded);
    EXPECT_EQ(takeCalls(), (Calls{"load 301"}));
    EXPECT_TRUE(platform->logged(
        "| Error     | can't do lua file [config_gamedata/g_back/g_back_x.lua]. error: "
        "config_gamedata/g_back/g_back_x.lua:2: attempt to perform arithmetic on a table value."));
    EXPECT_FALSE(shell::gameFailed());
    EXPECT_FALSE(platform->logged("Critical"));
}

TEST_F(LevelBackgroundTest, MoreThanTwentyGroupsAreCut) {
    std::string file = "max_textures = 25 tex_num = {";
    for (int i = 1; i <= 25; ++i) file += std::to_string(i) + ",";
    writeBackground("g_back_x", file + "}\n");
    LevelBackground::load("g_back_x", 0);
    // Of the 25 ids only 20 are requested, and the record holds the cut count, not the file's own.
    EXPECT_EQ(LevelBackground::record().textureCount, LevelBackground::kMaxTextureGroups);
    EXPECT_EQ(static_cast<int>(takeCalls().size()), LevelBackground::kMaxTextureGroups);
    EXPECT_TRUE(platform->logged("max_textures 25 is more than 20"));
}

TEST_F(LevelBackgroundTest, ASecondLoadFreesTheFirstGroupsBeforeTheSecondFileRuns) {
    writeBackground("g_back_a", "marker = 'a' max_textures = 1 tex_num = { 11 }");
    writeBackground("g_back_b", "marker = 'b' max_textures = 1 tex_num = { 12 }");
    LevelBackground::Services s;
    s.loadGroup = [this](int id) { calls.push_back("load " + std::to_string(id)); };
    // The free call also notes which file has set the global marker by then. An "a" shows that the
    // second file had not run when group 11 was freed; a "b" would mean that it had.
    s.freeGroup = [this](int id) {
        calls.push_back("free " + std::to_string(id) + " after file " +
                        backgroundLuaState().global("marker").toString());
    };
    LevelBackground::setServices(s);
    LevelBackground::load("g_back_a", 0);
    LevelBackground::load("g_back_b", 0);
    EXPECT_EQ(takeCalls(), (Calls{"load 11", "free 11 after file a", "load 12"}));
}

TEST_F(LevelBackgroundTest, UnloadingWithNothingLoadedDoesNothing) {
    LevelBackground::unload();
    writeBackground("g_back_a", "max_textures = 1 tex_num = { 11 }");
    LevelBackground::load("g_back_a", 0);
    LevelBackground::unload();
    LevelBackground::unload();
    // The second unload adds no call, so group 11 is freed just once.
    EXPECT_EQ(takeCalls(), (Calls{"load 11", "free 11"}));
    // Nothing runs either.
    setFrameMs(100000);
    LevelBackground::frame();
    LevelBackground::render();
    LevelBackground::update();
    EXPECT_TRUE(takeCalls().empty());
}

// The files escaped.lua and a/b.lua exist, so a key that got through to one would set the global
// and show. Loading g_back_a first gives the refusal something to free: the old background goes
// even when the new key is turned down. Two dots are refused without a slash as well, as in
// "a..b".
TEST_F(LevelBackgroundTest, AKeyLeavingTheFolderIsRefusedAndNothingLoads) {
    dir.write("config_gamedata/escaped.lua", "escaped = true max_textures = 1 tex_num = { 9 }");
    dir.write("config_gamedata/g_back/a/b.lua", "escaped = true max_textures = 1 tex_num = { 9 }");
    writeBackground("g_back_a", "max_textures = 1 tex_num = { 11 }");
    for (const char* key : {"../escaped", "..\\escaped", "a/b", "a\\b", "a..b"}) {
        SCOPED_TRACE(key);
        LevelBackground::load("g_back_a", 0);
        takeCalls();
        LevelBackground::load(key, 0);
        EXPECT_EQ(takeCalls(), (Calls{"free 11"}));
        EXPECT_FALSE(LevelBackground::record().loaded);
        EXPECT_TRUE(backgroundLuaState().global("escaped").isNil());
    }
}

TEST_F(LevelBackgroundTest, AnUnknownKeyRunsItsFileWithoutAScene) {
    writeBackground("g_back_elsewhere",
                    "max_textures = 1 tex_num = { 11 }\n" + soundsTable(1, 1, 10, 11));
    LevelBackground::load("g_back_elsewhere", 0);
    EXPECT_TRUE(LevelBackground::record().loaded);
    EXPECT_EQ(LevelBackground::record().sounds.count(), 1);
    platform->quads.clear();
    LevelBackground::render();
    EXPECT_TRUE(platform->quads.empty());
    // A range of 10 to 11 can only give 10 ms, as the maximum is not drawn, so a single frame of
    // 20 ms is enough to play the sound.
    setFrameMs(20);
    LevelBackground::frame();
    EXPECT_EQ(takeCalls(), (Calls{"load 11", "play s1"}));
}

struct MissingCase {
    const char* file;
    int groups, sounds;
};

class MissingTables : public backgrounds_testing::BackgroundTest,
                      public ::testing::WithParamInterface<MissingCase> {};

// A missing or broken part costs only itself: the second case has unusable sounds and still loads
// its one group. A table left by an earlier file would fill the gap, so each case needs a Lua
// state without one.
TEST_P(MissingTables, LeaveTheirPartEmptyAndTheLevelGoesOn) {
    const MissingCase& c = GetParam();
    writeBackground("g_back_x", c.file);
    LevelBackground::load("g_back_x", 0);
    EXPECT_TRUE(LevelBackground::record().loaded);
    EXPECT_EQ(LevelBackground::record().textureCount, c.groups);
    EXPECT_EQ(LevelBackground::record().sounds.count(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    LevelBackgroundTest, MissingTables,
    ::testing::Values(MissingCase{"max_textures = 2", 0, 0},
                      MissingCase{"max_textures = 1 tex_num = { 5 } sounds = 3", 1, 0},
                      MissingCase{"sounds = { sound_surr_num = 2, sound_surr_name = { 'a', 'b' } }",
                                  0, 0},
                      MissingCase{"this is no lua", 0, 0}));

// The second file sets neither max_textures nor tex_num, so its load finds the first file's
// values, and group 11 comes back right after being freed. A file that wants no groups has to say
// so.
TEST_F(LevelBackgroundTest, AFileInheritsTheGlobalsItLeavesUnset) {
    writeBackground("g_back_a", "max_textures = 1 tex_num = { 11 }");
    writeBackground("g_back_b", "-- sets nothing");
    LevelBackground::load("g_back_a", 0);
    LevelBackground::load("g_back_b", 0);
    EXPECT_EQ(takeCalls(), (Calls{"load 11", "free 11", "load 11"}));
}

TEST_F(LevelBackgroundTest, TheGameResetForgetsTheGlobalsOfEarlierFiles) {
    writeBackground("g_back_a", "max_textures = 1 tex_num = { 11 }");
    LevelBackground::load("g_back_a", 0);
    LevelBackground::unload();
    shell::resetGame();
    EXPECT_TRUE(backgroundLuaState().global("tex_num").isNil());
}

TEST_F(LevelBackgroundTest, TheTwoSeaKeysBuildOneSceneFromTheirOwnFiles) {
    // The % is a placeholder for the boat count, filled in below. Both files name three boat
    // nodes, so num_boats alone makes the difference between 2 and 3 counted nodes. The table
    // scenario_1 goes with the scenario 1 passed to load.
    const std::string boats =
        " scenario_1 = { num_boats = %, boat_node = { 't_strip', 't_strip', 't_strip' } }";
    std::string two = boats, three = boats;
    two.replace(two.find('%'), 1, "2");
    three.replace(three.find('%'), 1, "3");
    writeBackground("g_back_sea_boats", two);
    writeBackground("g_back_sea_boats_blue", three);
    // Taken before the loads, so that the last check can show both keys filling the same object.
    TableScene* first = &G_BACK_SEA_BOATS::scene();
    LevelBackground::load("g_back_sea_boats", 1);
    EXPECT_EQ(G_BACK_SEA_BOATS::scene().countedNodes(), 2);
    LevelBackground::load("g_back_sea_boats_blue", 1);
    EXPECT_EQ(G_BACK_SEA_BOATS::scene().countedNodes(), 3);
    EXPECT_EQ(&G_BACK_SEA_BOATS::scene(), first);
}

TEST_F(LevelBackgroundTest, WhilePausedTheSceneMovesAndTheSoundsWait) {
    writeBackground("g_back_sea_boats",
                    soundsTable(1, 1, 1000, 1000) +
                        "effect_wave_back = { node = 't_strip', start_pos = { 0, 0 }, vel = 1, "
                        "dir = 2 } scenario_0 = { num_boats = 0 }");
    LevelBackground::load("g_back_sea_boats", 0);
    takeCalls();
    setFrameMs(100);
    LevelBackground::frame();
    LevelBackground::render();
    // The one render of 100 ms moved the strip 10 pixels; the frame call before it added nothing.
    EXPECT_FLOAT_EQ(G_BACK_SEA_BOATS::scene().strip(0).offset(), 10);
    // Paused: the level's frame step does not run, its render does.
    for (int i = 0; i < 15; ++i) LevelBackground::render();
    EXPECT_FLOAT_EQ(G_BACK_SEA_BOATS::scene().strip(0).offset(), 60);  // 160 on a 100-pixel strip
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(LevelBackground::record().sounds.sound(0).elapsedMs, 100);
    // Afterwards the elapsed time goes on from where it stood.
    for (int i = 0; i < 9; ++i) LevelBackground::frame();
    EXPECT_TRUE(takeCalls().empty());
    LevelBackground::frame();
    EXPECT_EQ(takeCalls(), (Calls{"play s1"}));
}

}  // namespace
}  // namespace backgrounds
