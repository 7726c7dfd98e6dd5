/*
 * Runs the medallion panel frame by frame on a fake platform, with small Lua tables in place of
 * the game's data. Those tables live in two Lua states: the fixture's own config state holds the
 * interface settings and the level's medallion entry, the engine's global state holds texts,
 * effects and nodes. A test loads an entry, starts the finale if it needs one, and steps 100-ms
 * frames until the panel reaches the phase of interest. Results are read from the panel's state,
 * from the effect names on its nodes and from log lines. The panel is global, so the fixture
 * leaves it after each test.
 */
#include "level/medallion_panel.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/frontend/awaiting_award.h"
#include "game/level/trophy_checks.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_scene.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace level {
namespace {

namespace M = G_MED;

// A medallion "prometheus" of four parts and one "player" of two; the finale's
// effects end after a few 100-ms frames, its pauses after ten.
const char* const kMedallionConfig = R"(
g_interface = {
    med_prometheus = { textures_id = 101, num_parts = 4 },
    med_player = { textures_id = 101, num_parts = 2 },
    med_back_start_pos = { 512, -100 }, med_back_end_pos = { 500, 300 },
    med_start_time_startcomplete = 1000, med_start_time_startpart = 1000,
    med_start_time_idle = 1000, med_start_time_dis = 1000,
}
)";
// All effects but the launch last 250 ms, so they are over within three 100-ms frames. The launch
// lasts 3000 ms, about thirty frames, which lets a test tell a launch that ran its course from one
// that was skipped.
const char* const kMedallionTexts = R"(
texts = { g_med = { title_close = 'A part', desc_close = 'Collect them all',
                    title_prometheus = 'The Fire', title_player = 'You', desc_complete = 'Whole again' } }
FX = {}
for _, n in ipairs({ 'g_med_app', 'g_med_placed', 'g_med_full_app', 'g_med_dis',
    'g_med_complete_main', 'g_med_part_place', 'g_med_title_close_app', 'g_med_desc_close_app',
    'g_med_title_close_change', 'g_med_desc_close_change', 'g_med_title_complete_app',
    'g_med_desc_complete_app', 'g_med_title_close_dis', 'g_med_desc_close_dis',
    'g_med_title_complete_dis', 'g_med_desc_complete_dis', 'g_med_continue_app',
    'g_med_continue_dis', 'g_med_add_left', 'g_med_add_right', 'noalpha' }) do
    FX[n] = { stopflags = 1, lifetime = 250 }
end
FX.g_med_start = { stopflags = 1, lifetime = 3000, pos = { 900, 700, 0, 0 } }
NODES = { empty = { type = 0 } }
)";

// Holds the Lua data and the helpers that step the panel. Tests call load() themselves, because
// the level's entry differs from case to case.
class MedallionTest : public ::testing::Test {
protected:
    // The level name "L" is the key that load() writes into levels_med, so the two must stay the
    // same. The mode "med" matters to the debug chord, which does nothing in another mode.
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(config.raw(), kMedallionConfig), 0);
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kMedallionTexts), 0);
        shell::setGameConfigLua(&config);
        levelContext().levelName = "L";
        levelContext().levelModeName = "med";
        platform->frameDelta = 0.1f;
    }
    // The game config holds a pointer to this fixture's Lua state, so it is cleared here, before
    // the member is destroyed.
    void TearDown() override {
        M::leave();
        shell::setGameConfigLua(nullptr);
    }

    // Replaces the whole levels_med table, so no entry of an earlier case remains. The entry is
    // Lua source: "nil" gives a level without any entry.
    void load(const std::string& entry) {
        ASSERT_EQ(luaL_dostring(config.raw(), ("levels_med = { L = " + entry + " }").c_str()), 0);
        M::load();
    }
    // A frame as the level runs it: input, the interface's end step, render.
    void frame(bool mouseDown = false) {
        // Key 1 is the left mouse button. It is set before updateInput(), so the panel's input
        // step sees the change in this same frame.
        platform->keys[1] = mouseDown;
        zest::updateInput();
        M::input();
        M::update();
        zest::updateScene();
        M::render();
    }
    // A click: the button down for a frame, then up.
    void click() {
        // A click costs two frames, 200 ms of the panel's time, which counts in the tests that
        // measure a phase.
        frame(true);
        frame(false);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the phase is reached, at most `limit`; the frames it took.
    int framesTo(int phase, int limit = 100) {
        // The phase is looked at after each frame, so the result is at least 1 even if the phase
        // was already reached. A phase that never comes gives -1, which fails the callers'
        // greater-than checks.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (M::panel().phase == phase) return i;
        }
        return -1;
    }
    static std::string text(const zest::TextNodePtr& node) {
        return zest::toNarrow(node->getWideText());
    }
    static std::string fxName(const zest::NodePtr& node) {
        return node && node->getFx() ? node->getFx()->name() : std::string();
    }
    // The test has no sound data, so a request for a sound leaves a "not found" line, and that
    // line is the proof that it was asked for. The log keeps growing, so a test that expects
    // silence must clear it first.
    bool soundPlayed(const std::string& name) {
        return platform->logged("sound not found [" + name + "]");
    }
    // The effect of what the pool played after the launch.
    std::string burstEffect() const {
        // The pool's keys are taken to rise by one with each effect played. Another effect played
        // between the launch and the burst would therefore be found here instead.
        return fxName(
            M::panel().effects.nodeAt(M::panel().effects.slotOfKey(M::panel().launchKey + 1)));
    }
    // How often the level summary opened: each opening plays its sound.
    int summariesOpened() {
        // Counting the lines shows a second opening, which a look at whether the window is open
        // would miss.
        const std::vector<std::string>& lines = platform->logLines;
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("sound not found [ls_app]") != std::string::npos;
        }));
    }

    // Declared before the Lua state, so it is set up first and taken down last.
    testing_support::ScopedFakePlatform platform;
    zest::Lua::State config;
};

TEST_F(MedallionTest, ALevelWithoutAMedallionNameHasNoPanel) {
    // Both ways of having no medallion: an entry with an empty name, though it has a number, and
    // no entry at all. Adding a part and starting the finale must then change nothing.
    for (const char* entry : {"{ name = '', num = 2 }", "nil"}) {
        SCOPED_TRACE(entry);
        load(entry);
        EXPECT_FALSE(M::panel().active);
        EXPECT_FALSE(M::panel().hasMedallion);
        M::addMedallionPart(600, 300);
        EXPECT_FALSE(M::panel().partAdded);
        M::start();
        EXPECT_FALSE(M::panel().finale);
    }
    // The win then goes straight to the summary.
    G_INTERFACE::state() = G_INTERFACE::State();
    // The level end is put by hand at its step 4 with the win running, from a fresh state, so that
    // a single stepLevelEnd() has to open the summary.
    G_INTERFACE::state().winRunning = true;
    G_INTERFACE::state().step = 4;
    G_INTERFACE::stepLevelEnd();
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY));
    EXPECT_EQ(summariesOpened(), 1);
}

TEST_F(MedallionTest, LoadSetsThePartsAlreadyPlacedUnderTheRing) {
    // num is the index of the part this level gives, counted from 0, and so also the number of
    // parts already placed. With num 2, parts 0 and 1 are set and the ring lies over them: three
    // children. Part 2 gives the node names, and 2 + 1 is short of the four parts, so the
    // medallion is not complete.
    load("{ name = 'prometheus', num = 2 }");
    EXPECT_TRUE(M::panel().active);
    EXPECT_TRUE(M::panel().hasMedallion);
    EXPECT_EQ(M::panel().pieceNodeName, "g_med_prometheus_2_gf");
    EXPECT_EQ(M::panel().startName, "g_med_prometheus_2_start");
    EXPECT_EQ(M::panel().fullName, "g_med_prometheus_full");
    ASSERT_EQ(M::panel().main->getChildCount(), 3);
    EXPECT_EQ(M::panel().main->getChild(2), M::panel().ring);
    EXPECT_FALSE(M::panel().complete);
    EXPECT_EQ(text(M::panel().titleCloseText), "A part");
    EXPECT_EQ(text(M::panel().titleCompleteText), "The Fire");
    EXPECT_EQ(text(M::panel().descClose), "Collect them all");
}

// The part number indexes twenty placed nodes: outside 0..20 it is limited
// and said.
TEST_F(MedallionTest, APartNumberOutsideTheTwentyNodesIsLimited) {
    struct Case {
        int num, part;
        bool warned;
    };
    // The limit comes from the number of nodes, not from num_parts, which is 4 here: num 20 is
    // kept without a warning. 25 becomes 20 and gives 21 children with the ring; -3 becomes 0 and
    // leaves the ring alone. The warning names the number as it was given.
    for (const Case& c : {Case{25, 20, true}, Case{-3, 0, true}, Case{20, 20, false}}) {
        SCOPED_TRACE(c.num);
        platform->logLines.clear();
        load("{ name = 'prometheus', num = " + std::to_string(c.num) + " }");
        EXPECT_EQ(M::panel().part, c.part);
        EXPECT_EQ(M::panel().main->getChildCount(), c.part + 1);
        EXPECT_EQ(platform->logged("medallion part " + std::to_string(c.num) + " is outside 0..20"),
                  c.warned);
    }
}

TEST_F(MedallionTest, APickUpFliesAwayFromTheNearerEdge) {
    struct Case {
        float x;
        const char* fx;
    };
    // The side changes between x 549 and x 550: a part left of that flies right, the others fly
    // left.
    for (const Case& c : {Case{549, "g_med_add_right"}, Case{550, "g_med_add_left"},
                          Case{100, "g_med_add_right"}, Case{900, "g_med_add_left"}}) {
        SCOPED_TRACE(c.x);
        load("{ name = 'prometheus', num = 1 }");
        // A new load must forget the part added in the case before.
        EXPECT_FALSE(M::panel().partAdded);
        M::addMedallionPart(c.x, 222);
        EXPECT_TRUE(M::panel().partAdded);
        EXPECT_EQ(fxName(M::panel().add), c.fx);
        EXPECT_EQ(M::panel().add->getPosition().y, 222);
    }
    EXPECT_TRUE(soundPlayed("g_med_add"));
}

TEST_F(MedallionTest, TheDebugChordAddsThePartOnlyWithCheatsInAMedallionLevel) {
    struct Case {
        bool cheats;
        const char* mode;
        bool added;
    };
    // The chord needs both conditions, so each of the last two cases takes one of them away.
    for (const Case& c :
         {Case{true, "med", true}, Case{false, "med", false}, Case{true, "normal", false}}) {
        SCOPED_TRACE(std::string(c.mode) + (c.cheats ? " cheats" : ""));
        shell::debugFlags().is_cheats = c.cheats;
        levelContext().levelModeName = c.mode;
        load("{ name = 'prometheus', num = 1 }");
        // All three keys are down for one input pass, then key 39 is let go while 16 and 65 stay
        // held. The part is looked for only after that second pass.
        platform->keys[16] = platform->keys[65] = platform->keys[39] = true;
        zest::updateInput();
        M::input();
        platform->keys[39] = false;
        zest::updateInput();
        M::input();
        EXPECT_EQ(M::panel().partAdded, c.added);
        platform->keys[16] = platform->keys[65] = false;
    }
    // The flags are global and TearDown does not touch them, so cheats are switched off here.
    shell::debugFlags().is_cheats = false;
}

// The part that completes the medallion shows the whole one and its
// texts; any other part is set with the closed texts.
TEST_F(MedallionTest, TheLastPartCompletesTheMedallionOthersAreSetIntoIt) {
    struct Case {
        const char* entry;
        bool complete;
        const char* titleFx;
        const char* burst;
        const char* desc;
    };
    // A medallion is complete when num + 1 equals its parts: 3 + 1 of 4 for prometheus, 1 + 1 of 2
    // for player, while num 2 makes only three of four. The player's medallion gets no closing
    // description, although the text table has one.
    const Case cases[] = {
        {"{ name = 'prometheus', num = 3 }", true, "g_med_title_close_change",
         "g_med_complete_main", "Whole again"},
        {"{ name = 'prometheus', num = 2 }", false, "g_med_title_close_app", "g_med_part_place",
         "Whole again"},
        {"{ name = 'player', num = 1 }", true, "g_med_title_close_change", "g_med_complete_main",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The first case plays g_med_main_full; without clearing the log, the second, which must
        // not play it, would find the old line.
        platform->logLines.clear();
        load(c.entry);
        M::start();
        EXPECT_EQ(fxName(M::panel().main), "g_med_app");
        EXPECT_EQ(fxName(M::panel().titleComplete), "noalpha");
        EXPECT_EQ(M::panel().phase, 0);
        ASSERT_GT(framesTo(1), 20);  // the launch takes its 3 s
        EXPECT_EQ(M::panel().complete, c.complete);
        EXPECT_EQ(fxName(M::panel().titleClose), c.titleFx);
        EXPECT_EQ(burstEffect(), c.burst);
        EXPECT_EQ(text(M::panel().descComplete), c.desc);
        const zest::NodePtr& main = M::panel().main;
        const bool full = std::find(main->getChildren().begin(), main->getChildren().end(),
                                    M::panel().full) != main->getChildren().end();
        EXPECT_EQ(full, c.complete);
        EXPECT_EQ(main->getChildren().back(), M::panel().ring);  // the ring stays on top
        EXPECT_EQ(soundPlayed("g_med_main_full"), c.complete);
        EXPECT_TRUE(soundPlayed("g_med_land"));
        EXPECT_EQ(fxName(main), "g_med_placed");
    }
}

// A click skips the launch and cuts the idle wait short; in the landing
// phase it does nothing.
TEST_F(MedallionTest, ClicksSkipTheLaunchAndShortenTheIdleWait) {
    load("{ name = 'prometheus', num = 1 }");
    M::start();
    // Four frames are 400 ms, longer than the 250 ms of g_med_app. Until that effect ends a click
    // is ignored.
    frames(4);  // the medallion's own appearance has ended
    click();
    frame();
    EXPECT_EQ(M::panel().phase, 1);
    click();
    frames(2);
    EXPECT_EQ(M::panel().phase, 1);  // its second of landing is not cut
    // The click and the two frames after it have used four frames of the landing, and more than
    // four others must still follow. A landing cut short by the click would fail here.
    EXPECT_GT(framesTo(2), 4);
    // The idle wait alone would last 1000 ms, ten frames; the click ends it within these three.
    click();
    frame();
    EXPECT_EQ(M::panel().phase, 3);
    EXPECT_EQ(fxName(M::panel().titleClose), "g_med_title_close_dis");
    EXPECT_EQ(fxName(M::panel().cont), "g_med_continue_dis");
}

TEST_F(MedallionTest, AClickBeforeTheMedallionHasAppearedDoesNothing) {
    // Makes the medallion's appearance last fifty frames, so the click surely falls into it. The
    // launch needs about thirty frames, so the phase could only have moved on because of the
    // click.
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                            "FX.g_med_app = { stopflags = 1, lifetime = 5000 }"),
              0);
    load("{ name = 'prometheus', num = 1 }");
    M::start();
    click();
    frame();
    EXPECT_EQ(M::panel().phase, 0);
}

// After the fade the end trophies are checked in their order, and the
// summary opens once none is queued, only once.
TEST_F(MedallionTest, TheFinaleEndsInTheSummaryAfterTheTrophies) {
    testing_trophies::TrophyCheckRecorder recorder;
    load("{ name = 'prometheus', num = 3 }");
    M::start();
    // Stops at the first frame of phase 4, when the trophies have been checked but the summary is
    // not open yet. That leaves room to queue an award before the next frame.
    ASSERT_GT(framesTo(4, 200), 0);
    // The vectors are compared element by element, so the order of the checks counts as well as
    // the set.
    const std::vector<int> want = {6, 7, 11, 12, 17, 18};
    EXPECT_EQ(testing_trophies::checkedTrophies(), want);
    // A queued trophy holds the summary back.
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY));
    frontend::testing_trophies::awaitAward(shell::TrophyContext::LevelEnd);
    frames(5);
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY));
    EXPECT_EQ(summariesOpened(), 0);
    frontend::testing_trophies::clearAwards();
    // The panel stays in phase 4 for all five frames, so the count of one shows that it does not
    // open the summary again on each of them.
    frames(5);
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY));
    EXPECT_EQ(summariesOpened(), 1);
    EXPECT_EQ(M::panel().phase, 4);
}

}  // namespace
}  // namespace level
