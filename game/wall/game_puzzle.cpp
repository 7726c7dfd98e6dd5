/*
 * Plays a sliding-free picture puzzle on a board whose cells each name the piece lying in them,
 * with all state in one module-wide record. build() makes the nodes and copies the slot's stored
 * arrangement into the working board. From then on update() takes the clicks, while frame() steps
 * the timers, the win and the flight. Two clicks in select() lead to movePiece(); when the flight
 * has landed, stepMove() exchanges the pieces on the board and checkPlaced() fixes those at home
 * and calls win() once all are. Nodes are indexed by a piece's home cell, not by the cell it lies
 * in.
 */
#include "wall/game_puzzle.h"

#include <boost/format.hpp>

#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "wall/a21_wall.h"
#include "wall/tube_hero.h"
#include "wall/tube_puzzle.h"
#include "wall/wall_hooks.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_geometry.h"
#include "z_input.h"
#include "z_log.h"
#include "z_random.h"
#include "z_readers.h"
#include "z_sound.h"

namespace wall {

namespace {

shell::ModuleState<GamePuzzle> g_puzzle;

// The flight's effect time runs at the speed factor for this long: longer
// than any flight.
constexpr float kFlightPauseMs = 1000000.f;

// A null node is passed over here and in placeAt, so callers need no check of their own.
void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

void placeAt(const zest::NodePtr& node, const zest::PointF& at) {
    if (node) node->setPosition(at.x, at.y);
}

std::string heroNode(const char* format) {
    return (boost::format(format) % g_puzzle->heroName).str();
}

PuzzleCell& cellAt(PuzzleBoard& board, const CellRef& c) {
    return board[puzzleIndex(c.column, c.row)];
}

// Turns a cell into the index of the nodes to use for it. If cell (0, 0) holds the piece whose
// home is (2, 3), the result is 3 + 10 * 2 = 23, not 0.
int pieceIndexIn(const PuzzleBoard& board, int column, int row) {
    const PuzzleCell& cell = board[puzzleIndex(column, row)];
    return puzzleIndex(cell.pieceColumn, cell.pieceRow);
}

bool pieceAtHome(const PuzzleCell& cell, int column, int row) {
    return cell.pieceColumn == column && cell.pieceRow == row;
}

// Every cell of the grid, rows outer and columns inner.
template <class F>
void forEachGridCell(F f) {
    const PuzzleGrid& g = g_puzzle->grid;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) f(c, r);
}

// Both groups of the piece lying in each cell moved onto that cell.
void layOutBoard() {
    GamePuzzle& p = *g_puzzle;
    forEachGridCell([&](int c, int r) {
        const int piece = pieceIndexIn(p.board, c, r);
        const zest::PointF at = W_GAME_PUZZLE::cellPosition(c, r);
        placeAt(p.openGroup[piece], at);
        placeAt(p.pieceGroup[piece], at);
    });
}

// Makes two copies of one picture, tinted with the closed and the open colour. The closed copy and
// its frame form the group that flies; the open copy waits in a group of its own. Picture names
// count from 1, so column 0, row 0 ends in "_1_1".
void buildPiece(int column, int row) {
    GamePuzzle& p = *g_puzzle;
    const int i = puzzleIndex(column, row);
    const std::string picture =
        (boost::format("w_game_puzzle_pic_%1%_%2%_%3%") % p.heroName % (column + 1) % (row + 1))
            .str();
    p.closedPiece[i] = shell::createSceneNode(picture);
    p.openPiece[i] = shell::createSceneNode(picture);
    p.pieceFrame[i] = shell::createSceneNode(heroNode("w_game_puzzle_frame_%1%"));
    p.closedPiece[i]->setColor(p.colourClose);
    p.openPiece[i]->setColor(p.colourOpen);
    p.pieceGroup[i] = shell::createSceneNode("empty");
    p.pieceGroup[i]->addChild(p.closedPiece[i], false);
    p.pieceGroup[i]->addChild(p.pieceFrame[i], false);
    p.openGroup[i] = shell::createSceneNode("empty");
    p.openGroup[i]->addChild(p.openPiece[i], false);
    // Hidden until checkPlaced finds the piece at home. abort() hides it again.
    p.openGroup[i]->setVisible(false);
}

void buildPlayGroup() {
    GamePuzzle& p = *g_puzzle;
    p.playGroup = shell::createSceneNode("empty");
    p.playGroup->addChild(shell::createSceneNode("w_button_play_ch"), false);
    p.playButton = shell::getButton("w_game_puzzle_start");
    // Without the button the group is still built and placed, but nothing in it can be clicked.
    if (p.playButton) {
        p.playButton->setClickCallback([](zest::Gui::Button*) { W_GAME_PUZZLE::onPlay(); });
        p.playGroup->addChild(p.playButton, false);
    }
    placeAt(p.playGroup, wallPoint("play_button_pos"));
}

// The unplaced cell under the mouse, rows outer and columns inner.
bool cellUnderMouse(CellRef& found) {
    const GamePuzzle& p = *g_puzzle;
    const zest::PointF mouse = zest::mousePosition();
    // Mouse and cell corners are cut to whole pixels before they are compared.
    const int mx = static_cast<int>(mouse.x), my = static_cast<int>(mouse.y);
    bool hit = false;
    forEachGridCell([&](int c, int r) {
        // Placed cells are passed over, so a fixed piece can never be picked for a swap. The hit
        // flag stands in for a break, which forEachGridCell does not offer.
        if (hit || p.board[puzzleIndex(c, r)].placed) return;
        const zest::PointF at = W_GAME_PUZZLE::cellPosition(c, r);
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // The left and top edges belong to the cell, the right and bottom ones to its neighbour. A
        // cell 121 wide at x = 100 covers 100 to 220, and the next one starts at 221.
        if (mx >= x && mx < x + p.grid.cellWidth && my >= y && my < y + p.grid.cellHeight) {
            found = {c, r};
            hit = true;
        }
    });
    return hit;
}

// The banner shown before play, then the game on.
void stepStartBanner() {
    GamePuzzle& p = *g_puzzle;
    // The running timer marks a start in progress. abort() clears the timer, which keeps a
    // cancelled start from turning into play.
    if (p.playing || !p.startTimer.running) return;
    if (p.startStage == 0 && p.startTimer.update()) {
        p.startStage = 1;
        p.startTimer.start(kPuzzleStartBannerMs);
        wallShared().effectPool.play("nt_w_puzzle_start", "");
        zest::playSound("w_puzzle_start", zest::kDefaultFade);
    }
    // The stage set above is tested in the same call, so the banner timer gets its first update in
    // the frame that starts it.
    if (p.startStage == 1 && p.startTimer.update()) {
        p.playing = true;
        // Gives back the input that start() switched off.
        wallInputEnabled() = true;
        if (p.heroName == "poseidon")
            level_windows::TipManager::offerTip(TipWallPuzzle1, level_windows::TipContextHeroWall);
    }
}

// The whole picture, then the banner, then the slot completed and the hero
// tube back. True in the frame the sequence ends.
bool stepWin() {
    GamePuzzle& p = *g_puzzle;
    if (!p.winRunning) return false;
    if (p.winStage == 0 && p.winTimer.update()) {
        p.winStage = 1;
        p.winTimer.start(kPuzzleWinBannerMs);
        wallShared().effectPool.play("nt_w_puzzle_win", "");
        zest::playSound("w_puzzle_win", zest::kDefaultFade);
    }
    if (p.winStage == 1 && p.winTimer.update()) {
        // Stage 2 matches neither test, so this ending runs once even though winRunning stays set.
        p.winStage = 2;
        W_TUBE_PUZZLE::hide();
        W_TUBE_HERO::show();
        // The completed state is stored before the hero tube refreshes its mark and shows the hero
        // again.
        if (p.slot >= 0 && p.slot < kWallSlots)
            shell::playerProfile().heroinfo_state[p.slot] = WallSlotCompleted;
        W_TUBE_HERO::refreshGameMark(W_TUBE_HERO::state().selected);
        W_TUBE_HERO::showSelectedHero();
        level_windows::TipManager::offerTip(TipWallWallpaperOpen,
                                            level_windows::TipContextHeroWall);
        wallInputEnabled() = true;
        checkTrophy(shell::TrophyId::WallCompleted, shell::TrophyContext::HeroWall);
        setFx(wallShared().lightNode, "w_game_effect_light_1");
        return true;
    }
    return false;
}

}  // namespace

// The three grids cover almost the same area, so the picture keeps its size: 6 * 121 by 5 * 124 is
// 726 x 620, 7 * 104 by 6 * 103 is 728 x 618, and 6 * 121 by 6 * 103 is 726 x 618.
PuzzleGrid puzzleGridOfSlot(int slot, const PuzzleGrid& previous) {
    switch (slot) {
        case 0:
        case 1:
        case 2:
        case 5:
            return {6, 5, 121, 124};
        case 3:
        case 6:
        case 7:
            return {7, 6, 104, 103};
        case 4:
            return {6, 6, 121, 103};
        default:
            return {6, 5, previous.cellWidth, previous.cellHeight};
    }
}

// The order matters: pairing takes the pieces away from home, and the swaps then mix them further
// without bringing one back.
void shufflePuzzleBoard(PuzzleBoard& board, int columns, int rows, const PuzzleDraw& draw) {
    pairPuzzlePieces(board, columns, rows, draw);
    swapPuzzlePieces(board, columns, rows, draw);
}

void pairPuzzlePieces(PuzzleBoard& board, int columns, int rows, const PuzzleDraw& draw) {
    // The grids of puzzleGridOfSlot have 30, 42 or 36 cells, all even, so every cell finds a
    // partner. With an odd count one piece would stay at home and be marked as placed below.
    const int n = columns * rows;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) board[puzzleIndex(c, r)] = {c, r, false};

    // Exchanges are written to the copy while board keeps every piece at home, so board[b] is
    // still the home piece of cell b when it is read.
    PuzzleBoard scratch = board;
    std::array<bool, kPuzzleCells> paired{};
    // Finds a cell by its place among those not yet paired. Once cell (0, 0) is paired, position 0
    // means column 1, row 0, which is index 10. A position past the last unpaired cell gives -1.
    auto nthUnpaired = [&](int nth) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (!paired[puzzleIndex(c, r)] && nth-- == 0) return puzzleIndex(c, r);
        return -1;
    };
    int m = n;
    // m is the number of cells still unpaired and falls by two with each pair, so a draw from 0 to
    // m - 1 always names an existing one.
    for (int k = 0; k < n / 2; ++k, m -= 2) {
        const int i = draw(0, m);
        int j = draw(0, m);
        for (int redraw = 0; j == i && redraw < kPuzzlePairRedraws; ++redraw) j = draw(0, m);
        // Makes the two positions differ even when all the redraws fail. With m = 30, position 4
        // takes 5 and position 29 takes 0. A cell paired with itself would leave its piece at
        // home.
        if (j == i) j = i + 1 >= m ? 0 : i + 1;
        // Both positions are looked up before either cell is marked. Marking the first one earlier
        // would shift the count for the second.
        const int a = nthUnpaired(i), b = nthUnpaired(j);
        if (a < 0 || b < 0) break;
        paired[a] = paired[b] = true;
        scratch[a] = board[b];
        scratch[b] = board[a];
    }
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            PuzzleCell& cell = board[puzzleIndex(c, r)];
            cell = scratch[puzzleIndex(c, r)];
            cell.placed = pieceAtHome(cell, c, r);
        }
}

void swapPuzzlePieces(PuzzleBoard& board, int columns, int rows, const PuzzleDraw& draw) {
    for (int s = 0; s < kPuzzleShuffleSwaps; ++s) {
        const int ac = draw(0, columns), ar = draw(0, rows);
        const int bc = draw(0, columns), br = draw(0, rows);
        PuzzleCell& a = board[puzzleIndex(ac, ar)];
        PuzzleCell& b = board[puzzleIndex(bc, br)];
        // Stricter than keeping pieces from their home cell, as a matching row or column alone
        // refuses the swap. If a holds piece (2, 3) and b lies at column 2, nothing moves. Refused
        // swaps are not drawn again, so fewer than twenty may take place.
        if (bc != a.pieceColumn && br != a.pieceRow && ac != b.pieceColumn && ar != b.pieceRow)
            std::swap(a, b);
    }
}

float puzzleSpeedFactor(int d, float len1, float len2, float k1, float k2) {
    float s = k2;
    if (d <= len1)
        s = k1;
    else if (d < len2)
        s = k1 + (k2 - k1) * (static_cast<float>(d) - len1) / (len2 - len1);
    if (s <= 0.f) {
        ZLOGF(zest::kLogWarning,
              boost::format("puzzle: speed factor %1% at distance %2% taken as 1") % s % d);
        s = 1.f;
    }
    return s;
}

// Part seconds are dropped and minutes do not roll over into hours: 3 725 000 ms gives "62:05".
std::string puzzleClock(int ms) {
    auto two = [](int v) { return (boost::format(v > 9 ? "%1%" : "0%1%") % v).str(); };
    return two(ms / 60000) + ":" + two((ms / 1000) % 60);
}

void W_GAME_PUZZLE::init() {
    GamePuzzle& p = *g_puzzle;
    p.shown = false;
    p.slot = -1;
    p.heroName.clear();
    const zest::PointF at = wallPoint("puzzle_init_draw_pos");
    // Cut to whole pixels, so with whole cell sizes every cell corner is a whole pixel too.
    p.drawPos = {static_cast<float>(static_cast<int>(at.x)),
                 static_cast<float>(static_cast<int>(at.y))};
    p.colourClose = zest::readConfigColor(wallConfig("puzzle_color_close"));
    p.colourOpen = zest::readConfigColor(wallConfig("puzzle_color_open"));
    // The stored boards need no clearing, because shuffle() rewrites a slot's board before it is
    // used again.
    p.shuffled.fill(false);
}

// The steps depend on each other. Slot and hero name come first, since the grid and the node names
// are taken from them; the pieces must exist before layOutBoard moves them; and shuffle() must
// have filled the stored board before it is copied.
void W_GAME_PUZZLE::build() {
    GamePuzzle& p = *g_puzzle;
    p.shown = true;
    p.playing = false;
    p.winRunning = false;
    p.moving = false;
    p.firstSelected = false;
    p.slot = W_TUBE_HERO::state().selected;
    p.heroName = slotHeroName(p.slot);
    p.background = shell::createSceneNode("w_game_puzzle_back");
    placeAt(p.background, p.drawPos);
    setGrid();
    for (int r = 0; r < p.grid.rows; ++r)
        for (int c = 0; c < p.grid.columns; ++c) buildPiece(c, r);
    p.selectMark = shell::createSceneNode(heroNode("w_game_puzzle_select_%1%"));
    setFx(p.selectMark, "noalpha");
    p.placeMark = shell::createSceneNode(heroNode("w_game_puzzle_place_%1%"));
    p.fullPicture = shell::createSceneNode(heroNode("w_game_puzzle_pic_full_%1%"));
    placeAt(p.fullPicture, p.drawPos);
    shuffle();
    // Play works on a copy. The stored board stays as it was drawn, which lets abort() go back to
    // it.
    if (p.slot >= 0 && p.slot < kWallSlots) p.board = p.storedBoards[p.slot];
    layOutBoard();
    buildPlayGroup();
}

// Drops the flag and nothing else. update(), frame() and render() return at once while it is off,
// and the nodes stay in the record.
void W_GAME_PUZZLE::hideWallPanel() { g_puzzle->shown = false; }

bool W_GAME_PUZZLE::isShown() { return g_puzzle->shown; }

// The grid in use is passed as the previous one, so an unknown slot keeps the current cell size.
void W_GAME_PUZZLE::setGrid() { g_puzzle->grid = puzzleGridOfSlot(g_puzzle->slot, g_puzzle->grid); }

// Top-left corner of a cell. With drawPos (100, 50) and cells of 121 x 124, column 2, row 1 lies
// at (342, 174).
zest::PointF W_GAME_PUZZLE::cellPosition(int column, int row) {
    const GamePuzzle& p = *g_puzzle;
    return {p.drawPos.x + static_cast<float>(column * p.grid.cellWidth),
            p.drawPos.y + static_cast<float>(row * p.grid.cellHeight)};
}

void W_GAME_PUZZLE::shuffle() {
    GamePuzzle& p = *g_puzzle;
    // A slot already drawn in this visit keeps its arrangement.
    if (p.slot < 0 || p.slot >= kWallSlots || p.shuffled[p.slot]) return;
    p.shuffled[p.slot] = true;
    shufflePuzzleBoard(p.storedBoards[p.slot], p.grid.columns, p.grid.rows, zest::randomInRange);
}

void W_GAME_PUZZLE::update() {
    GamePuzzle& p = *g_puzzle;
    if (!p.shown) return;
    if (p.playing && shell::debugChord(shell::keyA, shell::keyArrowRight)) {
        win();
        return;
    }
    // The button listens only before play and not during the start countdown, so a second press
    // cannot restart the countdown.
    if (!p.playing && !p.startTimer.running && p.playButton) p.playButton->processInput();
    select();
}

void W_GAME_PUZZLE::select() {
    GamePuzzle& p = *g_puzzle;
    // Clicks count on release, and only while no flight and no win is running. movePiece and
    // stepMove rely on first and second staying unchanged during a flight.
    if (p.winRunning || p.moving || !p.playing || !shell::keyClick.isReleased()) return;
    CellRef cell;
    if (!cellUnderMouse(cell)) return;
    if (!p.firstSelected) {
        p.firstSelected = true;
        p.first = cell;
        const PuzzleCell& c = cellAt(p.board, cell);
        // The piece is noted along with the cell, because the flight and its landing address nodes
        // by piece.
        p.firstPiece = {c.pieceColumn, c.pieceRow};
        placeAt(p.selectMark, cellPosition(cell.column, cell.row));
        // A second click on the same cell takes the choice back.
        setFx(p.selectMark, "w_puzzle_piece_select");
    } else if (cell == p.first) {
        p.firstSelected = false;
        setFx(p.selectMark, "noalpha");
    } else {
        p.second = cell;
        const PuzzleCell& c = cellAt(p.board, cell);
        p.secondPiece = {c.pieceColumn, c.pieceRow};
        movePiece();
    }
    zest::playSound("w_puzzle_select", zest::kDefaultFade);
}

// Starts the flight but leaves the board alone. The exchange waits for stepMove, so until the
// landing the board still shows both pieces in their old cells.
void W_GAME_PUZZLE::movePiece() {
    GamePuzzle& p = *g_puzzle;
    p.moving = true;
    p.firstSelected = false;
    setFx(p.selectMark, "noalpha");
    wallInputEnabled() = false;
    const zest::PointF p1 = cellPosition(p.first.column, p.first.row);
    const zest::PointF p2 = cellPosition(p.second.column, p.second.row);
    const int d = zest::intDistanceF(p1.x, p1.y, p2.x, p2.y);
    const zest::PointF len = wallPoint("puzzle_piece_move_pause_len");
    // These two configured points serve as number pairs: the distances in one, the factors in the
    // other, with x for the short end and y for the long one.
    const zest::PointF k = wallPoint("puzzle_piece_move_pause_k");
    const float speed = puzzleSpeedFactor(d, len.x, len.y, k.x, k.y);
    auto fly = [&](const CellRef& piece, const zest::PointF& from, const zest::PointF& to) {
        const zest::NodePtr& group = p.pieceGroup[puzzleIndex(piece.column, piece.row)];
        if (!group) return;
        group->setFx("w_puzzle_piece_move");
        if (const zest::FxPtr fx = group->getFx()) {
            fx->startWithEnd(from.x, from.y, to.x, to.y);
            fx->setPause(kFlightPauseMs, speed);
        }
    };
    // Each piece flies to the cell of the other, over the same distance and with the same factor.
    fly(p.firstPiece, p1, p2);
    fly(p.secondPiece, p2, p1);
    zest::playSound("w_puzzle_fly", zest::kDefaultFade);
}

void W_GAME_PUZZLE::frame() {
    GamePuzzle& p = *g_puzzle;
    if (!p.shown) return;
    // Ends the short input pause that abort() started.
    if (p.inputTimer.running && p.inputTimer.update()) wallInputEnabled() = true;
    stepStartBanner();
    // In the frame that ends the win, the rest of the step is skipped.
    if (stepWin()) return;
    stepMove();
}

void W_GAME_PUZZLE::stepMove() {
    GamePuzzle& p = *g_puzzle;
    if (p.winRunning) return;
    // Time also adds up before the play button is pressed, but start() sets it back to 0. The
    // logged time therefore includes the start pause and banner, and it stops growing once the win
    // runs.
    p.playTime += zest::getFrameDeltaMs();
    const int firstIndex = puzzleIndex(p.firstPiece.column, p.firstPiece.row);
    // Watching the first piece is enough, as both fly with the same effect, distance and factor.
    if (!p.moving || !shell::isNodeFxFinished(p.pieceGroup[firstIndex])) return;
    p.moving = false;
    wallInputEnabled() = true;
    const int secondIndex = puzzleIndex(p.secondPiece.column, p.secondPiece.row);
    const zest::PointF atFirst = cellPosition(p.first.column, p.first.row);
    const zest::PointF atSecond = cellPosition(p.second.column, p.second.row);
    // The flight effect is taken off and the group set down in its new cell. The open copy did not
    // fly, so it has to be moved as well or it would light up in the old cell.
    setFx(p.pieceGroup[firstIndex], "nofx");
    placeAt(p.pieceGroup[firstIndex], atSecond);
    placeAt(p.openGroup[firstIndex], atSecond);
    setFx(p.pieceGroup[secondIndex], "nofx");
    placeAt(p.pieceGroup[secondIndex], atFirst);
    placeAt(p.openGroup[secondIndex], atFirst);
    PuzzleCell& a = cellAt(p.board, p.first);
    PuzzleCell& b = cellAt(p.board, p.second);
    // Only the pieces change places; the placed flags stay with the cells. Both flags are false
    // here, because select() takes unplaced cells only.
    std::swap(a.pieceColumn, b.pieceColumn);
    std::swap(a.pieceRow, b.pieceRow);
    checkPlaced();
}

void W_GAME_PUZZLE::checkPlaced() {
    GamePuzzle& p = *g_puzzle;
    bool all = true;
    forEachGridCell([&](int c, int r) {
        PuzzleCell& cell = p.board[puzzleIndex(c, r)];
        // The placed test lets the sound and effects run once per cell, although the whole grid is
        // checked after each swap.
        if (!cell.placed && pieceAtHome(cell, c, r)) {
            const zest::PointF at = cellPosition(c, r);
            // The cell's centre, with the half size cut to whole pixels: 60 and 62 for a cell of
            // 121 x 124.
            const float x = at.x + static_cast<float>(p.grid.cellWidth / 2);
            const float y = at.y + static_cast<float>(p.grid.cellHeight / 2);
            if (p.placeMark) wallShared().effectPool.playCloneMoving(p.placeMark, "", x, y, x, y);
            cell.placed = true;
            // The cell index can serve as the piece index here, since the piece is at home.
            const int i = puzzleIndex(c, r);
            if (p.openGroup[i]) p.openGroup[i]->setVisible(true);
            setFx(p.pieceGroup[i], "w_puzzle_piece_close_dis");
            zest::playSound("w_puzzle_placed", zest::kDefaultFade);
        }
        all = all && cell.placed;
    });
    // One swap can bring two pieces home, so the win waits until the whole grid has been gone
    // through.
    if (all) win();
}

void W_GAME_PUZZLE::onPlay() { start(); }

// Begins the countdown that stepStartBanner carries on; playing is not set until the banner time
// is over. The input is off for that time.
void W_GAME_PUZZLE::start() {
    GamePuzzle& p = *g_puzzle;
    W_TUBE_HERO::hide();
    W_TUBE_PUZZLE::show();
    p.startTimer.start(kPuzzleStartPauseMs);
    p.startStage = 0;
    setFx(p.selectMark, "noalpha");
    p.firstSelected = false;
    p.moving = false;
    setFx(p.playGroup, "w_puzzle_button_dis");
    wallInputEnabled() = false;
    setFx(wallShared().lightNode, "w_game_effect_light_1");
    p.playTime = 0;
    shell::writeGameplayLog(
        (boost::format("========== hero puzzle START - %1% ==========") % p.heroName).str());
}

void W_GAME_PUZZLE::abort() {
    GamePuzzle& p = *g_puzzle;
    p.playing = false;
    p.firstSelected = false;
    p.moving = false;
    p.startTimer.clear();
    setFx(p.selectMark, "noalpha");
    setFx(p.playGroup, "nofx");
    // The stored board has its placed flags from the shuffle, so the progress of the abandoned
    // game is gone with this copy.
    if (p.slot >= 0 && p.slot < kWallSlots) p.board = p.storedBoards[p.slot];
    layOutBoard();
    forEachGridCell([&](int c, int r) {
        const int i = puzzleIndex(c, r);
        // Clears whatever effect a piece still has, be it a flight or the fading of a placed
        // piece, so that all closed pieces show again.
        setFx(p.pieceGroup[i], "nofx");
        if (p.openGroup[i]) p.openGroup[i]->setVisible(false);
    });
    setFx(p.playGroup, "w_puzzle_button_app");
    // frame() gives the input back when this timer runs out.
    p.inputTimer.start(kPuzzleAbortPauseMs);
    wallInputEnabled() = false;
    setFx(wallShared().lightNode, "w_game_effect_light_1");
    shell::writeGameplayLog(
        (boost::format("========== hero puzzle ABORT - %1% (time = %2%) ==========") % p.heroName %
         puzzleClock(p.playTime))
            .str());
}

// Called by checkPlaced and by the debug chord. Setting winRunning stops select() and stepMove(),
// and render() begins to draw the whole picture.
void W_GAME_PUZZLE::win() {
    GamePuzzle& p = *g_puzzle;
    p.winRunning = true;
    setFx(p.fullPicture, "w_puzzle_win_full_app");
    p.winTimer.start(kPuzzleWinPictureMs);
    p.winStage = 0;
    wallInputEnabled() = false;
    shell::writeGameplayLog(
        (boost::format("========== hero puzzle WIN - %1% (time = %2%) ==========") % p.heroName %
         puzzleClock(p.playTime))
            .str());
}

void W_GAME_PUZZLE::render() {
    GamePuzzle& p = *g_puzzle;
    if (!p.shown) return;
    if (p.background) zest::drawNode(p.background);
    renderPieces();
    if (p.playGroup) zest::drawNode(p.playGroup);
    // Drawn last, so it covers the pieces and the play group.
    if (p.winRunning && p.fullPicture) zest::drawNode(p.fullPicture);
}

void W_GAME_PUZZLE::renderPieces() {
    GamePuzzle& p = *g_puzzle;
    forEachGridCell([&](int c, int r) {
        const int piece = pieceIndexIn(p.board, c, r);
        if (p.openGroup[piece]) zest::drawNode(p.openGroup[piece]);
        // The board is not exchanged before the landing, so the two chosen cells still name the
        // flying pieces. They are left out here and drawn after the loop, which keeps them above
        // the pieces they pass over.
        const bool flying = p.moving && (CellRef{c, r} == p.first || CellRef{c, r} == p.second);
        if (!flying && p.pieceGroup[piece]) zest::drawNode(p.pieceGroup[piece]);
    });
    if (p.moving) {
        for (const CellRef& piece : {p.firstPiece, p.secondPiece}) {
            const zest::NodePtr& group = p.pieceGroup[puzzleIndex(piece.column, piece.row)];
            if (group) zest::drawNode(group);
        }
    }
    if (p.selectMark) zest::drawNode(p.selectMark);
}

const GamePuzzle& W_GAME_PUZZLE::state() { return *g_puzzle; }

}  // namespace wall
