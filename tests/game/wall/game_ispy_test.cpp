// The hidden-object game and its tube on the wall: the configuration's
// check, the start with its banner, finding parts behind and beside hidden
// objects, the flights into the tube, carrying and dropping objects, the
// hints and their recharge, the tutorial tips, abandoning and winning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/wall/ispy_fixture.h"
#include "level_windows/a8_tips.h"
#include "shell/key_bindings.h"

namespace wall {
namespace {

using testing_ispy::IspyTest;
using testing_ispy::TrophyChecks;

// Each refused table must produce a message naming the faulty entry, and the wall must then show
// the scene without letting it start. The one playable table is checked for how its numbers are
// converted instead.
TEST_F(IspyTest, AConfigurationThatCannotBePlayedToItsEndIsRefusedByName) {
    struct Case {
        const char* what;
        const char* table;  // a21_wall.ispy_prometheus
        const char* error;  // a part of the message, "" for a game that can be played
    };
    // The last two refusals are about order, not ranges. With hidden_depend { 2, 1, 0, 0 } the
    // first object waits on the second and the second on the first, so neither can open. With
    // part_depend { 1 } for object 1, its part lies behind the hidden object that only object 1
    // opens.
    const Case cases[] = {
        {"the demo's shape",
         "{ object_to_hidden = { 2, 1, 4, 3 }, hidden_depend = { 0, 1, 0, 0 }, num_parts = { 1, 2, "
         "3, 15 },"
         " part_depend = { { 0 }, { 0, 0 }, { 0, 0, 2 }, { 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 } } }",
         ""},
        {"sixteen parts",
         "{ object_to_hidden = { 1, 2, 3, 4 }, num_parts = { 16, 1, 1, 1 },"
         " part_depend = { { 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 }, { 0 }, { 0 }, { 0 } } }",
         "num_parts[1] = 16"},
        {"no parts",
         "{ object_to_hidden = { 1, 2, 3, 4 }, num_parts = { 1, 0, 1, 1 },"
         " part_depend = { { 0 }, { }, { 0 }, { 0 } } }",
         "num_parts[2] = 0"},
        {"a part dependency of 5",
         "{ object_to_hidden = { 1, 2, 3, 4 }, num_parts = { 1, 1, 1, 1 },"
         " part_depend = { { 0 }, { 5 }, { 0 }, { 0 } } }",
         "part_depend[2][1]"},
        {"a short part list",
         "{ object_to_hidden = { 1, 2, 3, 4 }, num_parts = { 1, 3, 1, 1 },"
         " part_depend = { { 0 }, { 0 }, { 0 }, { 0 } } }",
         "part_depend[2] has fewer than 3"},
        {"a hidden dependency of 5",
         "{ object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = { 0, 0, 5, 0 }, num_parts = { 1, 1, "
         "1, 1 },"
         " part_depend = { { 0 }, { 0 }, { 0 }, { 0 } } }",
         "hidden_depend[3]"},
        {"a repeated target",
         "{ object_to_hidden = { 1, 2, 2, 4 }, num_parts = { 1, 1, 1, 1 },"
         " part_depend = { { 0 }, { 0 }, { 0 }, { 0 } } }",
         "no permutation"},
        {"a target of 0",
         "{ object_to_hidden = { 1, 2, 0, 4 }, num_parts = { 1, 1, 1, 1 },"
         " part_depend = { { 0 }, { 0 }, { 0 }, { 0 } } }",
         "no permutation"},
        {"two hidden objects waiting on each other",
         "{ object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = { 2, 1, 0, 0 }, num_parts = { 1, 1, "
         "1, 1 },"
         " part_depend = { { 0 }, { 0 }, { 0 }, { 0 } } }",
         "leave a hidden object closed"},
        {"an object's part behind its own target",
         "{ object_to_hidden = { 1, 2, 3, 4 }, num_parts = { 1, 1, 1, 1 },"
         " part_depend = { { 1 }, { 0 }, { 0 }, { 0 } } }",
         "leave a hidden object closed"},
        {"no table", "nil", "a21_wall.ispy_prometheus is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useTables(std::string("a21_wall.ispy_prometheus = ") + c.table);
        IspyConfig config;
        const std::string error = readIspyConfig("prometheus", config);
        if (*c.error == 0) {
            EXPECT_EQ(error, "");
            // The table counts from 1 and uses 0 for no dependency, while the config counts from 0
            // and uses -1. So { 2, 1, 4, 3 } becomes { 1, 0, 3, 2 }, { 0, 1, 0, 0 } becomes { -1,
            // 0, -1, -1 }, and the 2 of object 3's third part becomes 1.
            EXPECT_EQ(config.objectToHidden, (std::array<int, 4>{1, 0, 3, 2}));
            EXPECT_EQ(config.hiddenDepend, (std::array<int, 4>{-1, 0, -1, -1}));
            EXPECT_EQ(config.partDepend[2][2], 1);
            continue;
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;

        // The wall puts the scene up but its play button does nothing.
        startAfresh();
        useTables(std::string("a21_wall.ispy_prometheus = ") + c.table);
        // Cleared so that a refusal logged by an earlier case cannot satisfy the search below.
        platform->logLines.clear();
        openScene();
        EXPECT_TRUE(W_GAME_ISPY::isShown());
        EXPECT_FALSE(W_GAME_ISPY::state().playable);
        bool logged = false;
        for (const std::string& line : platform->logLines)
            logged |= line.find("hidden-object game of [prometheus] refused") != std::string::npos;
        EXPECT_TRUE(logged);
        idleFrame();
        clickWall(400, 650);
        settle(4);
        EXPECT_FALSE(W_GAME_ISPY::state().running);
        EXPECT_TRUE(W_TUBE_ISPY::state().slide.hidden);
        A21_WALL::closeNow();
    }
}

// Plays through the start in real frame time, clicking a part all along, to show that the input
// stays off until the banner is over and that the first click afterwards goes to the tip instead
// of the part.
TEST_F(IspyTest, PlaySwapsTheTubesShowsTheBannerAndTakesNoClickForTheFirst1800Ms) {
    letIspyTipsIn({IspyTipCommon});
    openScene();
    idleFrame();
    clickWall(400, 650);
    // A reference to the live state, so the later checks see each change without fetching it
    // again.
    const GameIspy& g = W_GAME_ISPY::state();
    ASSERT_TRUE(g.running);
    EXPECT_EQ(fxOf(g.playGroup), "w_puzzle_button_dis");
    EXPECT_TRUE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_ISPY::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_ISPY::state().slide.hidden);
    // The four slots start at the number of parts of their objects, here 2, 2, 1 and 5.
    EXPECT_EQ((std::vector<std::string>{countText(0), countText(1), countText(2), countText(3)}),
              (std::vector<std::string>{"2", "2", "1", "5"}));
    EXPECT_EQ(textOf(g.goldText), "+500 gold");
    EXPECT_EQ(g.reward, 500);
    EXPECT_NE(log().find("========== hero ispy START - prometheus =========="), std::string::npos);

    // A click on a part every frame: none is found before the input returns.
    int ms = 50;  // the play click's last frame
    int bannerAt = -1;
    while (!wallInputEnabled() && ms < 3000) {
        clickPart(0, 0);
        // One clickPart takes three frames of 50 ms. The time is therefore sampled at 50, 200, 350
        // and so on, which is why the banner may be seen up to 150 ms late, and why the first
        // sample past 1800 is 1850.
        ms += 150;
        if (bannerAt < 0 && madeCount("nt_w_ispy_start") > 0) bannerAt = ms;
        EXPECT_FALSE(g.parts[0][0].found);
    }
    EXPECT_GE(bannerAt, 800);
    EXPECT_LE(bannerAt, 800 + 150);
    EXPECT_GE(ms, 1800);
    EXPECT_EQ(soundsPlayed("w_ispy_start"), 1);
    // The common tip comes due as the banner ends, and the click that came
    // with the input brought it on at once instead of being lost.
    EXPECT_TRUE(level_windows::isTipShowing(IspyTipCommon));
    EXPECT_FALSE(g.parts[0][0].found);
    const shell::DialogHandlers tip = shell::dialogHandlers(shell::WindowId::A8_TIPS);
    // The tip is a window with handlers of its own. It has to take input before Escape can close
    // it, and it has to be gone before the scene gets a click again.
    framesUntil(tip, [] { return shell::takesInput(level_windows::A8_TIPS::dialog()); });
    escape(tip);
    framesUntil(tip, [] { return !level_windows::isTipWindowOpen(); });
    clickPart(0, 0);
    EXPECT_TRUE(g.parts[0][0].found);
}

TEST_F(IspyTest, OnlyPrometheusOffersTheCommonTipAtTheBannersEnd) {
    letIspyTipsIn({IspyTipCommon});
    // Athena borrows prometheus's playable table and gets a gold amount, so the hero is the
    // difference that matters here. The common tip is let in above; otherwise an empty queue would
    // prove nothing.
    useTables(
        "a21_wall.ispy_athena = a21_wall.ispy_prometheus; g_interface.ispy_gold_athena = 100");
    openScene({0, 2, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(W_GAME_ISPY::state().heroName, "athena");
    startGame();
    EXPECT_TRUE(W_GAME_ISPY::state().running);
    EXPECT_EQ(queuedTips(), std::vector<int>{});
}

// Two rules decide which part a click finds. A part behind a closed hidden object is left out
// altogether, and among parts that share a spot the lowest object wins, then the lowest part.
TEST_F(IspyTest, PartsBehindAClosedHiddenObjectWaitForItAndOverlappingPartsGoByNumber) {
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    // Part 2 of object 2 lies behind hidden object 1: neither drawn nor found.
    draws["w_part_prometheus_2_2_spy"] = 0;
    clickPart(1, 1);
    EXPECT_FALSE(g.parts[1][1].found);
    EXPECT_EQ(draws["w_part_prometheus_2_2_spy"], 0);
    // The neighbouring part of the same object was drawn in the same frames, so the 0 above comes
    // from the closed hidden object and not from a scene that was not drawn.
    EXPECT_GT(draws["w_part_prometheus_2_1_spy"], 0);

    // 1.2 and 2.1 share a spot, as 4.1 and 4.2: one part per click, the
    // lower object first, then the lower part.
    clickPart(0, 1);
    EXPECT_TRUE(g.parts[0][1].found);
    EXPECT_FALSE(g.parts[1][0].found);
    clickPart(1, 0);
    // The same spot as the click before. Part 1.2 is already found and no longer in the way, so
    // 2.1 is next.
    EXPECT_TRUE(g.parts[1][0].found);
    clickPart(3, 0);
    EXPECT_TRUE(g.parts[3][0].found);
    EXPECT_FALSE(g.parts[3][1].found);
    clickPart(3, 1);
    EXPECT_TRUE(g.parts[3][1].found);

    // Opening hidden object 1 frees the part: the same click finds it.
    useObject(0);
    ASSERT_TRUE(g.hiddenObjects[0].opened);
    settle();
    EXPECT_GT(draws["w_part_prometheus_2_2_spy"], 0);
    clickPart(1, 1);
    EXPECT_TRUE(g.parts[1][1].found);
}

// Hidden object 4 waits on hidden object 2. Until 2 is open, 4 must behave as if it were not
// there, even for the object that belongs to it; opening 2 swaps the hover texts and makes the
// same drop work.
TEST_F(IspyTest, AHiddenObjectWaitingOnAClosedOneShowsNoCoverTakesNoDropAndGetsItsTextWhenFreed) {
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    EXPECT_TRUE(hasHoverText(g.hoverTexts, "hidden_prometheus_1"));
    EXPECT_FALSE(hasHoverText(g.hoverTexts, "hidden_prometheus_4"));
    completeObject(3);
    carry(3);
    ASSERT_TRUE(g.dragging);
    // Over hidden object 4, which waits on 2: no cover, no drop.
    releaseOver(hiddenSpot(3));
    // Object 4 is the right one for this spot, so the refusal comes from the dependency alone.
    EXPECT_FALSE(g.hiddenObjects[3].hovered);
    EXPECT_EQ(fxOf(g.hiddenObjects[3].coverNode), "noalpha");
    EXPECT_TRUE(g.dragging);
    EXPECT_FALSE(g.hiddenObjects[3].opened);
    // Over hidden object 2, which is free: the cover shows, the wrong object
    // stays on the mouse.
    releaseOver(hiddenSpot(1));
    EXPECT_TRUE(g.hiddenObjects[1].hovered);
    EXPECT_EQ(fxOf(g.hiddenObjects[1].coverNode), "w_ispy_hidden_cover");
    EXPECT_TRUE(g.dragging);
    EXPECT_FALSE(g.hiddenObjects[1].opened);
    // The right button puts it back.
    keys({2});
    keys({});
    wallFrame();
    EXPECT_FALSE(g.dragging);
    // While the object is carried its slot picture is hidden with "noalpha"; "nofx" shows that the
    // picture is back.
    EXPECT_EQ(fxOf(W_TUBE_ISPY::state().slotObject[3]), "nofx");

    useObject(1);
    ASSERT_TRUE(g.hiddenObjects[1].opened);
    EXPECT_FALSE(hasHoverText(g.hoverTexts, "hidden_prometheus_2"));
    EXPECT_TRUE(hasHoverText(g.hoverTexts, "hidden_prometheus_4"));
    // Object 4 is still complete from before and was only put back, so it can be picked up again
    // at once.
    carry(3);
    releaseOver(hiddenSpot(3));
    EXPECT_TRUE(g.hiddenObjects[3].opened);
}

// Follows one object from its slot to its target. A single release ends the carrying, opens the
// hidden object, marks the slot as used and starts the effects of that particular hidden object.
TEST_F(IspyTest, ADropOnItsTargetOpensTheHiddenObjectAndMarksTheSlotDone) {
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    const TubeIspy& t = W_TUBE_ISPY::state();
    completeObject(0);
    carry(0);
    ASSERT_TRUE(g.dragging);
    EXPECT_EQ(g.dragObject, 0);
    EXPECT_EQ(fxOf(t.slotObject[0]), "noalpha");
    EXPECT_EQ(soundsPlayed("w_ispy_object_fromslot"), 1);
    releaseOver(hiddenSpot(0));
    EXPECT_FALSE(g.dragging);
    EXPECT_TRUE(g.hiddenObjects[0].opened);
    EXPECT_TRUE(t.used[0]);
    EXPECT_EQ(fxOf(t.slotDone[0]), "w_ispy_slot_done_app");
    // The closed and the open picture are separate nodes that fade against each other, so both
    // effects have to be started by the same drop.
    EXPECT_EQ(fxOf(g.hiddenObjects[0].closedNode), "w_ispy_hidden_change_dis");
    EXPECT_EQ(fxOf(g.hiddenObjects[0].openNode), "w_ispy_hidden_change_app");
    EXPECT_NE(log().find("\n--- hidden (0)\n"), std::string::npos);
    EXPECT_EQ(soundsPlayed("w_ispy_use"), 1);
    // Prometheus's idol: its sound and two effects.
    EXPECT_EQ(soundsPlayed("w_ispy_hidden_prometheus_idol"), 1);
    EXPECT_EQ(madeCount("w_ispy_prometheus_effect_idol_1"), 1);
    EXPECT_EQ(madeCount("w_ispy_prometheus_effect_idol_2"), 1);
    // A used slot no longer answers the mouse.
    carry(0);
    EXPECT_FALSE(g.dragging);
}

TEST_F(IspyTest, ACarriedObjectGoesBackByItsOwnSlotOrTheRightButtonAndEscapeWaits) {
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    // Object 3 is completed too, so the release over another slot happens over one that holds a
    // finished object and not over an empty one.
    completeObject(0);
    completeObject(2);
    // The actions are pointers to fixture methods, so that one loop can run the same pick-up
    // before each and the same checks after it.
    struct Case {
        const char* what;
        void (IspyTest::*act)();
        bool stillCarried;
    };
    const Case cases[] = {
        {"Escape", &IspyTest::pressEscape, true},
        {"a release over another slot", &IspyTest::releaseOverSlot3, true},
        {"a release in the scene", &IspyTest::releaseInScene, true},
        {"a release over its own slot", &IspyTest::releaseOverSlot1, false},
        {"the right button", &IspyTest::rightButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        carry(0);
        ASSERT_TRUE(g.dragging);
        (this->*c.act)();
        EXPECT_EQ(g.dragging, c.stillCarried);
        // While an object is carried, Escape must neither put it back nor bring up the question
        // about abandoning the game.
        EXPECT_FALSE(asks(WallMessageAbortHiddenObjects));
        if (g.dragging) rightButton();
        ASSERT_FALSE(g.dragging);
        EXPECT_FALSE(W_TUBE_ISPY::state().slotHover[0]);
    }
    // Each of the five cases puts the object back exactly once. The last two do it by their own
    // action, and the first three by the right button that cleans up after them.
    EXPECT_EQ(soundsPlayed("w_ispy_object_toslot"), 5);
    // Not carrying, Escape asks whether to abandon the game.
    escapeWall();
    ASSERT_TRUE(asks(WallMessageAbortHiddenObjects));
    EXPECT_TRUE(g.running);
    // Yes abandons the game at once, while the question closes.
    answer(true);
    EXPECT_FALSE(g.running);
    EXPECT_TRUE(W_TUBE_ISPY::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_TRUE(wallMessageOpen());
    idleFrame();
    EXPECT_FALSE(wallMessageOpen());
}

TEST_F(IspyTest, AnAbortLogsThePlayTimeAndTheNextStartMakesEveryPartAfresh) {
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    completeObject(0);
    carry(0);
    releaseOver(hiddenSpot(0));
    // This part lies behind hidden object 1 and can be found only because the drop before opened
    // it. After the abort both the opening and the find have to be gone.
    clickPart(1, 1);
    ASSERT_TRUE(g.parts[1][1].found);
    settle();
    // The tube swap and the abort are called directly, without the question, so the pause measured
    // below belongs to the abort and not to a closing window.
    W_TUBE_ISPY::hide();
    W_TUBE_HERO::show();
    W_GAME_ISPY::abort();
    EXPECT_FALSE(g.running);
    EXPECT_FALSE(wallInputEnabled());
    EXPECT_EQ(fxOf(g.playGroup), "w_puzzle_button_app");
    for (const IspyHidden& h : g.hiddenObjects) EXPECT_FALSE(h.opened);
    // The search text stops after the first digit of the seconds, so any play time under ten
    // seconds matches and the test does not depend on the exact number of frames.
    EXPECT_NE(log().find("========== hero ispy ABORT - prometheus (time = 00:0"),
              std::string::npos);
    const int frames = wallFramesUntil([] { return wallInputEnabled(); });
    // The pause lasts 500 ms. The input is looked at once per 50 ms frame, so one extra frame is
    // allowed.
    EXPECT_GE(frames * 50, 500);
    EXPECT_LE(frames * 50, 550);

    startGame();
    for (int o = 0; o < kIspyObjects; ++o)
        for (int p = 0; p < g.numParts[o]; ++p) EXPECT_FALSE(g.parts[o][p].found);
    EXPECT_EQ((std::vector<std::string>{countText(0), countText(1), countText(2), countText(3)}),
              (std::vector<std::string>{"2", "2", "1", "5"}));
    EXPECT_FALSE(W_TUBE_ISPY::state().complete[0]);
    EXPECT_EQ(fxOf(W_TUBE_ISPY::state().slotDone[0]), "noalpha");
}

// 187000 ms are 3 whole minutes and 7000 ms, hence 03:07. A started second is cut off, not rounded
// up, and minutes run on past 59 because there is no field for hours.
TEST(IspyPlayTime, IsMinutesAndSecondsOfTwoDigitsAtLeast) {
    EXPECT_EQ(ispyPlayTime(0), "00:00");
    EXPECT_EQ(ispyPlayTime(187000), "03:07");
    EXPECT_EQ(ispyPlayTime(187999), "03:07");
    EXPECT_EQ(ispyPlayTime(65 * 60000), "65:00");
}

// A found part flies in two stages, and its slot counts down when the second one ends, not when
// the part is found. The fifth part also completes the object, which switches the slot's picture,
// text and sound.
TEST_F(IspyTest, ASlotCountsDownAsItsPartsArriveAtTheEndOfTheSecondFlight) {
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    const TubeIspy& t = W_TUBE_ISPY::state();
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        W_GAME_ISPY::partFound(3, p);
        // The flight entry is looked up by its part number instead of being assumed. The search
        // has no other end, so it relies on partFound having just taken an entry.
        int flight = 0;
        while (!t.flights[flight].used || t.flights[flight].part != p) ++flight;
        EXPECT_EQ(fxOf(t.flights[flight].node), "w_ispy_part_fly_1");
        wallFramesUntil([&] { return t.flights[flight].stage == 1; });
        EXPECT_EQ(fxOf(t.flights[flight].node), "w_ispy_part_fly_2");
        // For the first part the slot still reads 5 after the first stage and turns to 4 when the
        // flight entry is released.
        EXPECT_EQ(countText(3), std::to_string(5 - p));
        wallFramesUntil([&] { return !t.flights[flight].used; });
        EXPECT_EQ(countText(3), std::to_string(4 - p));
        EXPECT_EQ(fxOf(g.parts[3][p].slotNode), "w_ispy_part_int_add");
    }
    EXPECT_EQ(madeCount("w_ispy_part_fly_fx"), 5);
    EXPECT_TRUE(t.complete[3]);
    EXPECT_EQ(fxOf(t.slotCount[3]), "w_ispy_slot_num_dis");
    EXPECT_EQ(fxOf(g.objectImages[3]), "w_ispy_object_full_app");
    EXPECT_EQ(madeCount("w_help_slot"), 1);
    EXPECT_EQ(madeCount("w_ispy_full_fx"), 1);
    EXPECT_EQ(madeCount("w_ispy_slot_complete"), 1);
    EXPECT_EQ(soundsPlayed("w_ispy_full"), 1);
    // Four and not five, because the last part plays the sound of the full object instead.
    EXPECT_EQ(soundsPlayed("w_ispy_placed"), 4);
    EXPECT_TRUE(hasHoverText(t.hoverTexts, "slot_prometheus_4"));
    EXPECT_FALSE(hasHoverText(t.hoverTexts, "slot_empty_4"));
    const std::string lines = log();
    const auto part = lines.find("\n- part(3, 4)\n");
    ASSERT_NE(part, std::string::npos);
    // The searched line ends without its newline and the object line begins with one. Equal
    // positions therefore mean that the object line follows directly after the last part's line.
    EXPECT_EQ(lines.find("\n--- object (3)\n"), part + std::string("\n- part(3, 4)").size());
}

TEST_F(IspyTest, ElevenPartsFoundInOneBurstAllArrive) {
    // The dependency list has to grow together with num_parts, because a list shorter than the
    // number of parts gets the whole configuration refused.
    useTables(
        "a21_wall.ispy_prometheus.num_parts = { 15, 2, 1, 5 }; "
        "a21_wall.ispy_prometheus.part_depend[1] = { 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 }");
    openAndStart();
    // No frame runs between the finds, so all eleven flights are under way together. None may be
    // dropped, since a lost part would leave the slot above 15 - 11 = 4.
    for (int p = 0; p < 11; ++p) W_GAME_ISPY::partFound(0, p);
    settle();
    const TubeIspy& t = W_TUBE_ISPY::state();
    for (int p = 0; p < 11; ++p) EXPECT_TRUE(t.collected[0][p]) << p;
    EXPECT_EQ(countText(0), "4");
    for (int p = 11; p < 15; ++p) W_GAME_ISPY::partFound(0, p);
    settle();
    EXPECT_TRUE(t.complete[0]);
}

TEST_F(IspyTest, TheHintPointsAtAPartThenAtACompleteObjectsTargetAndKeepsItsChargeWithoutOne) {
    openAndStart();
    const TubeIspy& t = W_TUBE_ISPY::state();
    // Uses one hint and returns how many nodes of the given name it made. Comparing before and
    // after keeps the nodes of earlier hints out of the count.
    auto hint = [&](const char* node) {
        const int before = madeCount(node);
        W_TUBE_ISPY::useHint();
        return madeCount(node) - before;
    };
    // The first recharge takes 10000 ms, which is 200 frames of 50 ms, so a limit of 400 leaves
    // room.
    auto recharge = [&] { wallFramesUntil([&] { return t.hintReady; }, 400); };
    EXPECT_EQ(hint("w_help_spy"), 1);  // part 1 of object 1
    EXPECT_FALSE(t.hintReady);
    recharge();
    // Every open part found: object 1 is complete and hidden object 1 free.
    for (int o : {0, 2, 3}) completeObject(o);
    // Object 2 now lacks just the part behind hidden object 1. With no part left to point at, the
    // hint has to turn to a complete object and its target.
    W_GAME_ISPY::partFound(1, 0);
    settle();
    const GameIspy& g = W_GAME_ISPY::state();
    ASSERT_FALSE(g.parts[1][1].found);  // behind hidden object 1
    EXPECT_EQ(hint("w_help_hidden"), 1);
    EXPECT_EQ(madeCount("w_help_slot"), 3 + 1);  // one per completed slot, one for the hint
    recharge();
    // Everything used but the part in flight: no target, the charge stays.
    useObject(0);
    W_GAME_ISPY::partFound(1, 1);
    for (int o = 0; o < kIspyObjects; ++o) {
        // The hint looks at the tube's state only; mark every slot used.
        if (!t.used[o]) W_TUBE_ISPY::onObjectUsed(o);
    }
    // Both calls find nothing to point at. The first must leave the charge untouched, or the
    // second would not be a real use.
    EXPECT_EQ(hint("w_help_spy") + hint("w_help_hidden"), 0);
    EXPECT_TRUE(t.hintReady);
    EXPECT_NE(log().find("*** hint used ***"), std::string::npos);
}

TEST_F(IspyTest, EachUseRechargesLongerUpToTheTenthTimeAndTheBarGrowsFromTwoPixels) {
    openAndStart();
    const TubeIspy& t = W_TUBE_ISPY::state();
    // The first use is followed by the long wait and the later ones start again at 300 and climb.
    // The eleventh use takes the same 1000 ms as the tenth, since the count of uses stops rising.
    const int expected[] = {10000, 300, 400, 500, 600, 700, 800, 900, 1000, 1000, 1000};
    for (int use = 0; use < 11; ++use) {
        SCOPED_TRACE(use);
        ASSERT_TRUE(t.hintReady);
        W_TUBE_ISPY::useHint();
        EXPECT_EQ(t.loadDuration, expected[use]);
        EXPECT_FALSE(t.hintButton->isVisible());
        EXPECT_TRUE(t.bar->isVisible());
        idleFrame();
        if (use == 0) {
            EXPECT_EQ(t.barFullWidth, 120);
            // By proportion the bar would be 120 * 50 / 10000 = 0.6 pixels wide, so the 2 is the
            // least width it is drawn with.
            EXPECT_EQ(t.barWidth, 2);  // 50 ms of 10 s
        }
        wallFramesUntil([&] { return t.hintReady; }, 400);
        EXPECT_EQ(t.barWidth, t.barFullWidth);
        EXPECT_TRUE(t.hintButton->isVisible());
        EXPECT_FALSE(t.bar->isVisible());
        EXPECT_TRUE(hasHoverText(t.hoverTexts, "help_ready"));
    }
    EXPECT_EQ(t.hintUses, kIspyMaxHintUses);
    EXPECT_EQ(soundsPlayed("w_ispy_hint_active"), 11);
}

// The shortened table holds no time for this use. The hint is still shown, and it is ready again
// without a single frame having passed.
TEST_F(IspyTest, AMissingRechargeTimeMakesTheHintReadyAtOnce) {
    useTables("a21_wall.ispy_help_loading_time = { 100 }");
    openAndStart();
    W_TUBE_ISPY::useHint();
    EXPECT_TRUE(W_TUBE_ISPY::state().hintReady);
    EXPECT_EQ(madeCount("w_help_spy"), 1);
}

TEST_F(IspyTest, ATutorialTipLetsOnlyWhatItNamesReactAndOffersTheNext) {
    // The functions are plain pointers, which lambdas without captures convert to. They get the
    // fixture as an argument, and done reads the game's state through its static access.
    struct Case {
        int tip;
        void (*prepare)(IspyTest&);
        void (*ignored)(IspyTest&);  // acts on something the tip does not name
        void (*named)(IspyTest&);    // does what the tip asks
        bool (*done)();
        int next;
    };
    const Case cases[] = {
        {IspyTipPart1, [](IspyTest&) {}, [](IspyTest& t) { t.clickPart(0, 1); },
         [](IspyTest& t) { t.clickPart(0, 0); },
         [] { return W_GAME_ISPY::state().parts[0][0].found; }, IspyTipPart2},
        {IspyTipPart2, [](IspyTest&) {}, [](IspyTest& t) { t.clickPart(0, 0); },
         [](IspyTest& t) { t.clickPart(0, 1); },
         [] { return W_GAME_ISPY::state().parts[0][1].found; }, IspyTipObject},
        {IspyTipObject,
         [](IspyTest& t) {
             // Both objects are complete, so object 3 could be picked up as well; that nothing
             // happens is due to the tip.
             t.completeObject(0);
             t.completeObject(2);
         },
         [](IspyTest& t) { t.carry(2); }, [](IspyTest& t) { t.carry(0); },
         [] { return W_GAME_ISPY::state().dragging; }, IspyTipUse},
        // The hidden object it names reacts, whether or not the carried
        // object belongs there.
        {IspyTipUse,
         [](IspyTest& t) {
             // Object 3 is carried, although the tip names hidden object 1. Over its own target it
             // would normally be used up, so the ignored step shows that the tip blocks even a
             // correct drop. Over hidden object 1 the cover reacts while the object stays on the
             // mouse.
             t.completeObject(2);
             t.carry(2);
         },
         [](IspyTest& t) { t.releaseOver(hiddenSpot(2)); },
         [](IspyTest& t) { t.releaseOver(hiddenSpot(0)); },
         [] {
             return W_GAME_ISPY::state().dragging && W_GAME_ISPY::state().hiddenObjects[0].hovered;
         },
         IspyTipNewPart},
        {IspyTipNewPart, [](IspyTest& t) { t.useObject(0); },
         [](IspyTest& t) { t.clickPart(2, 0); }, [](IspyTest& t) { t.clickPart(1, 1); },
         [] { return W_GAME_ISPY::state().parts[1][1].found; }, IspyTipGo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        startAfresh();
        letIspyTipsIn({c.next});
        openAndStart();
        // The preparation has to come before the tip is shown, because the tip would block the
        // very clicks that it needs.
        c.prepare(*this);
        level_windows::showTip(c.tip);
        ASSERT_TRUE(level_windows::isTipShowing(c.tip));
        c.ignored(*this);
        EXPECT_FALSE(c.done());
        // Only the following tip is let in, so an empty queue here means that the ignored action
        // did not count as the step the tip asked for.
        EXPECT_EQ(queuedTips(), std::vector<int>{});
        c.named(*this);
        EXPECT_TRUE(c.done());
        EXPECT_EQ(queuedTips(), std::vector<int>{c.next});
    }
}

TEST_F(IspyTest, AnyOtherTipShowingStopsTheGame) {
    letIspyTipsIn({});
    openAndStart();
    level_windows::showTip(IspyTipGo + 1);
    clickPart(0, 0);
    EXPECT_FALSE(W_GAME_ISPY::state().parts[0][0].found);
}

// Runs the whole ending: the fourth opening, the timed stages of the ceremony, and then the
// reward, the saved state, the tubes, the picture, the next tip and the trophy check.
TEST_F(IspyTest, TheFourthOpeningWinsPaysTheGoldAndShowsTheHerosPictureAfterItsCeremony) {
    letIspyTipsIn({IspyTipWallpaperOpen});
    shell::playerProfile().gold = 100;
    shell::playerProfile().stat_gold = 40;
    openAndStart();
    const GameIspy& g = W_GAME_ISPY::state();
    for (int o : {0, 1, 2}) useObject(o);
    EXPECT_FALSE(g.winRunning);
    completeObject(3);
    // The last drop is made by hand, frame by frame, so that the clock below starts in the very
    // frame in which the win begins.
    carry(3);
    platform->mouseX = hiddenSpot(3).x;
    platform->mouseY = hiddenSpot(3).y;
    keys({1});
    wallFrame();
    keys({});
    wallFrame();  // the release: the fourth opening
    ASSERT_TRUE(g.winRunning);
    EXPECT_FALSE(wallInputEnabled());
    EXPECT_NE(log().find("========== hero ispy WIN - prometheus (time = 00:"), std::string::npos);

    struct Seen {
        int stage;
        int ms;
    };
    // The first stage is entered by hand at 0 ms, and each later one is added in the frame in
    // which it is first seen. That limits the accuracy to one frame, hence the tolerance of 50 in
    // the checks.
    std::vector<Seen> stages = {{IspyWinPause, 0}};
    int ms = 0;
    while (!g.finished && ms < 10000) {
        idleFrame();
        ms += 50;
        if (g.winStage != stages.back().stage) stages.push_back({g.winStage, ms});
    }
    ASSERT_TRUE(g.finished);
    // Fatal, because the checks below index up to the fifth entry.
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[1].stage, IspyWinObject);
    EXPECT_NEAR(stages[1].ms, 1200, 50);
    EXPECT_EQ(stages[2].stage, IspyWinShortPause);
    EXPECT_NEAR(stages[2].ms - stages[1].ms, 100, 50);  // the win object's effect
    EXPECT_EQ(stages[3].stage, IspyWinBanner);
    EXPECT_NEAR(stages[3].ms - stages[2].ms, 100, 50);
    EXPECT_EQ(stages[4].stage, IspyWinDone);
    EXPECT_NEAR(stages[4].ms - stages[3].ms, 1400, 50);
    EXPECT_EQ(madeCount("nt_w_ispy_win"), 1);
    EXPECT_EQ(soundsPlayed("w_ispy_win_gold"), 1);
    EXPECT_EQ(soundsPlayed("w_ispy_win"), 1);

    EXPECT_EQ(shell::playerProfile().heroinfo_state[0], WallSlotCompleted);
    // The reward of 500 is added to both numbers: 100 becomes 600 and the statistic goes from 40
    // to 540.
    EXPECT_EQ(shell::playerProfile().gold, 600);
    EXPECT_EQ(shell::playerProfile().stat_gold, 540);
    EXPECT_TRUE(wallInputEnabled());
    EXPECT_EQ(centrePanel(), "picture");
    EXPECT_TRUE(W_TUBE_ISPY::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().gameMark[0]->isVisible());
    EXPECT_EQ(W_TUBE_ISPY::state().hoverTexts.count(), 0);
    EXPECT_EQ(queuedTips(), std::vector<int>{IspyTipWallpaperOpen});
    ASSERT_EQ(TrophyChecks::list().size(), 1u);
    EXPECT_EQ(TrophyChecks::list()[0].first, shell::TrophyId::WallCompleted);
    EXPECT_EQ(TrophyChecks::list()[0].second, shell::TrophyContext::HeroWall);
}

// Each hero has its own sounds and effects for its hidden objects, and some have none. The test
// opens one hidden object per case and compares everything that this opening started, so an extra
// sound or effect fails as well as a missing one.
TEST_F(IspyTest, TheOpeningTableIsTheHerosAphroditeHasSoundsOnlyAndCyclopsSecondNoEffect) {
    struct Case {
        const char* hero;
        int slot;
        int hidden;
        const char* sound;
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"prometheus",
         0,
         1,
         "w_ispy_hidden_prometheus_waterfall",
         {"w_ispy_prometheus_effect_2", "w_ispy_prometheus_effect_1"}},
        {"aphrodite", 6, 1, "w_ispy_hidden_aphrodite_hare", {}},
        {"cyclop", 3, 1, "w_ispy_hidden_cyclop_cyclop", {}},
        {"cyclop", 3, 2, "w_ispy_hidden_cyclop_water", {"w_ispy_cyclop_effect_watering_1"}},
        {"heracles", 4, 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + std::to_string(c.hidden));
        startAfresh();
        // Every hero gets prometheus's table, so the same steps open the hidden objects for each
        // of them.
        useTables((boost::format("a21_wall.ispy_%1% = a21_wall.ispy_prometheus") % c.hero).str());
        std::vector<int> states(8, 0);
        states[c.slot] = 2;
        for (int s = 0; s < 8; ++s) shell::playerProfile().heroinfo_state[s] = states[s];
        // No slot is named, so the wall chooses by itself. The slot set to 2 is the one that is
        // not 0, and the check below confirms that it was taken.
        A21_WALL::open(kNoWallSlot);
        ASSERT_EQ(W_GAME_ISPY::state().heroName, c.hero);
        startGame();
        // The second part of object 2 lies behind hidden object 1, so object 2 cannot be completed
        // until that one is open.
        if (c.hidden == 1) useObject(0);
        // Forgets the sounds and effects of the start and of the first opening, which would
        // otherwise be counted with the one under test.
        platform->logLines.clear();
        made.clear();
        useObject(c.hidden);
        ASSERT_TRUE(W_GAME_ISPY::state().hiddenObjects[c.hidden].opened);
        // A sound shows up in this test as a log line saying that it was not found. Matching just
        // the common beginning of the names counts any hero's sound, which catches a wrong one
        // too.
        int heroSounds = 0;
        for (const std::string& line : platform->logLines)
            heroSounds += line.find("sound not found [w_ispy_hidden_") != std::string::npos;
        EXPECT_EQ(heroSounds, *c.sound ? 1 : 0);
        if (*c.sound) {
            EXPECT_EQ(soundsPlayed(c.sound), 1);
        }
        std::vector<std::string> effects;
        for (const std::string& m : made)
            if (m.find("_effect_") != std::string::npos) effects.push_back(m);
        // The order counts as well: prometheus's second effect has to be made before his first.
        EXPECT_EQ(effects, c.effects);
        A21_WALL::closeNow();
    }
}

TEST_F(IspyTest, TheDebugChordWinsOnlyWithTheCheatsOn) {
    for (bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        startAfresh();
        shell::debugFlags().is_cheats = cheats;
        openAndStart();
        // The third key goes down and comes up again while the other two stay held. No object has
        // been used, so a running win can only come from the chord, and the cheat flag is all that
        // differs between the passes.
        keys({16, 65, 39});
        keys({16, 65});
        wallFrame();
        EXPECT_EQ(W_GAME_ISPY::state().winRunning, cheats);
    }
}

}  // namespace
}  // namespace wall
