/*
 * Steps the level's start, win and failure sequences frame by frame and checks what they leave in
 * the level context, the player profile, the panels and the open windows. A test sets a request
 * flag in GI::state(), runs a counted number of 100 ms frames and compares the result, so frame
 * counts stand for elapsed time. The state is global, so tables that play a whole win or failure
 * call freshStart() and then SetUp() for each case. A second fixture adds a playing track and
 * reads the volume slides from the fake device's list of calls.
 */
#include "level/interface_controller.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/trophy_book.h"
#include "game/level/task_panel_testing.h"
#include "game/level/trophy_checks.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/a36_level_failed.h"
#include "shell/game_config.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "support/fake_audio.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_lua.h"

namespace level {
namespace {

namespace GI = G_INTERFACE;

class InterfaceControllerTest : public ::testing::Test {
protected:
    // Also called by hand inside case loops after freshStart(), so whatever a case needs from the
    // fixture has to be set here. The config is filled and installed before the timer panel loads,
    // so a load that reads it finds the values.
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(config.raw(),
                                "g_interface = { score_prize_k = { 0.5, 1, 2 }, "
                                "chest_prize_k = 10 }"),
                  0);
        shell::setGameConfigLua(&config);
        G_INT_TIMER::load();
        // Flights under way keep the level from being idle, and a requested win waits for an idle
        // level. Left busy, this flag would stall the win tests.
        G_INT_TIMER::panel().flightsBusy = false;
        task_testing::oneTask(false);
        platform->frameDelta = 0.1f;  // 100 ms frames
    }
    void TearDown() override {
        // The controller is left while the config is still installed. After the next line the
        // global pointer is null, and the config object itself is destroyed once TearDown()
        // returns.
        GI::leave();
        shell::setGameConfigLua(nullptr);
    }

    // With 100 ms per step, frames(20) is 2 seconds of level time. The timer panel stands still
    // meanwhile.
    void frames(int n) {
        for (int i = 0; i < n; ++i) GI::stepLevelEnd();
    }
    // Frames in which the timer panel runs too (it ends the win's count).
    void framesWithTimer(int n) {
        // The panel runs before the controller, so a count that ends in this frame can be seen by
        // the controller in the same frame.
        for (int i = 0; i < n; ++i) {
            G_INT_TIMER::update();
            GI::stepLevelEnd();
        }
    }
    // A level in play, past its start phase.
    void playing(const std::string& mode) {
        // Sets the two values directly instead of calling startPlay(), which would first spend 2
        // seconds in the start phase.
        levelContext().levelModeName = mode;
        levelContext().levelRunning = true;
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State config;
};

TEST_F(InterfaceControllerTest, TheStartPhaseHoldsMovesForTwoSeconds) {
    levelContext().levelMusicVolume = 50;
    GI::startPlay();
    EXPECT_FALSE(levelContext().levelRunning);
    EXPECT_TRUE(GI::state().startPhase);
    frames(20);  // 2000 ms: the timer ends only past its time
    EXPECT_FALSE(levelContext().levelRunning);
    // Frame 21 brings the time to 2100 ms, the first value past 2000, and play begins in that
    // frame.
    frames(1);
    EXPECT_TRUE(levelContext().levelRunning);
    EXPECT_FALSE(GI::state().startPhase);
    // The "go" waits in the level's delayed calls.
    EXPECT_FALSE(levelContext().levelCalls.empty());
}

TEST_F(InterfaceControllerTest, AnEndRequestedDuringTheStartPhaseKeepsTheMovesOff) {
    // Both kinds of end are tried on a fresh level. SetUp() is repeated because freshStart() comes
    // after the fixture's own run of it.
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "failure");
        testing_support::freshStart();
        SetUp();
        GI::startPlay();
        (win ? GI::state().winRequested : GI::state().failureRequested) = true;
        // 40 frames are 4 seconds, twice the start phase, so the loop covers the frame in which
        // the phase ends. The requested end must take over there without letting moves on for even
        // one frame.
        for (int frame = 0; frame < 40; ++frame) {
            GI::stepLevelEnd();
            EXPECT_FALSE(levelContext().levelRunning) << frame;
        }
        EXPECT_FALSE(GI::state().startPhase);
        EXPECT_TRUE(win ? GI::state().winRunning : GI::state().failureRunning);
    }
}

TEST_F(InterfaceControllerTest, AWonLevelPaysChecksTrophiesAndEndsInItsFinale) {
    struct Case {
        const char* mode;
        bool medallion;
        std::vector<int> trophies;
    };
    // The vectors are compared element by element, so the order of the checks matters too: a bonus
    // level adds 8, 9 and 10 after the common six, and a medallion level checks none.
    const std::vector<int> common = {6, 7, 11, 12, 17, 18};
    std::vector<int> bonus = common;
    bonus.insert(bonus.end(), {8, 9, 10});
    const Case cases[] = {
        {"normal", false, common},
        {"puzzle", false, common},
        {"bonus", false, bonus},
        {"med", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        testing_support::freshStart();
        SetUp();
        testing_trophies::TrophyCheckRecorder recorder;
        playing(c.mode);
        if (c.medallion) {
            // The level's name and its levels_med entry have to be in place before the medallion
            // panel loads. The assertion on active stops a case that would otherwise run without a
            // medallion.
            levelContext().levelName = "L";
            ASSERT_EQ(luaL_dostring(config.raw(), "levels_med = { L = { name = 'm', num = 0 } }"),
                      0);
            G_MED::load();
            ASSERT_TRUE(G_MED::panel().active);
        }
        // A dif of 2 picks the third entry of score_prize_k, which is 2, so a level score of 40
        // pays 80 gold. The same 40 raises the profile's score from 100 to 140, and the level
        // score then goes to 0.
        shell::playerProfile().dif = 2;
        shell::playerProfile().score = 100;
        G_INT_TIMER::panel().levelScore = 40;
        GI::state().winRequested = true;
        frames(1);
        EXPECT_TRUE(GI::state().winRunning);
        EXPECT_FALSE(levelContext().levelRunning);
        // 60 frames are 6 seconds, enough to reach step 5. With plain frames() the win would stay
        // waiting for the panel's count.
        framesWithTimer(60);
        EXPECT_EQ(GI::state().step, 5);
        // A medallion level's finale opens the summary itself, later.
        EXPECT_EQ(shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY), !c.medallion);
        EXPECT_EQ(G_MED::panel().finale, c.medallion);
        EXPECT_EQ(testing_trophies::checkedTrophies(), c.trophies);
        EXPECT_EQ(shell::playerProfile().score, 140);
        // The third score factor times the level's score total.
        EXPECT_EQ(shell::playerProfile().gold, 80);
        EXPECT_EQ(G_INT_TIMER::panel().levelScore, 0);
    }
}

// A bonus level's end awards at most one chest trophy: the first of the
// three, in their order, that the player does not own and whose threshold
// the level's chests reach. The summary waits until the book has shown it.
TEST_F(InterfaceControllerTest, TheBonusTrophiesAwardOnlyTheFirstOfTheirThreeEarned) {
    // The owned trophies go into the profile before the win, and queued holds the trophy numbers
    // expected in the book. With thresholds of 10, 20 and 30, a count of 35 reaches all three, 15
    // just the first and 9 none. So 15 chests with trophy 8 owned queue nothing, as trophy 9 needs
    // 20.
    struct Case {
        const char* what;
        std::vector<int> owned;
        int chests;
        std::vector<int> queued;
    };
    const Case cases[] = {
        {"all three reached", {}, 35, {8}},
        {"the next level", {8}, 35, {9}},
        {"the first two owned", {8, 9}, 35, {10}},
        {"only the first reached, owned", {8}, 15, {}},
        {"none reached", {}, 9, {}},
        {"all owned", {8, 9, 10}, 35, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        // The Lua table is left open here so that the loop can append its keys; the closing brace
        // is added in the luaL_dostring call.
        std::string thresholds =
            "a25_treasures = { trophy_chest_bonus_1 = 10, "
            "trophy_chest_bonus_2 = 20, trophy_chest_bonus_3 = 30";
        // The other trophies of a level's end are out of reach.
        for (const char* key : {"trophy_puzzle_completed_1", "trophy_puzzle_completed_2",
                                "trophy_rank_hero_contract_1", "trophy_rank_hero_contract_2",
                                "trophy_no_zeus_contract_1", "trophy_no_zeus_contract_2"})
            thresholds += std::string(", ") + key + " = 1000";
        ASSERT_EQ(luaL_dostring(config.raw(), (thresholds + " }").c_str()), 0);
        // Has to follow the new table and precede the win, whose checks compare the level's
        // counters with these thresholds.
        frontend::TrophyBook::loadThresholds();
        for (int id : c.owned) shell::playerProfile().is_trophy[id] = true;
        playing("bonus");
        GI::state().winRequested = true;
        frames(1);  // the win begins on an idle level
        // Set after the win has begun, so the test also requires the trophy checks to read the
        // chest count later in the sequence and not in its first frame.
        LevelStats::counters().bonusChests = c.chests;
        framesWithTimer(60);
        std::vector<int> queued;
        for (int i = 0; i < frontend::TrophyBook::book().pendingCount; ++i)
            queued.push_back(shell::trophyNumber(frontend::TrophyBook::book().pendingIds[i]));
        EXPECT_EQ(queued, c.queued);
        EXPECT_EQ(frontend::TrophyBook::hasQueuedFor(shell::TrophyContext::LevelEnd),
                  !c.queued.empty());
        // A queued trophy holds the finale until the book has shown it.
        EXPECT_EQ(shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY), c.queued.empty());
    }
}

TEST_F(InterfaceControllerTest, AFailedLevelRollsBackAndOpensItsWindowAfterItsSteps) {
    playing("normal");
    levelContext().progressSaved = true;
    // The 160 must fall back to the 100 kept in the level start profile, and it must do so in the
    // failure's first frame, long before the window opens.
    shell::levelStartProfile().score = 100;
    shell::playerProfile().score = 160;
    GI::state().failureRequested = true;
    frames(1);
    EXPECT_TRUE(GI::state().failureRunning);
    EXPECT_FALSE(levelContext().levelRunning);
    EXPECT_EQ(shell::playerProfile().score, 100);
    frames(69);  // 6900 ms of the 1500 + 3500 + 2000
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A36_LEVEL_FAILED));
    EXPECT_TRUE(GI::state().failureRunning);
    // The three steps add up to 7000 ms, and a timer ends only past its time, so each step may run
    // a frame over. Five frames leave room for that without tying the test to an exact frame.
    frames(5);
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A36_LEVEL_FAILED));
    EXPECT_FALSE(GI::state().failureRunning);
    // The request stays, but the sequence never runs again: the window is
    // not built a second time.
    const zest::NodePtr shown = level_windows::A36_LEVEL_FAILED::dialog().window;
    // Another 10 seconds, longer than the whole 7 second sequence, so a second run would show up
    // as a different window node.
    frames(100);
    EXPECT_EQ(level_windows::A36_LEVEL_FAILED::dialog().window, shown);
    EXPECT_FALSE(GI::state().failureRunning);
}

TEST_F(InterfaceControllerTest, WinAndFailureDecideByWhatCameFirst) {
    struct Case {
        const char* what;
        int failureFramesFirst;  // -1: both in the same frame
        shell::WindowId opened;
        shell::WindowId notOpened;
    };
    using W = shell::WindowId;
    // A tie goes to the win. Once the failure has begun, even by a single frame, a later win
    // request changes nothing; 50 frames put the request 5 seconds into the failure's 7.
    const Case cases[] = {
        {"the same frame: the win", -1, W::A7_LEVEL_SUMMARY, W::A36_LEVEL_FAILED},
        {"a win after the failure began", 1, W::A36_LEVEL_FAILED, W::A7_LEVEL_SUMMARY},
        {"a win late in the failure", 50, W::A36_LEVEL_FAILED, W::A7_LEVEL_SUMMARY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        playing("normal");
        GI::state().failureRequested = true;
        // With -1 no frame passes between the two requests, so the controller meets both in the
        // same step.
        if (c.failureFramesFirst >= 0) frames(c.failureFramesFirst);
        GI::state().winRequested = true;
        // 15 seconds outlast either sequence, so the window that must stay closed has had its time
        // to open.
        framesWithTimer(150);
        EXPECT_TRUE(shell::isWindowOpen(c.opened));
        EXPECT_FALSE(shell::isWindowOpen(c.notOpened));
    }
}

TEST_F(InterfaceControllerTest, TheWinDucksTheMusicToAThirdOfTheSoundVolume) {
    struct Case {
        int sound, music, duck;
    };
    // The duck is an integer third of the sound volume, 100 / 3 = 33, and applies only if the
    // music is louder: 30 / 3 = 10 ducks music at 11, but music at 10 gives -1, meaning no duck. A
    // sound volume of 0 gives -1 as well, while 2 gives 2 / 3 = 0, a real duck down to silence.
    const Case cases[] = {{30, 50, 10}, {0, 50, -1},   {30, 0, -1}, {30, 10, -1},
                          {30, 11, 10}, {100, 34, 33}, {2, 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound << " / " << c.music);
        EXPECT_EQ(GI::winMusicDuckVolume(c.sound, c.music), c.duck);
    }
}

// The level music as the device sees it: the calls that changed its volume.
class LevelMusicTest : public InterfaceControllerTest {
protected:
    // The sound table goes into the shared Lua state, not into the fixture's config. The theme has
    // to be playing before its channel can be read, and the call list is cleared last so that the
    // tests see just what follows.
    void SetUp() override {
        InterfaceControllerTest::SetUp();
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                                "SOUNDS = { level_theme = { 'theme.ogg', 1, true, 100 } }"),
                  0);
        zest::setSoundGroupVolume(zest::kSoundGroupMusic, 50);
        levelContext().levelMusic = "level_theme";
        zest::playSound("level_theme", 0);
        channel = std::to_string(*sound.audio.playing.begin());
        sound.audio.calls.clear();
    }
    void TearDown() override {
        // Stopped before the base class leaves the level, so the theme does not play on into the
        // next case.
        zest::stopSound("level_theme", 0);
        InterfaceControllerTest::TearDown();
    }
    // Reading also empties the list, including calls that are no slides, so two reads in a row
    // cover separate stretches of time.
    std::vector<std::string> slides() {
        std::vector<std::string> out;
        for (const std::string& c : sound.audio.calls)
            if (c.rfind("slide ", 0) == 0) out.push_back(c);
        sound.audio.calls.clear();
        return out;
    }
    // Level frames with the sound clock running.
    void soundFrames(int n) {
        // The controller steps first, so a slide it starts is already picked up by the sound
        // update of the same frame.
        for (int i = 0; i < n; ++i) {
            GI::stepLevelEnd();
            zest::updateSoundSlides();
        }
    }

    testing_support::ScopedFakeSound sound;
    std::string channel;
};

TEST_F(LevelMusicTest, TheMusicSlidesBackOverOneAndAHalfSecondsWhenPlayBegins) {
    for (int volume : {50, 0}) {
        SCOPED_TRACE(volume);
        levelContext().levelMusicVolume = volume;
        // This loop has no freshStart(), so the controller's state is replaced to give the second
        // volume a start phase of its own.
        GI::state() = GI::State();
        GI::startPlay();
        soundFrames(20);
        EXPECT_TRUE(slides().empty());
        soundFrames(1);
        if (volume > 0)
            EXPECT_EQ(slides(), std::vector<std::string>{"slide " + channel + " 50 1500"});
        else
            EXPECT_TRUE(slides().empty());  // a silent level has nothing to bring back
    }
}

TEST_F(LevelMusicTest, AWinDucksTheMusicAndBringsItBack) {
    struct Case {
        int soundVolume;
        std::vector<int> duckThenBack;  // the music's volumes, each slid to in 500 ms
    };
    // A sound volume of 30 ducks the music to 30 / 3 = 10 and then returns it to 50. A sound
    // volume of 0 gives no duck, so no slide back may appear either.
    const Case cases[] = {{30, {10, 50}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soundVolume);
        // Stops the theme started by the previous SetUp(), in the first round the fixture's own,
        // before a new one is started.
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::gameOptions().soundVolume = c.soundVolume;
        shell::gameOptions().musicVolume = 50;
        playing("normal");
        GI::state().winRequested = true;
        soundFrames(80);  // 8 s: the duck, its 4.5 s hold and the way back
        std::vector<std::string> want;
        for (int volume : c.duckThenBack)
            want.push_back("slide " + channel + " " + std::to_string(volume) + " 500");
        EXPECT_EQ(slides(), want);
    }
}

TEST_F(InterfaceControllerTest, TheLevelIsNotIdleWhileAnyOfItsConditionsHolds) {
    // The state left by SetUp() has to be idle, otherwise the cases below would prove nothing.
    EXPECT_TRUE(isLevelIdle());
    EXPECT_TRUE(isFieldQuiet());
    struct Case {
        const char* what;
        bool* flag;
        bool busyValue;
        bool fieldQuiet;
    };
    // Each entry points at a live flag and names the value that makes it busy: the flights are
    // busy when true, the other two when false. Of the three, just the unsettled field also makes
    // isFieldQuiet() false.
    const Case cases[] = {
        {"the field has not settled", &LevelStats::fieldSettled(), false, false},
        {"a timer flight", &G_INT_TIMER::panel().flightsBusy, true, true},
        {"a task completes", &G_INT_TASK::panel().slots[0].finished, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = *c.flag;
        *c.flag = c.busyValue;
        EXPECT_FALSE(isLevelIdle());
        EXPECT_EQ(isFieldQuiet(), c.fieldQuiet);
        // A requested win waits for it.
        playing("normal");
        // The win begun at the end of the previous case would still be running, so the controller
        // starts over.
        GI::state() = GI::State();
        GI::state().winRequested = true;
        // Three frames pass without a win; once the flag is put back a single frame begins it. The
        // request is therefore kept while it waits, not dropped.
        frames(3);
        EXPECT_FALSE(GI::state().winRunning);
        *c.flag = before;
        frames(1);
        EXPECT_TRUE(GI::state().winRunning);
    }
}

}  // namespace
}  // namespace level
