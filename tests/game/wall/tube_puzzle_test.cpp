// The puzzle tube: it slides in with the hero's small picture when the
// puzzle starts, its help charges (a bar from 2 pixels to full, paused while
// a question stands over the wall) and then solves the puzzle once, and its
// back button and Escape ask whether to abandon the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/wall/wall_fixture.h"

namespace wall {
namespace {

using testing_wall::WallTest;

class PuzzleTubeTest : public WallTest {
protected:
    static const TubePuzzle& tube() { return W_TUBE_PUZZLE::state(); }
    static const GamePuzzle& puzzle() { return W_GAME_PUZZLE::state(); }
    static float barWidth() {
        float x = 0, y = 0, w = 0, h = 0;
        tube().bar->image().textureRect(x, y, w, h);
        return w;
    }
    // The wall on slot 1's puzzle, Play pressed.
    void openAndPlay() {
        openWall({0, 1, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        idleFrame();
        clickWall(600, 650);
    }
};

TEST_F(PuzzleTubeTest, TheTubeIsBuiltHiddenAndSlidesInWithTheSmallPicture) {
    openWall({0, 1, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    EXPECT_TRUE(tube().slide.hidden);
    EXPECT_EQ(tube().slot, -1);
    EXPECT_FALSE(tube().smallPicture);
    idleFrame();
    EXPECT_EQ(draws["w_tube_puzzle_picture"], 0);
    clickWall(600, 650);
    EXPECT_EQ(tube().slot, 1);
    EXPECT_EQ(tube().heroName, "athena");
    ASSERT_TRUE(tube().smallPicture);
    EXPECT_EQ(tube().smallPicture->getPosition().x, 900.f);
    EXPECT_GT(draws["w_game_puzzle_pic_small_athena"], 0);
    EXPECT_GT(draws["w_game_puzzle_atlant"], 0);
    // Out again at the win: the small picture goes with the end of the slide.
    wallFramesUntil([] { return puzzle().playing; });
    W_GAME_PUZZLE::win();
    wallFramesUntil([] { return W_TUBE_PUZZLE::state().slide.hidden; }, 100);
    EXPECT_TRUE(tube().slide.hidden);
    EXPECT_FALSE(tube().smallPicture);
    EXPECT_EQ(tube().slide.container->getChildren().size(), 5u);
}

TEST_F(PuzzleTubeTest, TheBarGrowsFromTwoPixelsToFullThenTheButtonIsReady) {
    openAndPlay();
    // The charge began with Play: one frame of 50 ms of the second's charge.
    EXPECT_EQ(tube().helpElapsed, 50);
    EXPECT_EQ(barWidth(), 5.f);
    EXPECT_FALSE(tube().helpButton->isVisible());
    EXPECT_EQ(tube().hoverTexts.count(), 1);
    EXPECT_EQ(tube().hoverTexts.name(0), "help_puzzle_loading");
    std::vector<float> widths;
    while (!tube().helpReady && widths.size() < 40) {
        idleFrame();
        widths.push_back(barWidth());
    }
    ASSERT_TRUE(tube().helpReady);
    EXPECT_EQ(widths.size(), 19u);  // 1000 ms in all
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_EQ(widths.back(), 100.f);
    EXPECT_EQ(widths[8], 50.f);  // at 500 ms
    EXPECT_TRUE(tube().helpButton->isVisible());
    EXPECT_FALSE(tube().bar->isVisible());
    EXPECT_FALSE(tube().barBack->isVisible());
    EXPECT_EQ(tube().hoverTexts.count(), 1);
    EXPECT_EQ(tube().hoverTexts.name(0), "help_puzzle_ready");
    // The bar's rectangle keeps its place on the texture.
    float x = 0, y = 0, w = 0, h = 0;
    tube().bar->image().textureRect(x, y, w, h);
    EXPECT_EQ(x, 4.f);
    EXPECT_EQ(y, 30.f);
    EXPECT_EQ(h, 12.f);
}

TEST_F(PuzzleTubeTest, TheSmallestBarIsTwoPixelsAndAQuestionOverTheWallPausesTheCharge) {
    useTables("a21_wall.puzzle_help_loading_time = 100000");
    openAndPlay();
    EXPECT_EQ(barWidth(), 2.f);
    const int elapsed = tube().helpElapsed;
    setWallMessageOpen(true);
    for (int f = 0; f < 5; ++f) idleFrame();
    EXPECT_EQ(tube().helpElapsed, elapsed);
    setWallMessageOpen(false);
    idleFrame();
    EXPECT_EQ(tube().helpElapsed, elapsed + 50);
}

TEST_F(PuzzleTubeTest, TheHelpSolvesOnlyAGameBeingPlayedAndOnlyOnce) {
    useTables("a21_wall.puzzle_help_loading_time = 100");
    openAndPlay();
    idleFrame();
    idleFrame();
    ASSERT_TRUE(tube().helpReady);
    ASSERT_FALSE(puzzle().playing);  // the start banner still runs
    // A click on the ready help during the banner: the wall takes no input,
    // and the help itself asks for a game being played.
    clickWall(400, 650);
    W_TUBE_PUZZLE::skipPuzzle();
    EXPECT_FALSE(puzzle().winRunning);
    wallFramesUntil([] { return puzzle().playing; });
    clickWall(400, 650);
    EXPECT_TRUE(puzzle().winRunning);
    EXPECT_EQ(slotState(1), WallSlotPuzzle);
    EXPECT_EQ(tube().hoverTexts.count(), 0);
    W_TUBE_PUZZLE::skipPuzzle();  // once more: nothing
    wallFramesUntil([] { return slotState(1) == WallSlotCompleted; }, 100);
    EXPECT_EQ(slotState(1), WallSlotCompleted);
}

TEST_F(PuzzleTubeTest, BackAndEscapeAskWhetherToAbandonThePuzzle) {
    struct Case {
        const char* what;
        bool escape;
    };
    for (const Case& c : {Case{"the back button", false}, Case{"Escape", true}}) {
        SCOPED_TRACE(c.what);
        startAfresh();
        openAndPlay();
        wallFramesUntil([] { return puzzle().playing; });
        if (c.escape)
            escapeWall();
        else
            clickWall(150, 650);
        ASSERT_TRUE(asks(WallMessageAbortPuzzle));
        EXPECT_TRUE(puzzle().playing);
        answer(true);
        EXPECT_FALSE(puzzle().playing);
        EXPECT_TRUE(tube().slide.hiding);
        EXPECT_FALSE(shell::isTransitionRunning());  // the hero tube's Escape stayed still
    }
}

TEST_F(PuzzleTubeTest, WithoutTheHelpNeitherBarNorButtonNorHoverTextShows) {
    struct Case {
        const char* what;
        const char* tables;
        bool ready;
    };
    const Case cases[] = {
        {"no help", "a21_wall.puzzle_is_help = false", false},
        {"a help charged in no time", "a21_wall.puzzle_help_loading_time = 0", true},
        {"a help charged in less than none", "a21_wall.puzzle_help_loading_time = -5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        useTables(c.tables);
        openAndPlay();
        for (int f = 0; f < 5; ++f) idleFrame();
        EXPECT_EQ(tube().helpReady, c.ready);
        EXPECT_EQ(tube().helpButton->isVisible(), c.ready);
        EXPECT_FALSE(tube().bar->isVisible());
        EXPECT_FALSE(tube().barBack->isVisible());
        if (!c.ready) {
            // The mouse rests on the help: no hover text comes up.
            platform->mouseX = 400;
            platform->mouseY = 650;
            for (int f = 0; f < 10; ++f) idleFrame();
            EXPECT_FALSE(tube().hoverTexts.isShown());
            EXPECT_EQ(tube().helpElapsed, 0);
        }
    }
}

}  // namespace
}  // namespace wall
