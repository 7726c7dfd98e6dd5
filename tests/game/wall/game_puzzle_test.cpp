// The picture puzzle on the wall: the arrangement drawn for each grid and
// kept for a visit, the clicks and flights, placements and the win sequence,
// the abort, the flight's speed and the play time in the log; the opened
// picture of a finished slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "frontend/trophy_book.h"
#include "game/wall/wall_fixture.h"
#include "level_windows/tip_manager.h"
#include "shell/game_config.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_random.h"
#include "z_userdir.h"

namespace wall {
namespace {

using testing_wall::FakeBook;
using testing_wall::WallTest;

// How many pieces of the grid lie in their home cell.
int piecesAtHome(const PuzzleBoard& b, const PuzzleGrid& g) {
    int n = 0;
    for (int c = 0; c < g.columns; ++c)
        for (int r = 0; r < g.rows; ++r) {
            const PuzzleCell& cell = b[puzzleIndex(c, r)];
            n += cell.pieceColumn == c && cell.pieceRow == r;
        }
    return n;
}

// Every piece of the grid lies in exactly one cell and none is placed.
void expectArrangement(const PuzzleBoard& b, const PuzzleGrid& g) {
    std::set<int> pieces;
    for (int c = 0; c < g.columns; ++c)
        for (int r = 0; r < g.rows; ++r) {
            const PuzzleCell& cell = b[puzzleIndex(c, r)];
            EXPECT_FALSE(cell.placed);
            EXPECT_LT(cell.pieceColumn, g.columns);
            EXPECT_LT(cell.pieceRow, g.rows);
            pieces.insert(puzzleIndex(cell.pieceColumn, cell.pieceRow));
        }
    EXPECT_EQ(static_cast<int>(pieces.size()), g.columns * g.rows);
}

TEST(PuzzleShuffle, NoPieceIsAtHomeAndNoSwapBringsOneIntoItsHomeRowOrColumn) {
    const int slots[] = {1, 3, 4};  // 6 x 5, 7 x 6, 6 x 6
    for (int slot : slots) {
        const PuzzleGrid g = puzzleGridOfSlot(slot, {});
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " seed " << seed);
            zest::seedRandom(seed);
            PuzzleBoard paired{};
            pairPuzzlePieces(paired, g.columns, g.rows, zest::randomInRange);
            expectArrangement(paired, g);
            EXPECT_EQ(piecesAtHome(paired, g), 0);
            PuzzleBoard swapped = paired;
            swapPuzzlePieces(swapped, g.columns, g.rows, zest::randomInRange);
            expectArrangement(swapped, g);
            EXPECT_EQ(piecesAtHome(swapped, g), 0);
            // A piece the swaps moved lies outside its home row and column.
            for (int c = 0; c < g.columns; ++c)
                for (int r = 0; r < g.rows; ++r) {
                    const PuzzleCell& now = swapped[puzzleIndex(c, r)];
                    if (now == paired[puzzleIndex(c, r)]) continue;
                    EXPECT_NE(now.pieceColumn, c);
                    EXPECT_NE(now.pieceRow, r);
                }
        }
    }
    // The grids by slot, and the cells of a slot outside the wall kept.
    const PuzzleGrid prev{7, 6, 104, 103};
    const std::vector<std::pair<int, PuzzleGrid>> grids = {
        {0, {6, 5, 121, 124}}, {2, {6, 5, 121, 124}}, {5, {6, 5, 121, 124}}, {6, {7, 6, 104, 103}},
        {7, {7, 6, 104, 103}}, {4, {6, 6, 121, 103}}, {-1, {6, 5, 104, 103}}};
    for (const auto& [slot, want] : grids) {
        const PuzzleGrid got = puzzleGridOfSlot(slot, prev);
        EXPECT_EQ(std::vector<int>({got.columns, got.rows, got.cellWidth, got.cellHeight}),
                  std::vector<int>({want.columns, want.rows, want.cellWidth, want.cellHeight}))
            << slot;
    }
}

// A partner drawn on the first cell of the pair is drawn again ten times,
// then the next cell is taken (the first one after the last).
TEST(PuzzleShuffle, APartnerDrawnOnTheSameCellElevenTimesFallsBackToTheNextCell) {
    struct Case {
        const char* what;
        std::vector<int> draws;  // i, then the partner's draws
        int first, partner;      // cells in the order rows outer
    };
    const Case cases[] = {
        {"eleven times the same", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 3, 4},
        {"the last cell", {29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29}, 29, 0},
        {"the eleventh draw differs", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 17}, 3, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::deque<int> script(c.draws.begin(), c.draws.end());
        // After the script, each pair is two neighbours of the cells left.
        int next = 0;
        auto draw = [&](int a, int b) {
            if (!script.empty()) {
                const int v = script.front();
                script.pop_front();
                return v;
            }
            return b - a > 1 ? (next++ % 2) : a;
        };
        PuzzleBoard b{};
        pairPuzzlePieces(b, 6, 5, draw);
        EXPECT_TRUE(script.empty());
        const int c1 = c.first % 6, r1 = c.first / 6, c2 = c.partner % 6, r2 = c.partner / 6;
        EXPECT_EQ(b[puzzleIndex(c1, r1)].pieceColumn, c2);
        EXPECT_EQ(b[puzzleIndex(c1, r1)].pieceRow, r2);
        EXPECT_EQ(b[puzzleIndex(c2, r2)].pieceColumn, c1);
        EXPECT_EQ(b[puzzleIndex(c2, r2)].pieceRow, r1);
    }
}

TEST(PuzzleSpeed, NearPiecesFlyAtK1FarOnesAtK2AndBetweenAlongTheLine) {
    testing_support::ScopedFakePlatform platform;
    struct Case {
        int d;
        float len1, len2, k1, k2, want;
    };
    const Case cases[] = {
        {50, 100, 400, 1, 2, 1},   {100, 100, 400, 1, 2, 1}, {250, 100, 400, 1, 2, 1.5f},
        {400, 100, 400, 1, 2, 2},  {900, 100, 400, 1, 2, 2}, {200, 200, 200, 1, 3, 1},
        {201, 200, 200, 1, 3, 3},  {50, 100, 400, 0, 2, 1},  {900, 100, 400, 1, -2, 1},
        {250, 100, 400, -1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(puzzleSpeedFactor(c.d, c.len1, c.len2, c.k1, c.k2), c.want) << c.d;
    // Each factor of 0 or less was logged.
    int logged = 0;
    for (const std::string& line : platform->logLines)
        logged += line.find("taken as 1") != std::string::npos;
    EXPECT_EQ(logged, 3);
}

TEST(PuzzleClock, PlayTimeIsWrittenAsMinutesAndSeconds) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"},     {999, "00:00"},   {9999, "00:09"},   {10000, "00:10"},
        {59999, "00:59"}, {65000, "01:05"}, {600000, "10:00"}, {3723000, "62:03"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(puzzleClock(ms), text) << ms;
}

class PuzzleTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        zest::setUserFolder(logDir.path());
        shell::debugFlags().is_gamelog = true;
    }
    void TearDown() override {
        zest::setUserFolder("");
        WallTest::TearDown();
    }

    static const GamePuzzle& puzzle() { return W_GAME_PUZZLE::state(); }
    static const TubePuzzle& tube() { return W_TUBE_PUZZLE::state(); }
    std::string gameplayLog() { return logDir.read("gameplay.log"); }

    // The wall opened on slot 1's puzzle (6 x 5 of 121 x 124 at (300, 200)),
    // with slot 2 a puzzle too.
    void openPuzzle() {
        openWall({0, 1, 1, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        idleFrame();
    }
    void clickCell(const CellRef& c) {
        clickWall(300.f + 121 * c.column + 20, 200.f + 124 * c.row + 20);
    }
    void pressPlay() { clickWall(600, 650); }
    // Play pressed and the banner run out.
    void startPlaying() {
        pressPlay();
        wallFramesUntil([] { return puzzle().playing; });
        ASSERT_TRUE(puzzle().playing);
        ASSERT_TRUE(wallInputEnabled());
    }
    void land() {
        wallFramesUntil([] { return !puzzle().moving; });
    }
    // The hero tube back in and the wall taking input.
    void settle() {
        wallFramesUntil(
            [] { return wallInputEnabled() && tubeTakesInput(W_TUBE_HERO::state().slide); });
    }
    // Two cells swapped by their clicks, the flight landed.
    void swapCells(const CellRef& a, const CellRef& b) {
        clickCell(a);
        clickCell(b);
        land();
    }
    static CellRef cellHolding(int column, int row) {
        const PuzzleGrid& g = puzzle().grid;
        for (int c = 0; c < g.columns; ++c)
            for (int r = 0; r < g.rows; ++r) {
                const PuzzleCell& cell = puzzle().board[puzzleIndex(c, r)];
                if (cell.pieceColumn == column && cell.pieceRow == row) return {c, r};
            }
        return {-1, -1};
    }
    // The first cell of the grid whose piece is not at home, rows outer.
    static bool firstStray(CellRef& out) {
        const PuzzleGrid& g = puzzle().grid;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c)
                if (!puzzle().board[puzzleIndex(c, r)].placed) {
                    out = {c, r};
                    return true;
                }
        return false;
    }
    int placedCount() const {
        int n = 0;
        for (const PuzzleCell& c : puzzle().board) n += c.placed;
        return n;
    }
    int played(const std::string& sound) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find("[" + sound + "]") != std::string::npos;
        return n;
    }

    static bool queued(int tip) {
        for (int i = 0; i < level_windows::TipManager::queueCount(); ++i)
            if (level_windows::TipManager::queueEntry(i).id == tip) return true;
        return false;
    }

    testing_support::TempDir logDir;
};

TEST_F(PuzzleTest, AVisitKeepsEachSlotsArrangementAndTheNextVisitDrawsANewOne) {
    openPuzzle();
    ASSERT_EQ(centrePanel(), "puzzle");
    EXPECT_EQ(puzzle().slot, 1);
    EXPECT_EQ(puzzle().heroName, "athena");
    const PuzzleBoard first = puzzle().board;
    EXPECT_TRUE(puzzle().storedBoards[1] == first);
    EXPECT_EQ(piecesAtHome(first, puzzle().grid), 0);
    // Another slot and back.
    clickSlot(2);
    EXPECT_EQ(puzzle().slot, 2);
    const PuzzleBoard second = puzzle().board;
    clickSlot(1);
    EXPECT_TRUE(puzzle().board == first);
    // A game played a little and abandoned starts again from it.
    startPlaying();
    const CellRef a = cellHolding(0, 0);
    swapCells(a, {0, 0});
    EXPECT_FALSE(puzzle().board == first);
    escapeWall();
    ASSERT_TRUE(asks(WallMessageAbortPuzzle));
    answer(true);
    EXPECT_TRUE(puzzle().board == first);
    settle();
    clickSlot(2);
    EXPECT_TRUE(puzzle().board == second);
    // The next visit draws new ones.
    A21_WALL::closeNow();
    A21_WALL::open(kNoWallSlot);
    EXPECT_FALSE(puzzle().board == first);
    EXPECT_FALSE(puzzle().shuffled[2]);
    idleFrame();
    clickSlot(2);
    EXPECT_FALSE(puzzle().board == second);
}

TEST_F(PuzzleTest, ClicksSelectDeselectAndFlyTwoPiecesWithNoInputMeanwhile) {
    openPuzzle();
    // Before Play the pieces take no click.
    clickCell({0, 0});
    EXPECT_FALSE(puzzle().firstSelected);
    startPlaying();

    const int selects = played("w_puzzle_select");
    clickCell({1, 1});
    EXPECT_TRUE(puzzle().firstSelected);
    EXPECT_EQ(fxOf(puzzle().selectMark), "w_puzzle_piece_select");
    EXPECT_EQ(puzzle().selectMark->getPosition().x, 300.f + 121);
    clickCell({1, 1});
    EXPECT_FALSE(puzzle().firstSelected);
    EXPECT_EQ(fxOf(puzzle().selectMark), "noalpha");
    // Outside the grid: nothing, not even the sound.
    clickWall(290, 190);
    EXPECT_FALSE(puzzle().firstSelected);
    EXPECT_EQ(played("w_puzzle_select"), selects + 2);

    // A far cell whose swap with (1, 1) brings neither piece home.
    const PuzzleCell a = puzzle().board[puzzleIndex(1, 1)];
    CellRef far{-1, -1};
    for (const CellRef& c : {CellRef{4, 3}, CellRef{5, 4}, CellRef{4, 4}, CellRef{5, 3}}) {
        const PuzzleCell& there = puzzle().board[puzzleIndex(c.column, c.row)];
        if (!(CellRef{a.pieceColumn, a.pieceRow} == c) &&
            !(there.pieceColumn == 1 && there.pieceRow == 1)) {
            far = c;
            break;
        }
    }
    ASSERT_GE(far.column, 0);
    const PuzzleCell b = puzzle().board[puzzleIndex(far.column, far.row)];
    clickCell({1, 1});
    clickCell(far);
    EXPECT_TRUE(puzzle().moving);
    EXPECT_FALSE(wallInputEnabled());
    const zest::NodePtr flying = puzzle().pieceGroup[puzzleIndex(a.pieceColumn, a.pieceRow)];
    EXPECT_EQ(fxOf(flying), "w_puzzle_piece_move");
    EXPECT_EQ(flying->getFx()->endX(), 300.f + 121 * far.column);
    EXPECT_EQ(flying->getFx()->endY(), 200.f + 124 * far.row);
    EXPECT_EQ(fxOf(puzzle().pieceGroup[puzzleIndex(b.pieceColumn, b.pieceRow)]),
              "w_puzzle_piece_move");
    // A click during the flight is not taken.
    clickCell({0, 0});
    land();
    EXPECT_FALSE(puzzle().firstSelected);
    EXPECT_TRUE(wallInputEnabled());
    EXPECT_EQ(puzzle().board[puzzleIndex(far.column, far.row)].pieceColumn, a.pieceColumn);
    EXPECT_EQ(puzzle().board[puzzleIndex(far.column, far.row)].pieceRow, a.pieceRow);
    EXPECT_EQ(puzzle().board[puzzleIndex(1, 1)].pieceColumn, b.pieceColumn);
    EXPECT_EQ(flying->getPosition().x, 300.f + 121 * far.column);
    EXPECT_EQ(flying->getPosition().y, 200.f + 124 * far.row);
    EXPECT_EQ(fxOf(flying), "nofx");
}

TEST_F(PuzzleTest, PiecesComingHomeAreFixedLitAndNoLongerTakeClicks) {
    zest::seedRandom(7);
    openPuzzle();
    startPlaying();
    // A pair of cells holding each other's pieces: one swap brings both home.
    const PuzzleGrid& g = puzzle().grid;
    CellRef x{-1, -1}, y{-1, -1};
    for (int c = 0; c < g.columns && x.column < 0; ++c)
        for (int r = 0; r < g.rows && x.column < 0; ++r) {
            const PuzzleCell& cell = puzzle().board[puzzleIndex(c, r)];
            const PuzzleCell& other = puzzle().board[puzzleIndex(cell.pieceColumn, cell.pieceRow)];
            if (other.pieceColumn == c && other.pieceRow == r) {
                x = {c, r};
                y = {cell.pieceColumn, cell.pieceRow};
            }
        }
    ASSERT_GE(x.column, 0);
    const int placedSounds = played("w_puzzle_placed");
    const int effects = wallShared().effectPool.usedCount();
    swapCells(x, y);
    EXPECT_TRUE(puzzle().board[puzzleIndex(x.column, x.row)].placed);
    EXPECT_TRUE(puzzle().board[puzzleIndex(y.column, y.row)].placed);
    EXPECT_EQ(played("w_puzzle_placed"), placedSounds + 2);
    EXPECT_EQ(wallShared().effectPool.usedCount(), effects + 2);
    for (const CellRef& home : {x, y}) {
        const int i = puzzleIndex(home.column, home.row);
        EXPECT_TRUE(puzzle().openGroup[i]->isVisible());
        EXPECT_EQ(fxOf(puzzle().pieceGroup[i]), "w_puzzle_piece_close_dis");
    }
    // A placed cell is passed over.
    clickCell(x);
    EXPECT_FALSE(puzzle().firstSelected);
    EXPECT_FALSE(puzzle().winRunning);
}

TEST_F(PuzzleTest, TheLastPlacementWinsAndTheSlotIsCompletedAtTheSequencesEnd) {
    openPuzzle();
    startPlaying();
    // Each swap takes the first stray piece's cell and its piece's home.
    CellRef stray;
    int swaps = 0;
    while (!puzzle().winRunning && firstStray(stray) && swaps++ < 40) {
        const PuzzleCell& cell = puzzle().board[puzzleIndex(stray.column, stray.row)];
        swapCells(stray, {cell.pieceColumn, cell.pieceRow});
    }
    ASSERT_TRUE(puzzle().winRunning);
    EXPECT_EQ(placedCount(), 30);
    EXPECT_FALSE(wallInputEnabled());
    EXPECT_EQ(fxOf(puzzle().fullPicture), "w_puzzle_win_full_app");
    EXPECT_NE(gameplayLog().find("========== hero puzzle WIN - athena (time = 00:"),
              std::string::npos);

    // 1200 ms, then the banner's 1400 ms: 53 frames of 50 ms.
    for (int f = 0; f < 52; ++f) idleFrame();
    EXPECT_EQ(slotState(1), WallSlotPuzzle);
    EXPECT_TRUE(FakeBook::checks().empty());
    idleFrame();
    EXPECT_EQ(slotState(1), WallSlotCompleted);
    EXPECT_EQ(centrePanel(), "picture");
    EXPECT_EQ(W_PIC_OPEN::state().heroName, "athena");
    EXPECT_TRUE(wallInputEnabled());
    EXPECT_TRUE(tube().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().gameMark[1]->isVisible());
    ASSERT_EQ(FakeBook::checks().size(), 1u);
    EXPECT_EQ(FakeBook::checks()[0].first, shell::TrophyId::WallCompleted);
    EXPECT_EQ(FakeBook::checks()[0].second, shell::TrophyContext::HeroWall);
    EXPECT_EQ(fxOf(wallShared().lightNode), "w_game_effect_light_1");
}

// With the trophy book itself: the last slot completed earns the trophy of
// a finished wall, for the wall; one slot still to play earns nothing.
TEST_F(PuzzleTest, TheWinsEndQueuesTheFinishedWallsTrophyOnlyWhenEverySlotIsDone) {
    const WallHooks fake = wallHooks();
    WallHooks real = fake;
    real.checkTrophy = frontend::TrophyBook::check;
    real.hasQueuedTrophyFor = frontend::TrophyBook::hasQueuedFor;
    setWallHooks(real);
    struct Case {
        const char* what;
        int slot2;
        bool queued;
    };
    for (const Case& c : {Case{"the last slot", WallSlotCompleted, true},
                          Case{"a slot still to play", WallSlotPuzzle, false}}) {
        SCOPED_TRACE(c.what);
        startAfresh();
        setWallHooks(real);
        openWall({3, 1, c.slot2, 3, 3, 3, 3, 3}, WallEntrance::MainMenu);
        idleFrame();
        startPlaying();
        W_GAME_PUZZLE::win();
        wallFramesUntil([] { return slotState(1) == WallSlotCompleted; }, 100);
        EXPECT_EQ(frontend::TrophyBook::hasQueuedFor(shell::TrophyContext::HeroWall), c.queued);
    }
    setWallHooks(fake);
}

TEST_F(PuzzleTest, TheWinOffersTheWallpaperTipAndPoseidonsStartHisPuzzleTip) {
    EXPECT_EQ(level_windows::TipManager::tipName(TipWallPuzzle1), "TIP_W_PUZZLE_1");
    EXPECT_EQ(level_windows::TipManager::tipName(TipWallWallpaperOpen), "TIP_W_WALLPAPER_OPEN");
    useTables(
        "a8_tips = { common = { win = { w = { win_node = 'a8_win', button_ok = 'a8_ok' } } } }");
    for (int tip : {TipWallPuzzle1, TipWallWallpaperOpen})
        useTables((boost::format("a8_tips.%1% = { win_name = 'w', show_pause = 100000 }") %
                   level_windows::TipManager::tipName(tip))
                      .str());
    shell::playerProfile().is_show_tips = true;
    shell::playerProfile().is_tip.fill(true);
    level_windows::TipManager::setTipCondition([](int, int&, int&) { return true; });
    level_windows::TipManager::loadConfig();
    openWall({0, 0, 1, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);  // Poseidon's
    idleFrame();
    pressPlay();
    wallFramesUntil([] { return puzzle().playing; });
    EXPECT_TRUE(queued(TipWallPuzzle1));
    W_GAME_PUZZLE::win();
    wallFramesUntil([] { return slotState(2) == WallSlotCompleted; }, 100);
    EXPECT_TRUE(queued(TipWallWallpaperOpen));
}

TEST_F(PuzzleTest, AnAbortPutsTheBoardBackAndHoldsTheWallForHalfASecond) {
    openPuzzle();
    const PuzzleBoard stored = puzzle().board;
    pressPlay();
    EXPECT_EQ(fxOf(puzzle().playGroup), "w_puzzle_button_dis");
    EXPECT_TRUE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_NE(gameplayLog().find("========== hero puzzle START - athena =========="),
              std::string::npos);
    wallFramesUntil([] { return puzzle().playing; });
    // One piece brought home, then the back button.
    const CellRef from = cellHolding(2, 1);
    swapCells(from, {2, 1});
    ASSERT_TRUE(puzzle().board[puzzleIndex(2, 1)].placed);
    wallFramesUntil([] { return tubeTakesInput(W_TUBE_PUZZLE::state().slide); });
    clickWall(150, 650);
    ASSERT_TRUE(asks(WallMessageAbortPuzzle));
    answer(true);
    EXPECT_FALSE(puzzle().playing);
    EXPECT_TRUE(puzzle().board == stored);
    EXPECT_FALSE(puzzle().openGroup[puzzleIndex(2, 1)]->isVisible());
    EXPECT_EQ(fxOf(puzzle().pieceGroup[puzzleIndex(2, 1)]), "nofx");
    const CellRef home = cellHolding(2, 1);
    EXPECT_EQ(puzzle().pieceGroup[puzzleIndex(2, 1)]->getPosition().x, 300.f + 121 * home.column);
    EXPECT_EQ(fxOf(puzzle().playGroup), "w_puzzle_button_app");
    EXPECT_TRUE(tube().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_NE(gameplayLog().find("========== hero puzzle ABORT - athena (time = 00:0"),
              std::string::npos);
    // Half a second without wall input from the answer on: ten frames of
    // 50 ms, and the question has closed in them.
    EXPECT_FALSE(wallInputEnabled());
    for (int f = 0; f < 10; ++f) idleFrame();
    EXPECT_FALSE(wallMessageOpen());
    EXPECT_FALSE(wallInputEnabled());
    idleFrame();
    EXPECT_TRUE(wallInputEnabled());
}

TEST_F(PuzzleTest, TheStartBannerComesAfterAPauseAndTheDebugChordWins) {
    openPuzzle();
    pressPlay();
    EXPECT_FALSE(wallInputEnabled());
    int frames = 0;
    while (puzzle().startStage == 0 && frames++ < 40) idleFrame();
    EXPECT_EQ(frames, 16);  // 800 ms, less the frame of the click
    EXPECT_FALSE(puzzle().playing);
    EXPECT_EQ(played("w_puzzle_start"), 1);
    frames = wallFramesUntil([] { return puzzle().playing; });
    EXPECT_EQ(frames, 20);  // 1000 ms, less the frame that began it
    // Shift + A held and Right let go, only with the cheats on.
    auto chord = [this] {
        keys({16, 65, 39});
        keys({16, 65});
        wallFrame();
    };
    chord();
    EXPECT_FALSE(puzzle().winRunning);
    shell::debugFlags().is_cheats = true;
    chord();
    EXPECT_TRUE(puzzle().winRunning);
}

TEST_F(PuzzleTest, ThePlayTimeInTheLogCountsFromPlayAndTheSkipFollowsTheWin) {
    openPuzzle();
    startPlaying();
    // 65 s in all since Play, the banner's 1.8 s included.
    const int banner = puzzle().playTime;
    EXPECT_GE(banner, 1800);
    platform->frameDelta = 0.5f;
    for (int ms = banner; ms + 500 <= 65000; ms += 500) idleFrame();
    platform->frameDelta = 0.05f;
    while (puzzle().playTime < 65000) idleFrame();
    EXPECT_EQ(puzzle().playTime, 65000);
    ASSERT_TRUE(tube().helpReady);
    clickWall(400, 650);
    EXPECT_TRUE(puzzle().winRunning);
    const std::string log = gameplayLog();
    const std::size_t winAt =
        log.find("========== hero puzzle WIN - athena (time = 01:05) ==========\n");
    ASSERT_NE(winAt, std::string::npos);
    EXPECT_EQ(log.find("*** puzzle skipped ***\n"), log.find('\n', winAt) + 1);
    // The pieces stay where they lie; the whole picture covers them.
    EXPECT_EQ(placedCount(), 0);
}

TEST_F(PuzzleTest, TheOpenedPictureShowsTheCompletedSlotsHero) {
    openWall({0, 3, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    EXPECT_EQ(centrePanel(), "closed");
    clickSlot(1);
    EXPECT_EQ(centrePanel(), "picture");
    EXPECT_EQ(W_PIC_OPEN::state().slot, 1);
    EXPECT_EQ(W_PIC_OPEN::state().heroName, "athena");
    EXPECT_EQ(W_PIC_OPEN::state().picture->getPosition().x, 300.f);
    const int drawn = draws["w_pic_open_athena"];
    idleFrame();
    EXPECT_EQ(draws["w_pic_open_athena"], drawn + 1);
    clickSlot(0);
    EXPECT_FALSE(W_PIC_OPEN::isShown());
    const int hidden = draws["w_pic_open_athena"];
    idleFrame();
    EXPECT_EQ(draws["w_pic_open_athena"], hidden);
}

}  // namespace
}  // namespace wall
