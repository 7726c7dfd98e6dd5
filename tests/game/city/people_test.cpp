/*
 * Checks how persons described in Lua enter the city map, which mode they play there and what
 * happens when their description is incomplete. Each test writes its persons as text, loads them
 * into records by index and lets `refresh` judge them against the city. The houses, building slots
 * and economy figures are global, so a test sets them before the refresh that should see them. An
 * entering person starts its script, which `frames` then moves on by simulated time.
 */
#include "city/people.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "city/city_economy.h"
#include "people_fixture.h"

namespace city {
namespace {

using city_testing::PeopleTest;

// The outer list of `add_term` joins its groups with and, the inner lists join their terms with
// or. So no groups at all puts the person on the map, while a single empty group keeps it off,
// having no term that could hold.
TEST_F(PeopleTest, APersonIsOnTheMapWhileEachOfItsGroupsHasATermThatHolds) {
    struct Case {
        const char* addTerm;
        std::function<void()> city;
        bool present;
    };
    const std::function<void()> nothing = [] {};
    // House numbers start at 1 and map to the index below, so {'house', 1} reads isShown[0], and 0
    // or 21 fail. The people counts are thresholds that include their own value: 'mantotal' 30
    // fails at 29 and holds at 30. An unknown kind such as 'dance' fails even with 0.
    const Case cases[] = {
        {"{}", nothing, true},
        {"{ {} }", nothing, false},
        {"{ { {'house', 1} } }", nothing, false},
        {"{ { {'house', 1} } }", [] { M_HOUSES::houses().isShown[0] = true; }, true},
        {"{ { {'house', 21} } }", nothing, false},
        {"{ { {'house', 0} } }", [] { M_HOUSES::houses().isShown[0] = true; }, false},
        {"{ { {'mantotal', 0} } }", nothing, true},
        {"{ { {'mantotal', 30} } }", [] { cityEconomy().population = 29; }, false},
        {"{ { {'mantotal', 30} } }", [] { cityEconomy().population = 30; }, true},
        {"{ { {'manwork', 5} } }", [] { cityEconomy().workingMen = 5; }, true},
        {"{ { {'manfree', 5} } }", [] { cityEconomy().freeMen = 4; }, false},
        {"{ { {'dance', 0} } }", nothing, false},
        {"{ { {'build', 'barn_1'} } }", [] { buildingSlot(2).isBuilt = true; }, true},
        {"{ { {'buildwork', 'barn_1'} } }", [] { buildingSlot(2).isBuilt = true; }, false},
        {"{ { {'buildwork', 'barn_1'} } }",
         [] {
             buildingSlot(2).isBuilt = true;
             buildingSlot(2).isWorking = true;
         },
         true},
        // One term of a group is enough; every group needs one.
        {"{ { {'dance', 0}, {'mantotal', 0} } }", nothing, true},
        {"{ { {'mantotal', 0} }, { {'dance', 0} } }", nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addTerm);
        // The city outlives one round of the loop, so houses, economy and slots are cleared, or an
        // earlier case would decide a later one.
        M_HOUSES::houses().isShown.fill(false);
        cityEconomy() = CityEconomy();
        for (int id = 0; id < 28; ++id)
            buildingSlot(id).isBuilt = buildingSlot(id).isWorking = false;
        // Has to run between the reset and `one`, whose refresh evaluates the terms.
        c.city();
        EXPECT_EQ(one("p", std::string("add_term = ") + c.addTerm).visible, c.present);
    }
}

// Presence is worked out in `refresh` and kept in the record, so a change of the slots has no
// effect until then.
TEST_F(PeopleTest, APersonLeavesAtTheNextRefreshOnceItsBuildingGivesWayToTheSecondLevel) {
    buildingSlot(0).isBuilt = true;
    ManRecord& m = one("farmer", "add_term = { { {'build', 'mill_1'} } }");
    ASSERT_TRUE(m.visible);
    // Building mill_2 clears mill_1's flag.
    buildingSlot(0).isBuilt = false;
    buildingSlot(1).isBuilt = true;
    EXPECT_TRUE(m.visible);
    M_MAN::refresh(0);
    EXPECT_FALSE(m.visible);
}

TEST_F(PeopleTest, RefreshReratesTheOpinionOfEveryPersonOnTheMapOnly) {
    people("here = person{} away = person{ add_term = { {} } }");
    load({"here", "away"});
    // Each re-rating hangs a new icon under the carrier.
    const zest::NodePtr here = M_MAN::man(0).iconNode, away = M_MAN::man(1).iconNode;
    // The copied pointers keep the old icons alive, so no new node can reuse their address and a
    // different pointer proves a new icon.
    M_MAN::refresh(0);
    M_MAN::refresh(1);
    EXPECT_NE(M_MAN::man(0).iconNode, here);
    const zest::NodePtr first = M_MAN::man(0).iconNode;
    M_MAN::refresh(0);
    EXPECT_NE(M_MAN::man(0).iconNode, first);
    EXPECT_EQ(M_MAN::man(1).iconNode, away);
}

// With mode_3 absent the count stops at 2, and mode_4 is left out although `ver_modes` has three
// weights. Arrays are zero-based: index 1 belongs to mode_2, whose two unknown terms both fail.
TEST_F(PeopleTest, ModesAreCountedToTheFirstGapAndAllowedByTheirTermsWhenThePersonEnters) {
    ManRecord& m = one("p", R"(
        ver_modes = { 1, 1, 1 },
        mode_2 = { step_1 = pause(1, 2), term = { {'dance', 1}, {'sing', 2} } },
        mode_4 = { step_1 = pause(1, 2) })");
    EXPECT_EQ(m.modeCount, 2);
    EXPECT_EQ(m.termCounts[1], 2);
    EXPECT_TRUE(m.modeAllowed[0]);
    EXPECT_FALSE(m.modeAllowed[1]);

    // The modes allowed at entry stay while a later refresh keeps the person.
    ManRecord& h = one("h", R"(
        ver_modes = { 1, 1 },
        mode_2 = { step_1 = pause(1, 2), term = { {'house', 2} } })");
    EXPECT_FALSE(h.modeAllowed[1]);
    // House 2 is index 1, so the term of mode_2 now holds, yet the refresh of a person already
    // present does not look at it again.
    M_HOUSES::houses().isShown[1] = true;
    M_MAN::refresh(0);
    EXPECT_FALSE(h.modeAllowed[1]);
    // Clearing the flag by hand makes the next refresh treat the person as entering, which
    // evaluates the mode terms afresh.
    h.visible = false;
    M_MAN::refresh(0);
    EXPECT_TRUE(h.modeAllowed[1]);
}

// With weights 2 and 3 the running sums are 2 and 5: draws 0 to 2 give mode index 0, draws 3 and 4
// give index 1. Modes not allowed are passed over, and -1 means that none was allowed.
TEST_F(PeopleTest, TheWeightedChoiceTakesTheFirstAllowedModeWhoseRunningSumReachesTheDraw) {
    struct Case {
        std::vector<int> weights;
        std::vector<bool> allowed;
        int r;
        int mode;
    };
    const Case cases[] = {
        {{0, 0}, {true, true}, 0, 0},    {{0, 0}, {false, true}, 0, 1},
        {{1, 1}, {true, true}, 0, 0},    {{1, 1}, {true, true}, 1, 0},
        {{2, 3}, {true, true}, 0, 0},    {{2, 3}, {true, true}, 2, 0},
        {{2, 3}, {true, true}, 3, 1},    {{2, 3}, {true, true}, 4, 1},
        {{2, 3}, {false, false}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        ManRecord m;
        m.modeCount = static_cast<int>(c.weights.size());
        for (int i = 0; i < m.modeCount; ++i) {
            m.modeWeights[i] = c.weights[i];
            m.modeAllowed[i] = c.allowed[i];
        }
        EXPECT_EQ(M_MAN::chooseMode(m, c.r), c.mode);
    }
}

TEST_F(PeopleTest, ModeZeroPlaysAtEveryEntryAndNeverOtherwise) {
    ManRecord& m = one("walker", R"(
        add_term = { { {'mantotal', 10} } },
        mode_0 = { step_1 = pause(50, 51) },
        mode_1 = { step_1 = pause(50, 51) })");
    EXPECT_FALSE(m.visible);
    cityEconomy().population = 10;
    M_MAN::refresh(0);
    ASSERT_TRUE(m.visible);
    EXPECT_TRUE(m.scriptStarted);
    EXPECT_EQ(m.modeName, "mode_0");
    EXPECT_EQ(m.actionText, "arrives");
    for (int k = 0; k < 5; ++k) {
        // The pause is drawn from 50 up to but not including 51, so a frame of 51 ms passes it.
        // mode_1 then ends with its only step and is chosen again.
        frames(1, 51);
        EXPECT_EQ(m.modeName, "mode_1");
        EXPECT_EQ(m.actionText, "strolls");
    }
    // Hidden, then back.
    cityEconomy().population = 0;
    M_MAN::refresh(0);
    EXPECT_FALSE(m.visible);
    cityEconomy().population = 10;
    M_MAN::refresh(0);
    EXPECT_EQ(m.modeName, "mode_0");
    // Moves on to mode_1 first, so that mode_0 after the reset is a fresh start and not a
    // leftover.
    frames(1, 51);
    // A change of player.
    M_MAN::resetForProfile(0);
    EXPECT_EQ(m.modeName, "mode_0");
}

// The 'dance' terms fail, so neither mode is allowed in spite of weights of 5. The person still
// gets a script: index 0, named mode_1.
TEST_F(PeopleTest, APersonWithoutAllowedModesPlaysTheModeAfterItsCurrentOne) {
    ManRecord& m = one("p", R"(
        ver_modes = { 5, 5 },
        mode_1 = { step_1 = pause(0, 1), term = { {'dance', 1} } },
        mode_2 = { step_1 = pause(100000, 100001), term = { {'dance', 1} } })");
    // Mode 0 is absent: the asked index 0 falls to the choice, which keeps it.
    EXPECT_EQ(m.modeName, "mode_1");
    EXPECT_EQ(m.currentMode, 0);
}

TEST_F(PeopleTest, OneActionTextServesAllModesWhenThePersonHasIt) {
    ManRecord& m = one("all", "");
    EXPECT_EQ(m.displayName, "All");
    EXPECT_TRUE(m.hasActionAll);
    EXPECT_EQ(m.actionText, "works");
}

TEST_F(PeopleTest, LoadReadsThePersonsPlaceLooksAndIconPeriod) {
    ManRecord& m = one("walker", R"(
        start_pos_rect = { 10, 20, 14, 23 }, face_node = "face_w", man_type = "farmer",
        custom_z = -7)");
    EXPECT_EQ(m.key, "walker");
    EXPECT_EQ(m.displayName, "Walker");
    EXPECT_EQ(m.faceNode, "face_w");
    EXPECT_EQ(m.manType, "farmer");
    EXPECT_TRUE(m.hasCustomZ);
    EXPECT_EQ(m.customZ, -7);
    EXPECT_EQ(m.coverTextTime, 500);
    EXPECT_GE(m.iconPeriodMs, 1000);
    EXPECT_LT(m.iconPeriodMs, 2000);
    EXPECT_LT(m.iconTimerMs, m.iconPeriodMs);
    ASSERT_TRUE(m.iconHolder);
    EXPECT_EQ(m.iconHolder->getChildCount(), 1);
    const zest::hgeVector p = m.nodes[0]->getPosition();
    EXPECT_TRUE(p.x >= 10 && p.x < 14 && p.y >= 20 && p.y < 23) << p.x << " " << p.y;
    // Loading p replaces person 0, so `m` no longer describes the walker and this check has to
    // come last. It also shows that the earlier custom_z does not linger.
    EXPECT_EQ(one("p", "").hasCustomZ, false);
}

// The people file cannot end the game: a person without a table it needs
// stays off the map, logged, while the others walk.
TEST_F(PeopleTest, APersonMissingATableItNeedsIsLoggedAndStaysOffTheMap) {
    struct Case {
        const char* lua;
        const char* logged;
    };
    // Keys that person{} would fill in are spoiled after the call. mode_1 = false can stand inside
    // it, since only nil is filled. The tables a step needs depend on its type, and the log names
    // the path to the one not found.
    const Case cases[] = {
        {"broken = 7", "person [broken] of the people file has no table [broken]"},
        {"broken = person{} broken.start_pos_rect = 1", "no table [start_pos_rect]"},
        {"broken = person{} broken.add_term = 'x'", "no table [add_term]"},
        {"broken = person{} broken.ver_modes = nil", "no table [ver_modes]"},
        {"broken = person{ mode_1 = { step_2 = pause(1, 2) } }", "no table [mode_1.step_1]"},
        {"broken = person{ mode_0 = { } }", "no table [mode_0.step_1]"},
        {"broken = person{ mode_1 = { step_1 = pause(1, 2), step_2 = { type = 'step_pause' } } }",
         "no table [mode_1.step_2.pause]"},
        {"broken = person{ mode_1 = { step_1 = { type = 'step_nodraw' } } }",
         "no table [mode_1.step_1.pause]"},
        {"broken = person{ mode_1 = { step_1 = { type = 'step_move', fx = 't_walk_left' } } }",
         "no table [mode_1.step_1.node]"},
        {"broken = person{ mode_1 = { step_1 = { type = 'step_stayanim_time', node = { 'a', 'b' } "
         "} "
         "} }",
         "no table [mode_1.step_1.ttime]"},
        {"broken = person{ mode_1 = { step_1 = { type = 'step_stayfx_time', ttime = { 1, 2 } } } }",
         "no table [mode_1.step_1.node]"},
        {"broken = person{ mode_1 = { step_1 = { type = 'step_goto', node = { 'a', 'b' } } } }",
         "no table [mode_1.step_1.dest_rect]"},
        {"broken = person{ mode_1 = false }", "person [broken] of the people file has no mode_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        platform->logLines.clear();
        people(c.lua);
        people("fine = person{}");
        load({"broken", "fine"});
        M_MAN::refresh(0);
        M_MAN::refresh(1);
        EXPECT_TRUE(platform->logged(c.logged));
        EXPECT_FALSE(M_MAN::man(0).visible);
        EXPECT_TRUE(M_MAN::man(1).visible);
        frames(3, 100);
        // A person in a plain pause draws only 'noimage'. The single entry is the fine person's,
        // so the broken one drew nothing.
        EXPECT_EQ(drawPeople(), (std::vector<std::string>{"noimage"}));
    }
}

TEST_F(PeopleTest, MissingTextsAndIconTimesAreLoggedAndReadAsEmpty) {
    people("icon_time = nil");
    ManRecord& m = one("stranger", "");
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.displayName, "");
    EXPECT_EQ(m.actionText, "");
    EXPECT_EQ(m.iconPeriodMs, 0);
    EXPECT_TRUE(platform->logged("texts.man.stranger is missing"));
    EXPECT_TRUE(platform->logged("the people file has no icon_time"));
    platform->logLines.clear();
    // A second load with the log cleared shows that the missing icon_time is not reported again.
    one("other", "");
    EXPECT_FALSE(platform->logged("icon_time"));
}

TEST_F(PeopleTest, TermsOutsideTheCityAreWarnedAtLoad) {
    one("p", "add_term = { { {'house', 21}, {'build', 'castle_9'} } }");
    EXPECT_TRUE(platform->logged("person [p]: house [21] is not one of 1 to 20"));
    EXPECT_TRUE(platform->logged("person [p]: [castle_9] names no building"));
}

}  // namespace
}  // namespace city
