// The picture puzzle: the centre panel of a hero slot whose game is the
// puzzle. The hero's picture is cut into a grid of pieces and shuffled; two
// clicks fly two pieces to each other's cell, a piece that reaches its own
// cell is fixed and lights up, and when every piece is home the whole picture
// shows and the slot is completed. There is no time limit and no reward; the
// play time is only logged. The arrangement drawn for a slot holds for the
// rest of the wall visit, so an abandoned game starts again from it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shell/timers.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_types.h"

namespace wall {

constexpr int kPuzzleMaxColumns = 10;
constexpr int kPuzzleMaxRows = 10;
constexpr int kPuzzleCells = kPuzzleMaxColumns * kPuzzleMaxRows;
// The swaps tried after the pairing, each only when it takes neither piece
// into its home row or column.
constexpr int kPuzzleShuffleSwaps = 20;
// Draws of a partner that may fall on the same cell before the next cell is
// taken instead.
constexpr int kPuzzlePairRedraws = 10;
constexpr int kPuzzleStartPauseMs = 800;
constexpr int kPuzzleStartBannerMs = 1000;
constexpr int kPuzzleWinPictureMs = 1200;
constexpr int kPuzzleWinBannerMs = 1400;
constexpr int kPuzzleAbortPauseMs = 500;

// The wall's tips the puzzle offers.
enum PuzzleTip : int {
    TipWallPuzzle1 = 101,        // how the puzzle is played (Poseidon's)
    TipWallWallpaperOpen = 104,  // a finished picture can be the wallpaper
};

// One cell of a board: the piece lying in it, named by its home cell.
struct PuzzleCell {
    int pieceColumn = 0;
    int pieceRow = 0;
    bool placed = false;  // the piece is fixed in its home cell
    bool operator==(const PuzzleCell& o) const {
        return pieceColumn == o.pieceColumn && pieceRow == o.pieceRow && placed == o.placed;
    }
};
// Column c and row r at index r + 10 c.
using PuzzleBoard = std::array<PuzzleCell, kPuzzleCells>;
constexpr int puzzleIndex(int column, int row) { return row + kPuzzleMaxColumns * column; }

struct PuzzleGrid {
    int columns = 6;
    int rows = 5;
    int cellWidth = 121;
    int cellHeight = 124;
};
// The grid of a hero slot: 6 x 5 of 121 x 124 (slots 0, 1, 2, 5), 7 x 6 of
// 104 x 103 (3, 6, 7) or 6 x 6 of 121 x 103 (4). A slot outside 0..7 keeps
// 6 x 5 with the cells of `previous`.
PuzzleGrid puzzleGridOfSlot(int slot, const PuzzleGrid& previous);

// A random integer in [a, b - 1], as `zest::randomInRange` draws it.
using PuzzleDraw = std::function<int(int a, int b)>;
// A new arrangement of a columns x rows board: `pairPuzzlePieces`, then
// `swapPuzzlePieces`. Every `placed` is false.
void shufflePuzzleBoard(PuzzleBoard& board, int columns, int rows, const PuzzleDraw& draw);
// Every piece at home, then paired with another and the two exchanged, so
// none lies at home. Pairs are drawn among the cells not yet paired, counted
// rows outer; a partner drawn on the first cell is drawn again up to ten
// times, then the next cell is taken (the first at the end).
void pairPuzzlePieces(PuzzleBoard& board, int columns, int rows, const PuzzleDraw& draw);
// Twenty swaps of two drawn cells, each made only when it takes neither
// piece into its home row or home column.
void swapPuzzlePieces(PuzzleBoard& board, int columns, int rows, const PuzzleDraw& draw);

// The flight's speed factor for a distance d of whole pixels: k1 up to len1,
// k2 from len2, in between along the line. A factor of 0 or less would never
// land the pieces and is taken as 1 (logged).
float puzzleSpeedFactor(int d, float len1, float len2, float k1, float k2);

// Milliseconds as "mm:ss" (65 000 → "01:05").
std::string puzzleClock(int ms);

struct CellRef {
    int column = 0;
    int row = 0;
    bool operator==(const CellRef& o) const { return column == o.column && row == o.row; }
};

struct GamePuzzle {
    bool shown = false;  // the wall's centre panel
    bool playing = false;
    bool winRunning = false;
    bool moving = false;  // a swap flight runs
    int slot = -1;
    std::string heroName;
    PuzzleGrid grid;
    zest::PointF drawPos;  // cell (0, 0) and the picture's top-left corner
    zest::Color colourClose, colourOpen;
    PuzzleBoard board{};
    // This visit's arrangement of each slot, drawn at its first showing.
    std::array<PuzzleBoard, 8> storedBoards{};
    std::array<bool, 8> shuffled{};
    bool firstSelected = false;
    CellRef first, second;
    CellRef firstPiece, secondPiece;  // the pieces in them when the swap began
    zest::NodePtr background;
    // By the piece's home index: the group that flies (closed piece and its
    // frame) and the open copy under it, shown once the piece is home.
    std::array<zest::NodePtr, kPuzzleCells> pieceGroup, openGroup;
    std::array<zest::NodePtr, kPuzzleCells> closedPiece, openPiece, pieceFrame;
    zest::NodePtr selectMark;
    zest::NodePtr placeMark;
    zest::NodePtr fullPicture;
    zest::NodePtr playGroup;
    zest::Gui::ButtonPtr playButton;
    shell::CountdownTimer startTimer;
    int startStage = 0;
    shell::CountdownTimer inputTimer;
    shell::CountdownTimer winTimer;
    int winStage = 0;
    int playTime = 0;  // ms since the play button was pressed
};

namespace W_GAME_PUZZLE {
// At every wall opening: no panel shown, every slot to be shuffled afresh.
void init();
// The puzzle of the hero tube's selected slot becomes the centre panel, its
// pieces in this visit's arrangement and the play button up.
void build();
void hideWallPanel();
bool isShown();
void update();
void frame();
void render();

void setGrid();
zest::PointF cellPosition(int column, int row);
void shuffle();
void select();
void onPlay();
void start();
// The abandon question answered yes: the board back to the stored
// arrangement, the play button back, the wall's input after a pause.
void abort();
void win();
void movePiece();
void stepMove();
void checkPlaced();
void renderPieces();
const GamePuzzle& state();
}  // namespace W_GAME_PUZZLE

}  // namespace wall
