// The hero wall: which slot it opens on, the medallion opening after a
// level, the gates on its input, and the ways out and back in.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/a25_treasures.h"
#include "game/wall/wall_fixture.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/transitions.h"
#include "support/fake_audio.h"
#include "z_sound.h"
#include "z_texture.h"

namespace wall {
namespace {

using testing_wall::FakeBook;
using testing_wall::WallTest;
using K = shell::TransitionKind;
using W = shell::WindowId;

// With no slot asked for, the wall picks by state: 0 is locked, 1 a puzzle, 2 a hidden-object
// game, 3 a finished picture. Slot 7 wins if it holds a game, then the lowest slot with one, then
// slot 0. In the first case slots 1 and 7 both hold games and 7 is chosen; in the fourth slot 7 is
// finished, which does not count as a game.
TEST_F(WallTest, TheWallOpensOnSlotSevenOrTheFirstSlotWithAGameElseOnSlotZero) {
    struct Case {
        const char* what;
        std::vector<int> states;
        int slot;
        const char* name;
        const char* panel;
    };
    const Case cases[] = {
        {"the player's slot first", {0, 1, 0, 0, 0, 0, 0, 2}, 7, "Player", "ispy"},
        {"the only game", {3, 0, 0, 1, 0, 0, 0, 0}, 3, "Cyclop", "puzzle"},
        {"no game, slot 0 locked", {0, 0, 0, 0, 0, 0, 0, 0}, 0, "Locked", "closed"},
        {"no game, slot 0 finished", {3, 3, 0, 0, 0, 0, 0, 3}, 0, "Prometheus", "picture"},
        {"a hand-edited state", {9, 0, 0, 0, 0, 0, 0, 0}, 0, "Prometheus", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The states must be in the profile before the wall opens, since opening chooses the slot
        // from them.
        for (int s = 0; s < kWallSlots; ++s) shell::playerProfile().heroinfo_state[s] = c.states[s];
        A21_WALL::open(kNoWallSlot);
        EXPECT_EQ(W_TUBE_HERO::state().selected, c.slot);
        EXPECT_EQ(shownName(), c.name);
        EXPECT_EQ(centrePanel(), c.panel);
        // Opening without a slot starts no medallion, even where the wall lands on a locked slot.
        EXPECT_FALSE(W_GAME_CLOSED::state().opening);
        A21_WALL::closeNow();
    }
}

// The first opening exists to leave traces, a tiled wallpaper and a message marked open, that the
// second one has to wipe out.
TEST_F(WallTest, OpeningSetsItsBytesAndResetsTheWallpaperPlacement) {
    openWall({3, 0, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    WallpaperMode() = WallpaperTiled;
    setWallMessageOpen(true);
    A21_WALL::closeNow();
    // Both covers are off once the wall is closed, so finding them on below proves that the second
    // opening set them.
    EXPECT_FALSE(shell::isCovered(W::A25_TREASURES));
    EXPECT_FALSE(shell::isCovered(W::A2_MAIN_MENU));

    A21_WALL::open(kNoWallSlot);
    EXPECT_TRUE(shell::isWindowOpen(W::A21_WALL));
    EXPECT_EQ(WallpaperMode(), WallpaperStretched);
    EXPECT_EQ(W_TUBE_HERO::state().modeList->getCurrent(), WallpaperStretched);
    // A message flag left on would shut the wall's input, as the test of the gates shows.
    EXPECT_FALSE(wallMessageOpen());
    EXPECT_TRUE(shell::isCovered(W::A25_TREASURES));  // the hall's cover byte
    EXPECT_TRUE(shell::isCovered(W::A2_MAIN_MENU));
    EXPECT_TRUE(wallInputEnabled());
    A21_WALL::closeNow();
    EXPECT_FALSE(shell::isWindowOpen(W::A21_WALL));
}

// Slot 0 unlocked for its hidden-object game by the level just won.
class WallOpeningTest : public WallTest {
protected:
    // What runOpening saw on the way, for checks that can't be made once the opening is over.
    struct Seen {
        std::vector<int> stages;  // each stage once, in the order met
        int pauseMs = 0;          // frame time spent in the pause
        bool ispyShownBeforeDissolve = false;
        bool ispyShownAtDissolve = false;
        std::vector<std::string> names;  // the name shown in each frame
    };

    // Frames until the opening ends, each before the dissolve with Escape
    // let go and a click on slot 7: neither may do anything. (A press during
    // the dissolve ends it: APressDuringTheDissolveEndsItAsItsEndWould...)
    Seen runOpening() {
        Seen seen;
        int frames = 0;
        // The limit of 200 frames ends the loop when an opening hangs; the tests then find opening
        // still true instead of running forever.
        while (W_GAME_CLOSED::state().opening && frames++ < 200) {
            // Read before the frame runs, so a frame counts towards the stage it began in. Only
            // neighbouring repeats are merged, so a stage entered a second time would appear twice
            // in the list.
            const int stage = W_GAME_CLOSED::state().stage;
            if (seen.stages.empty() || seen.stages.back() != stage) seen.stages.push_back(stage);
            if (stage == OpeningPause) seen.pauseMs += 50;
            // The comparison relies on OpeningDissolve having a higher value than the stages
            // before it.
            if (stage < OpeningDissolve) seen.ispyShownBeforeDissolve |= W_GAME_ISPY::isShown();
            seen.names.push_back(shownName());
            platform->mouseX = 50;
            // Slot s lies at y = 40 + 60 * (s + 1), which gives 520 for slot 7.
            platform->mouseY = 40 + 60 * 8;  // slot 7
            if (stage < OpeningDissolve) keys({27, 1});
            keys({});
            wallFrame();
            // Looked at after the frame, unlike the check above, so the frame that enters the
            // dissolve already has to have the game built.
            if (W_GAME_CLOSED::state().stage == OpeningDissolve)
                seen.ispyShownAtDissolve = W_GAME_ISPY::isShown();
        }
        return seen;
    }
};

TEST_F(WallOpeningTest, TheMedallionOpeningRunsItsStagesWithoutInputAndEndsWithTheHerosTip) {
    // Without this no tip would come at the end, as the cases without tips in the dissolve test
    // show.
    letWallTipsIn();
    openWall({2, 0, 0, 0, 0, 0, 0, 0}, WallEntrance::AfterLevel, 0);
    // A reference, so the checks after runOpening read the state as the opening left it.
    const GameClosed& closed = W_GAME_CLOSED::state();
    ASSERT_TRUE(closed.opening);
    EXPECT_FALSE(wallInputEnabled());
    EXPECT_EQ(centrePanel(), "closed");
    EXPECT_EQ(fxOf(closed.medallion), "w_med_open_1");
    EXPECT_EQ(closed.medallion->getPosition().x, 512);
    EXPECT_EQ(closed.medallion->getPosition().y, 900);
    // The full medallion must not have been drawn yet; the same counter is above zero after the
    // opening.
    EXPECT_EQ(draws["g_med_prometheus_full"], 0);
    // The slot's locked words go as the medallion comes, on the relief.
    EXPECT_EQ(fxOf(closed.lockedText), "w_game_closed_text_dis");
    EXPECT_EQ(closed.lockedText->getParent(), closed.closedBack.get());

    const Seen seen = runOpening();
    EXPECT_EQ(seen.stages,
              (std::vector<int>{OpeningFlyIn, OpeningTurn, OpeningPause, OpeningDissolve}));
    // The pause is measured in steps of 50 ms, so it may overrun its length; two steps are
    // allowed.
    EXPECT_GE(seen.pauseMs, kOpeningPauseMs);
    EXPECT_LE(seen.pauseMs, kOpeningPauseMs + 100);
    EXPECT_FALSE(seen.ispyShownBeforeDissolve);  // not built before the dissolve
    EXPECT_TRUE(seen.ispyShownAtDissolve);       // built with it
    EXPECT_GT(draws["g_med_prometheus_full"], 0);
    // Neither Escape nor the clicks did anything.
    EXPECT_FALSE(shell::isTransitionRunning());
    // A click that got through would have moved the selection to slot 7.
    EXPECT_EQ(W_TUBE_HERO::state().selected, 0);
    // The slot was selected before: its name stays the whole time.
    for (const std::string& name : seen.names) EXPECT_EQ(name, "Prometheus");

    EXPECT_FALSE(closed.opening);
    EXPECT_TRUE(wallInputEnabled());
    EXPECT_EQ(fxOf(closed.lockedText), "nofx");  // shown again on the next locked slot
    EXPECT_EQ(centrePanel(), "ispy");
    EXPECT_EQ(shownName(), "Prometheus");
    EXPECT_TRUE(W_TUBE_HERO::state().portraitOpen[0]->isVisible());
    EXPECT_TRUE(W_TUBE_HERO::state().gameMark[0]->isVisible());
    // Fatal if the count is wrong, because the lines below read entry 0 of the queue.
    ASSERT_EQ(level_windows::TipManager::queueCount(), 1);
    EXPECT_EQ(level_windows::TipManager::queueEntry(0).id, TipWallPrometheus1);
    EXPECT_EQ(level_windows::TipManager::queueEntry(0).context, level_windows::TipContextHeroWall);
}

// In the test before, slot 0 held the only game, so the wall had picked it and shown its name
// before the medallion came. Here slot 7 outranks slot 6, and the opening has to move the
// selection; the new slot is then selected from the start but keeps the locked name and closed
// portrait until the end.
TEST_F(WallOpeningTest, TheOpenedSlotShowsTheClosedNameUntilTheEndWhenAnotherWasSelected) {
    letWallTipsIn();
    // Slot 7 is selected first; the level unlocked slot 7's neighbour 6.
    openWall({0, 0, 0, 0, 0, 0, 1, 1}, WallEntrance::AfterLevel, 6);
    EXPECT_EQ(W_TUBE_HERO::state().selected, 6);
    EXPECT_FALSE(W_TUBE_HERO::state().portraitOpen[6]->isVisible());
    const Seen seen = runOpening();
    for (const std::string& name : seen.names) EXPECT_EQ(name, "Locked");
    EXPECT_EQ(shownName(), "Aphrodite");
    EXPECT_EQ(centrePanel(), "puzzle");
    EXPECT_TRUE(W_TUBE_HERO::state().portraitOpen[6]->isVisible());
    ASSERT_EQ(level_windows::TipManager::queueCount(), 1);
    EXPECT_EQ(level_windows::TipManager::queueEntry(0).id, TipWallAphrodite);
}

// heroName also decides the picture: "player" leads to g_med_player_full, just as slot 0 leads to
// g_med_prometheus_full.
TEST_F(WallOpeningTest, ThePlayersSlotOpensWithThePlayersMedallionAndName) {
    openWall({0, 0, 0, 0, 0, 0, 0, 1}, WallEntrance::AfterLevel, 7);
    EXPECT_EQ(W_GAME_CLOSED::state().heroName, "player");
    runOpening();
    EXPECT_GT(draws["g_med_player_full"], 0);
    EXPECT_EQ(shownName(), "Player");
    EXPECT_EQ(centrePanel(), "puzzle");
}

TEST_F(WallOpeningTest, AnOpeningWithoutEffectsStillEnds) {
    // The effects are taken away before the wall opens, since the medallion gets w_med_open_1 as
    // soon as the opening starts.
    useTexts("FX.w_med_open_1 = nil; FX.w_med_open_2 = nil; FX.w_open_hero_closed_dis = nil");
    openWall({1, 0, 0, 0, 0, 0, 0, 0}, WallEntrance::AfterLevel, 0);
    const Seen seen = runOpening();
    EXPECT_FALSE(W_GAME_CLOSED::state().opening);
    EXPECT_LE(seen.pauseMs, kOpeningPauseMs + 100);
    EXPECT_TRUE(wallInputEnabled());
    EXPECT_EQ(centrePanel(), "puzzle");
}

// The closed picture dissolves over the new game with its Play drawn: a
// press then ends the opening in that frame, deciding all its end decides
// (the wall's input on, the slot's portrait and game mark, the hero's name
// and tip), and goes on to the wall as any press: it brings the hero's tip
// on at once, or, with no tip to come, reaches Play or the tube.
TEST_F(WallOpeningTest, APressDuringTheDissolveEndsItAsItsEndWouldAndIsAnswered) {
    struct Case {
        const char* what;
        bool tips;
        bool escape;  // else a click on Play
        bool tipShown, puzzleStarted, leaves;
    };
    const Case cases[] = {
        {"a click on Play, the hero's tip to come", true, false, true, false, false},
        {"a click on Play, no tip to come", false, false, false, true, false},
        {"Escape, no tip to come", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases end differently, with a tip up, a puzzle starting or a transition running, and
        // none of that may reach the next one.
        startAfresh();
        if (c.tips) letWallTipsIn();
        openWall({1, 0, 0, 0, 0, 0, 0, 0}, WallEntrance::AfterLevel, 0);
        const GameClosed& closed = W_GAME_CLOSED::state();
        wallFramesUntil([&closed] { return closed.stage == OpeningDissolve; });
        ASSERT_EQ(closed.stage, OpeningDissolve);
        ASSERT_EQ(fxOf(closed.closedBack), "w_open_hero_closed_dis");
        // The puzzle panel comes with the dissolve, so its button is looked up after that stage is
        // reached. In the Escape case the mouse rests on Play too, but without a press.
        const zest::NodeData& play = W_GAME_PUZZLE::state().playButton->getWorld();
        platform->mouseX = play.x;
        platform->mouseY = play.y;
        keys({c.escape ? 27 : 1});
        // Escape is let go before the frame, while the mouse button stays down through it.
        if (c.escape) keys({});
        wallFrame();
        EXPECT_FALSE(closed.opening);
        EXPECT_FALSE(closed.shown);
        EXPECT_EQ(fxOf(closed.closedBack), "nofx");
        EXPECT_EQ(fxOf(closed.lockedText), "nofx");
        EXPECT_EQ(centrePanel(), "puzzle");
        EXPECT_EQ(shownName(), "Prometheus");
        EXPECT_TRUE(W_TUBE_HERO::state().portraitOpen[0]->isVisible());
        EXPECT_TRUE(W_TUBE_HERO::state().gameMark[0]->isVisible());
        EXPECT_EQ(level_windows::isTipShowing(TipWallPrometheus1), c.tipShown);
        // A second frame with nothing held lets the answer to the press show: a puzzle starting, a
        // transition, or neither.
        keys({});
        wallFrame();
        const GamePuzzle& puzzle = W_GAME_PUZZLE::state();
        // The puzzle counts as started while its start timer runs as well as once play has begun.
        EXPECT_EQ(puzzle.startTimer.running || puzzle.playing, c.puzzleStarted);
        EXPECT_EQ(shell::isTransitionRunning(), c.leaves);
        if (c.leaves) {
            // The wall was entered after a level, so the way out is to the map.
            EXPECT_EQ(shell::sceneTransition().kind, K::WallToMap);
        }
        EXPECT_TRUE(wallInputEnabled() || c.puzzleStarted);  // the start banner holds it
    }
}

// The closed picture is shared with the medallion opening; choosing a locked slot must bring the
// picture and its words without the medallion.
TEST_F(WallTest, ALockedSlotChosenByHandShowsTheClosedPictureAndNoOpening) {
    openWall({3, 0, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    idleFrame();
    clickSlot(4);
    EXPECT_EQ(W_TUBE_HERO::state().selected, 4);
    EXPECT_EQ(shownName(), "Locked");
    EXPECT_EQ(centrePanel(), "closed");
    EXPECT_FALSE(W_GAME_CLOSED::state().opening);
    EXPECT_GT(draws["w_game_closed_back"], 0);
    EXPECT_GT(draws["w_game_closed_text"], 0);
    EXPECT_EQ(fxOf(W_GAME_CLOSED::state().lockedText), "");
    EXPECT_TRUE(W_TUBE_HERO::state().portraitClosed[4]->isVisible());
    EXPECT_FALSE(W_TUBE_HERO::state().gameMark[4]->isVisible());
    EXPECT_EQ(draws["g_med_back"], 0);
}

// Each gate is closed on an open wall whose slot 1 holds a game, so the click would select it and
// Escape would leave if either got through.
TEST_F(WallTest, NoPanelTakesInputWhileAGateIsClosedButTheFramesGoOn) {
    struct Case {
        const char* what;
        void (*close)();
    };
    const Case cases[] = {
        {"window 42 over the wall", [] { setWallMessageOpen(true); }},
        {"a transition", [] { shell::requestTransition(K::WallToMap); }},
        {"a trophy award for the wall", [] { FakeBook::queued() = true; }},
        {"the wall's input off", [] { wallInputEnabled() = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        openWall({1, 2, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        c.close();
        // Taken after the gate is closed, because the transition case sets the kind itself.
        const shell::TransitionKind before = shell::sceneTransition().kind;
        const int books = FakeBook::updates();
        escapeWall();
        clickSlot(1);
        EXPECT_EQ(shell::sceneTransition().kind, before);
        EXPECT_EQ(W_TUBE_HERO::state().selected, 0);
        // The book is updated four times over the frames the two helpers run, so a wall that
        // skipped its frames behind a gate would fall short.
        EXPECT_EQ(FakeBook::updates(), books + 4);
    }
}

TEST_F(WallTest, AWallTipWaitingHoldsTheHeroTube) {
    letWallTipsIn();
    openWall({1, 2, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    // Offered once the wall is open and left pending, so the waiting tip alone has to hold back
    // both the click and Escape.
    level_windows::TipManager::offerTip(TipWallAthena, level_windows::TipContextHeroWall);
    ASSERT_TRUE(level_windows::TipManager::hasPendingTip(level_windows::TipContextHeroWall));
    clickSlot(1);
    escapeWall();
    EXPECT_EQ(W_TUBE_HERO::state().selected, 0);
    EXPECT_FALSE(shell::isTransitionRunning());
}

TEST_F(WallTest, BackAndEscapeLeaveTheWallTheWayItWasEntered) {
    struct Case {
        const char* what;
        WallEntrance origin;
        bool ending;
        K kind;
    };
    const Case cases[] = {
        {"main menu", WallEntrance::MainMenu, false, K::WallToMainMenu},
        {"treasures hall", WallEntrance::TreasuresHall, false, K::WallBackToTreasures},
        {"after a level", WallEntrance::AfterLevel, false, K::WallToMap},
        {"after the campaign's last level", WallEntrance::AfterLevel, true, K::WallToFinalComic},
    };
    for (const Case& c : cases) {
        // Both ways out must lead to the same place, so each entrance is tried with either.
        for (bool byEscape : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byEscape ? " by Escape" : " by the back button"));
            startAfresh();
            // Set after the fresh start and before the wall opens; the ending turns the way out
            // after a level from the map to the final comic.
            shell::playerProfile().is_game_ending = c.ending;
            openWall({0, 0, 0, 0, 0, 0, 0, 0}, c.origin);
            idleFrame();
            if (byEscape)
                escapeWall();
            else
                clickWall(100, 700);
            ASSERT_TRUE(shell::isTransitionRunning());
            EXPECT_EQ(shell::sceneTransition().kind, c.kind);
        }
    }
}

// Three texture groups stand for what may be in memory: 21 for the wall, 101 for a level and 901
// for the medallions. Closing frees group 21 from each entrance, but the other two just after a
// level. The hero music plays while the wall is open and stays after a level; otherwise the menu's
// or the hall's takes over.
TEST_F(WallTest, LeavingAfterALevelFreesTheMedallionPicturesAndSetsTheMusicByOrigin) {
    testing_support::ScopedFakeSound sound;
    zest::setSoundGroupVolume(1, 100);
    useTexts(R"(
SOUNDS = { music_hero = { 'hero.ogg', 1, true, 100 }, music_menu = { 'menu.ogg', 1, true, 100 },
           music_hall = { 'hall.ogg', 1, true, 100 } }
TEXTURES = TEXTURES or {}
TEXTURES.w_test_level = { file = 'level.png', id = 101 }
TEXTURES.w_test_med = { file = 'med.png', id = 901 }
TEXTURES.w_test_wall = { file = 'wall.png', id = 21 }
)");
    // Every hero but aphrodite has its medallion pictures; hers are skipped.
    useTables(
        "g_interface = {} for _, h in ipairs({ 'prometheus', 'athena', 'poseidon', 'cyclop', "
        "'heracles', 'odysseus', 'player' }) do g_interface['med_' .. h] = { textures_id = 901 } "
        "end");
    testing_support::TempDir files;
    for (const char* f : {"level.png", "med.png", "wall.png"}) files.write(f, "png");
    // The texture files are named without a folder, so the test works from the temporary directory
    // and goes back at the end, before that directory's object is destroyed.
    const std::string previous = zest::platform::currentDir();
    ASSERT_TRUE(zest::platform::changeDir(files.path()));
    struct Case {
        const char* what;
        WallEntrance origin;
        bool medallionsFreed;
        const char* music;
    };
    const Case cases[] = {
        {"main menu", WallEntrance::MainMenu, false, "music_menu"},
        {"treasures hall", WallEntrance::TreasuresHall, false, "music_hall"},
        {"after a level", WallEntrance::AfterLevel, true, "music_hero"},
    };
    // A name whose texture is not in memory yields the default handle, so any other handle means
    // loaded.
    const auto loaded = [](const char* name) {
        return zest::textureHandle(name, false) != zest::defaultTextureHandle();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded again for each case, since the case before has freed at least the wall's group.
        for (int group : {21, 101, 901}) zest::loadTextureGroup(group);
        openWall({0, 0, 0, 0, 0, 0, 0, 0}, c.origin);
        EXPECT_TRUE(zest::isSoundPlaying("music_hero"));
        A21_WALL::closeNow();
        EXPECT_FALSE(loaded("w_test_wall"));
        EXPECT_EQ(loaded("w_test_level"), !c.medallionsFreed);
        EXPECT_EQ(loaded("w_test_med"), !c.medallionsFreed);
        EXPECT_TRUE(zest::isSoundPlaying(c.music));
    }
    zest::platform::changeDir(previous);
    zest::freeAllTextures();
}

TEST_F(WallTest, TheWallpaperControlsWorkOnlyOnAFinishedSlot) {
    // Slot 1 holds the only game and is selected first, so the controls start out dimmed although
    // slot 0 is finished.
    openWall({3, 1, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    const TubeHero& tube = W_TUBE_HERO::state();
    EXPECT_EQ(tube.wallpaperButton->getColor().a, tube.inactiveColour.a);
    idleFrame();
    clickSlot(0);  // finished
    ASSERT_EQ(tube.selected, 0);
    EXPECT_EQ(tube.wallpaperButton->getColor().r, 1.0f);
    EXPECT_EQ(tube.modeList->getColor().a, 1.0f);
    clickWall(560, 700);  // the list's right arrow: centred
    EXPECT_EQ(WallpaperMode(), WallpaperCentred);
    // The same two points are clicked again on the unfinished slot below, where neither may do
    // anything.
    clickWall(300, 700);
    ASSERT_TRUE(asks(WallMessageSetWallpaper));
    answer(false);
    idleFrame();
    EXPECT_FALSE(asks(WallMessageSetWallpaper));

    clickSlot(1);  // a puzzle to play
    ASSERT_EQ(tube.selected, 1);
    EXPECT_EQ(tube.wallpaperButton->getColor().a, tube.inactiveColour.a);
    EXPECT_EQ(tube.modeList->getColor().r, tube.inactiveColour.r);
    // Keeps the alpha checks meaningful: an inactive alpha of 1 would make dimmed and lit look
    // alike.
    EXPECT_LT(tube.inactiveColour.a, 1.0f);
    clickWall(560, 700);
    clickWall(300, 700);
    // A working arrow would have moved the list on from centred.
    EXPECT_EQ(WallpaperMode(), WallpaperCentred);
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A42_WALL_MESSAGE));
}

TEST_F(WallTest, HoverHighlightsOtherSlotsAndAClickSelectsOne) {
    openWall({1, 2, 0, 3, 0, 0, 0, 0}, WallEntrance::MainMenu);
    const TubeHero& tube = W_TUBE_HERO::state();
    idleFrame();
    platform->mouseX = 50;
    // By the spacing of the tube, y = 160 is slot 1, 220 is slot 2 and 100 is slot 0.
    platform->mouseY = 40 + 60 * 2;  // slot 1
    idleFrame();
    EXPECT_TRUE(tube.hover[1]);
    EXPECT_EQ(fxOf(tube.cover[1]), "w_hero_slot_cover_app");
    platform->mouseY = 40 + 60 * 3;  // slot 2
    idleFrame();
    EXPECT_FALSE(tube.hover[1]);
    EXPECT_EQ(fxOf(tube.cover[1]), "w_hero_slot_cover_dis");
    EXPECT_TRUE(tube.hover[2]);

    platform->mouseY = 40 + 60 * 1;  // the selected slot 0 has no hover
    idleFrame();
    EXPECT_FALSE(tube.hover[0]);

    struct Case {
        int slot;
        const char* name;
        const char* panel;
    };
    // Slot 0 is selected at the start and so comes last: that way each click changes the
    // selection.
    for (const Case& c : {Case{1, "Athena", "ispy"}, Case{3, "Cyclop", "picture"},
                          Case{2, "Locked", "closed"}, Case{0, "Prometheus", "puzzle"}}) {
        SCOPED_TRACE(c.slot);
        clickSlot(c.slot);
        EXPECT_EQ(tube.selected, c.slot);
        EXPECT_EQ(shownName(), c.name);
        EXPECT_EQ(centrePanel(), c.panel);
        // Exactly one slot carries the mark, and the selected one is not hovered although the
        // mouse was just used on it.
        for (int s = 0; s < kWallSlots; ++s) {
            EXPECT_EQ(tube.selectMark[s]->isVisible(), s == c.slot);
            EXPECT_FALSE(s == c.slot && tube.hover[s]);
        }
        EXPECT_EQ(fxOf(tube.cover[c.slot]), "noalpha");
    }
}

// The trip closes the wall's window and opens it again without a fresh opening. The test therefore
// sets what a fresh one would change: slot 1 instead of slot 0, tiled instead of stretched, and
// puzzle boards that would be drawn anew.
TEST_F(WallTest, ATrophyTripToTheHallKeepsTheWallAsItWas) {
    struct Case {
        const char* what;
        WallEntrance origin;
        K there;
        K back;
    };
    const Case cases[] = {
        {"from the main menu", WallEntrance::MainMenu, K::WallTrophyToTreasures,
         K::TreasuresBackToWall},
        {"over the hall", WallEntrance::TreasuresHall, K::WallTrophyBackToTreasures,
         K::TreasuresLinkBackToWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        openWall({1, 2, 0, 0, 0, 0, 0, 0}, c.origin);
        idleFrame();
        clickSlot(1);
        WallpaperMode() = WallpaperTiled;
        // A second open would draw the puzzle's arrangements afresh.
        const PuzzleBoard arrangement = W_GAME_PUZZLE::state().storedBoards[0];
        // The hall has to be open and uncovered in between, also where the wall was entered from
        // the hall and had covered it.
        runTransition(c.there);
        EXPECT_FALSE(shell::isWindowOpen(W::A21_WALL));
        EXPECT_TRUE(shell::isWindowOpen(W::A25_TREASURES));
        EXPECT_FALSE(frontend::A25_TREASURES::hallCovered());  // the hall takes input again
        runTransition(c.back);
        EXPECT_TRUE(shell::isWindowOpen(W::A21_WALL));
        idleFrame();
        EXPECT_TRUE(W_GAME_PUZZLE::state().storedBoards[0] == arrangement);  // no second open
        EXPECT_EQ(W_TUBE_HERO::state().selected, 1);
        EXPECT_EQ(centrePanel(), "ispy");
        EXPECT_EQ(WallpaperMode(), WallpaperTiled);
        EXPECT_EQ(shownName(), "Athena");
        EXPECT_TRUE(wallInputEnabled());
        // The origin survives the trip, so Back still leaves the wall the way it was first
        // entered.
        EXPECT_EQ(WallOrigin(), c.origin);
    }
}

}  // namespace
}  // namespace wall
