// The game field's records: one global board of 16 x 11 hexagonal cells with
// the element standing on each, and every fixed-capacity list the level set-up,
// the chain input and the chain resolution share, with the scene nodes and
// effects each record holds. The parts that use it read and write the fields
// directly. Every member's default is its value at a level start: the level
// start makes the whole record afresh and the loader fills in the level.
#pragma once

#include "shell/effect_pool.h"
#include "shell/scene_layers.h"
#include "z_fx.h"
#include "z_node.h"

namespace field {

using zest::Fx;
using zest::NodePtr;

// ---- grid ----------------------------------------------------------------------

constexpr int kColumns = 16;
constexpr int kRows = 11;
constexpr int kCellCount = kColumns * kRows;  // 176
constexpr int kHitSlots = 100;                // scheduled hits per element
constexpr int kColourSlots = 7;               // chip colours a level can play with
constexpr int kTileBreakLayers = 10;
constexpr int kHintChains = 58;
constexpr int kHintChainCells = 85;
constexpr int kDelayedCellEvents = 100;
constexpr int kPendingFlights = 30;
constexpr int kCoinFlights = 50;
constexpr int kFollowEffects = 50;
constexpr int kChestFlights = 5;
constexpr int kKeyFlights = 3;
constexpr int kNeighbourRules = 9;
constexpr int kSpawnSlots = 23;
constexpr int kSpawnSegments = 10;

// Cell spacing: columns 54 px apart, rows 62 px, odd columns 31 px lower.
constexpr int kCellStepX = 54;
constexpr int kCellStepY = 62;
constexpr int kOddColumnDrop = 31;

// The six neighbour directions, in the order of every neighbour list.
enum HexDirection : int {
    HexU = 0,
    HexUR = 1,
    HexDR = 2,
    HexD = 3,
    HexDL = 4,
    HexUL = 5,
};
constexpr int kHexDirections = 6;

struct CellPos {
    int column = -1;
    int row = -1;
};

struct PixelPos {
    int x = 0;
    int y = 0;
};

inline int cellIndex(int column, int row) { return column * kRows + row; }
inline bool insideGrid(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// Every cell of the grid, row by row from the top, each row from the left:
// visit(column, row). Where a scan draws random numbers or starts chains,
// its order is part of what it does, so each scan keeps the order it has.
template <class Visit>
void forEachCellByRows(Visit&& visit) {
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) visit(column, row);
}

// Every cell in the order of its records, column by column from the left,
// each column from the top: visit(cellIndex(column, row)).
template <class Visit>
void forEachCellByIndex(Visit&& visit) {
    for (int index = 0; index < kCellCount; ++index) visit(index);
}

// The same order as forEachCellByIndex, for a scan that wants the cell's
// place: visit(column, row).
template <class Visit>
void forEachCellByColumns(Visit&& visit) {
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) visit(column, row);
}

// Screen centre of a cell for a field whose cell (0, 0) sits at the origin.
PixelPos cellCentre(int originX, int originY, int column, int row);

// ---- element kinds -------------------------------------------------------------

// Value of FieldElement::kind; kinds not listed carry no node of their own.
enum ElementKind : int {
    KindNone = -1,
    KindChip0 = 0,  // chips are kinds 0..6, one per colour slot
    KindChip6 = 6,
    KindGem = 7,
    KindStone = 8,
    KindMedallionPiece = 9,
    KindEmerald0 = 10,
    KindEmerald2 = 12,
    KindTimeBonus = 15,
    KindPointsBonus = 16,
    KindLightningU = 20,
    KindLightningUR = 21,
    KindLightningDR = 22,
    KindLightningD = 23,
    KindLightningDL = 24,
    KindLightningUL = 25,
    KindLineUrDl = 26,
    KindLineUD = 27,
    KindLineDrUl = 28,
    KindLineCross = 29,
    KindLineAll = 30,
    KindBomb = 31,
    KindMegaBomb = 32,
    KindCoin = 35,
    KindCoinBunch = 36,
    KindChest = 40,
    KindCombo = 41,
    KindKey = 43,
    KindDoor = 44,
    KindTrigger = 46,
};

inline bool isChipKind(int kind) { return kind >= KindChip0 && kind <= KindChip6; }

// ---- counters ------------------------------------------------------------------

// Targets of the tasks whose own count is 0, counted by the level loader.
enum FieldCounter : int {
    CountTiledCells = 0,
    CountGems = 1,
    CountMonoliths = 2,
    CountChests = 3,
    CountFeathers = 4,
    CountStones = 5,
    CountSpecials = 6,
    CountCombos = 7,
};

struct FieldCounters {
    int value[8] = {};
};

// ---- cells and elements --------------------------------------------------------

struct FieldCell {
    bool present = false;
    int x = 0;
    int y = 0;
    int tileLayers = -1;  // 0 plain, -1 no cell
    bool inChain = false;
    bool struck = false;
    bool occupied = false;
    bool vacated = true;
    bool hintMark = false;
    bool hintShown = false;
    int monolithGrade = -1;  // 0..2, -1 none
    int monolithGem = 0;
    bool megaMonolith = false;
    int scheduledGradeHits = 0;
    int scheduledLockHits = 0;
    int lockHits = 0;  // 0 no lock
    bool hitSources[kHitSlots] = {};
    bool chainFree = true;
    bool flashMark = false;
    bool waveVisited = false;
    bool shown = false;           // the cell has played its appearance
    bool failedWaveDone = false;  // the cell has played the closing wave
    int appearDelay = 0;
    int waveStep = -1;
    bool stepFlag = true;
    bool comboHit = false;
    bool scatter = false;
    int scatterDirection = 0;  // HexDirection
    NodePtr tileNode;
    NodePtr chainNode;  // drawn while the cell is in the chain
    NodePtr monolithNode;
    NodePtr lockNode;
};

struct FieldElement {
    // No hit scheduled and no trigger target: the arrays' level-start values.
    FieldElement();

    int x = 0;
    int y = 0;
    int targetX = 0;
    int targetY = 0;
    int kind = KindNone;
    int skin = -1;            // chips only
    int hitTimes[kHitSlots];  // -1 for a free slot
    int stoneVariant = -1;
    int prizeChance[2] = {};
    int prizeScore[3] = {};
    int prizeGold[3] = {};
    int prizeSpec[3] = {};
    int prizeTime[3] = {};
    int prizeCoin[3] = {};
    int pairNumber = 0;
    int triggerEffect = 0;
    int triggerProduct = 0;
    int triggerColour = 0;
    int triggerCellCount = 0;
    int triggerCellColumn[kCellCount];  // -1 past the trigger's targets
    int triggerCellRow[kCellCount];
    bool hitDone[kHitSlots] = {};
    bool specialFired = false;
    bool moving = false;
    bool hasElement = false;
    bool blackShell = false;
    bool heroTarget = false;
    bool feather = false;
    int gemNumber = 0;
    int heroShot[3] = {};
    bool triggerRevealed = false;  // a trigger's action waits on this cell
    int triggerState[2] = {};      // that action's clock and delay, ms
    int heroValue = 0;
    int heroAim[2] = {-1, -1};
    bool heraclesMark = false;  // marked by the prometheus or heracles aim
    // Zeus's swaps: the pair number, chosen for a swap, and the key of the
    // element's swap flight in the upper effect pool.
    int swapPair = 0;
    bool swapMark = false;
    int swapEffectId = -1;
    int monolithContent = 0;
    Fx effect;
    NodePtr node;
    NodePtr secondNode;  // the feather
    NodePtr markNode;    // the Heracles mark
    NodePtr arrowNode;   // the chain arrow
    bool borderPresent[kHexDirections] = {};
    NodePtr borderNodes[kHexDirections];
    Fx effect2;
    // Variant 1..3 of each border piece, drawn when the piece is made.
    int borderVariants[kHexDirections] = {};
    NodePtr borderDetailNodes[kHexDirections];  // children of borderNodes

    // Input, group and blink marks of the chain input, the bonus collapse and
    // the idle blink wave.
    bool arrowShown = false;
    bool hovered = false;
    int hoverBlinkKey = -1;
    bool groupMark = false;
    bool blinkFlag = false;
    int blinkElapsed = 0;
    int blinkDelay = 0;
    // Set by a hero power on an empty slot so its feather is still drawn.
    bool heroDisplay = false;
    // The chain resolution: the element bounces once when its fall ends.
    bool bouncePending = false;
};

// ---- lists -----------------------------------------------------------------------

struct ChainLink {
    bool used = false;
    bool second = false;
    int column = 0;
    int row = 0;
};

struct MedallionSlot {
    bool used = false;
    bool second = false;
    NodePtr node;
    int state = 0;  // 45 while falling
    int kind = 0;
    int targetColumn = 0;
    int targetRow = 0;
    int values[2] = {};
    Fx effect;
};

struct HintEntry {
    bool used = false;
    int column = 0;
    int row = 0;
    bool expanded = false;
    Fx effect;

    // Frees the entry for the next search. It keeps naming its cell, so a
    // hint on show whose group a recount frees can still be withdrawn.
    void release() {
        used = false;
        expanded = false;
    }
};

struct HintChain {
    HintEntry cells[kHintChainCells];
};

// Index cell x 10 + layer.
struct TileBreakSlot {
    bool active = false;
    Fx effect;
    NodePtr node;
    int counters[2] = {};
};

struct DelayedCellEvent {
    int column = 0;
    int row = 0;
    int kind = 0;
    bool pending = false;
    Fx effect;
};

struct RefillEntry {
    bool used = false;
    int column = 0;
    int row = 0;
};

struct PendingFlight {
    bool used = false;
    int effectKey = 0;
};

struct CoinFlight {
    bool used = false;
    int effectKey = 0;
    int column = 0;
    int row = 0;
};

struct FollowEffect {
    bool used = false;
    int effectKey = 0;
    int column = 0;
    int row = 0;
};

struct ChestFlight {
    bool used = false;
    int effectKey = 0;
    int prizeKind = 0;
    int low = 0;
    int high = 0;
};

struct KeyFlight {
    bool used = false;
    int effectKey = 0;
    int pairNumber = 0;
};

// ---- spawn schedules -------------------------------------------------------------

// One slot: a cyclic list of segments, each giving the slot's kind a weight for
// a random number of refill passes, and a cap on the kind's count on the field.
struct SpawnSchedule {
    int segmentCount = 0;  // 1..kSpawnSegments once read
    int cap = 0;
    int low[kSpawnSegments] = {};
    int high[kSpawnSegments] = {};
    int weight[kSpawnSegments] = {};
    int tries[kSpawnSegments] = {};
    int segmentLength = 0;
    int segmentElapsed = 0;
    int segment = 0;
};

// ---- neighbours and chip skins --------------------------------------------------

// One row per neighbour rule, six cells each in HexDirection order; (-1, -1)
// is no neighbour. A rule's row keeps its last result until that rule runs
// again.
struct NeighbourTable {
    CellPos rows[kNeighbourRules][kHexDirections];
};

// The level's colours: how many are in play and the skin each colour slot wears.
struct ChipSkins {
    int count = 0;  // 0..kColourSlots
    int skin[kColourSlots] = {};
};

// ---- busy flags ------------------------------------------------------------------

// Raised and cleared by the chain resolution, the coin rain, the door openings,
// the triggers and the field's appearance; while one of them holds, the mouse
// leaves the field alone.
struct FieldBusyFlags {
    bool coinsLanding = false;
    bool keyWaitingForDoor = false;
    bool doorWaitingForRefill = false;
    bool triggerActionPending = false;
    bool fieldShown = false;  // raised when the field has appeared, cleared when it hides
    bool specialHitsPending = false;
    bool delayedEventsPending = false;
};

// ---- the field -------------------------------------------------------------------

// Where the resolution of a committed chain stands. The phases follow one
// another in this order, each frame's step moving on when its work is done.
enum class ResolutionPhase {
    KnockingOff,  // the chain's hits fire on the hit clock
    RefillDue,    // every hit fired: the field refills next
    CleanUpDue,   // refilled, or the chain let go: the marks are cleared next
    Idle,         // nothing resolves; the player may draw a chain
};

// Whether the field has run out of moves, and how far the answer has come.
enum class NoMovesState {
    None,       // a move is left, or no answer is pending
    Noticed,    // the recount found no move: the first pause runs
    Announced,  // "no moves" is shown: the second pause runs, then the
                // chips reshuffle or a puzzle ends
};

// The stage of a running hero power. A power that picks its own targets
// starts striking; an aimed one waits for the player's aim first.
enum class HeroStage {
    Aiming,    // the player picks the cells
    Striking,  // the shots fly and strike their targets
    Ending,    // no target left: the end delay runs, then the field refills
};

// What the field holds for one level. The level start assigns a fresh
// record, so nothing of a level played before reaches the next; the one
// value the field keeps across levels is the stone tip's clock (the idle
// step's own record).
struct GameField {
    FieldCounters counters;
    // The effect pools, each drawn in its own scene layer.
    shell::EffectPool generalEffects{shell::LayerFieldEffects};
    shell::EffectPool flightEffects{shell::LayerFlights};
    shell::EffectPool triggerEffects{shell::LayerTriggerEffects};
    shell::EffectPool borderEffects{shell::LayerFieldBorder};
    shell::EffectPool heroFireEffects{shell::LayerHeroFire};
    shell::EffectPool fieldWaveEffects{shell::LayerFieldWaves};
    shell::EffectPool medallionDropEffects{shell::LayerMedallionDrops};
    shell::EffectPool blinkEffects{shell::LayerBlinks};

    int chainColour = -1;
    int chainLength = 0;
    int shownHint = 0;
    int originX = 0;
    int originY = 0;
    int hitClock = 0;
    ResolutionPhase resolutionPhase = ResolutionPhase::Idle;
    int tipTileWavePause = 0;
    int tipTileWaveElapsed = 0;
    int chipFlashElapsed = 0;
    int chipFlashPeriod = 0;
    SpawnSchedule spawnSchedules[kSpawnSlots];
    int spawnCount = 0;
    int comboCounter = 0;
    int lastComboColour = -1;
    bool heroPowerActive = false;
    int heroCode = 0;  // shell::heroCodeOf(the hero's index)
    NoMovesState noMovesState = NoMovesState::None;
    int monolithTotal = 0;
    bool keepEmpty[kCellCount] = {};

    FieldCell cells[kCellCount];
    FieldElement elements[kCellCount];
    ChainLink chain[kCellCount];
    MedallionSlot medallionSlots[kCellCount];
    HintChain hintChains[kHintChains];
    TileBreakSlot tileBreakSlots[kTileBreakLayers * kCellCount];
    DelayedCellEvent delayedCellEvents[kDelayedCellEvents];
    RefillEntry refillList[kCellCount];
    PendingFlight pendingFlights[kPendingFlights];
    CoinFlight coinFlights[kCoinFlights];
    FollowEffect followEffects[kFollowEffects];
    ChestFlight chestFlights[kChestFlights];
    KeyFlight keyFlights[kKeyFlights];

    NeighbourTable neighbours;
    ChipSkins chipSkins;
    NodePtr selectionMarkers[2];  // "videlenniy" and "videlenniy_2"

    // Chain input and hint state shared with the hint search.
    bool chainStarted = false;
    int markedCount = 0;
    int idleTime = 0;      // ms since the last chain, press on the hint or search
    int hintIdleTime = 0;  // the level's `levels_hints_time`, ms
    int hintCount = 0;
    bool hintShown = false;
    bool comboSearchFlag = false;
    CellPos chainEnd;
    int chainKind = 0;          // 0..6 a colour slot; 10 or more, no colour fixed yet
    bool chainChanged = false;  // the chain changed in this held frame
    bool shakeShown = false;

    // What the resolution is busy with; the chain input only reads these.
    FieldBusyFlags busy;

    // The flags, counters and timers the resolution cycle keeps between
    // frames; only those the level start and the hint search touch so far.
    bool specialFiredThisResolution = false;
    bool fieldIdle = true;
    bool appearanceRunning = false;
    bool levelFailedRunning = false;
    bool levelFailedWave[2] = {};  // [0]: the closing wave is asked for, not yet built
    bool freshField = true;        // laid out for the level and not yet played
    bool bonusCollapse = false;
    int noMovesTimer = 0;
    int idleBlinkDelay = 0;  // ms until the next idle blink wave
    bool blinkStopped = false;
    bool tileBreakPending = false;
    int currentTileBreakLayer = 0;
    int lastScheduledHit = 0;

    // The chain resolution between frames (the field step and the knock-off).
    bool chainScorePending = true;  // the committed chain is still to be scored
    int chainCoinsDone = 0;         // the chain length once its coins were placed
    bool afterRefillPending = true;
    bool snapNodesPending = false;
    bool monolithUpdatePending = false;
    bool monolithCheckPending = false;
    bool bottomCheckPending = true;
    bool blackChipCheckPending = false;
    bool pendingCoinDrop = false;
    int pendingCoinCount = 0;
    bool prizeCoinDrop = false;
    int prizeCoinCount = 0;
    int monolithSoundCount = 0;
    bool chestOpening = false;
    bool comboKnocked = false;
    int comboDelay = 0;
    int comboDelayClock = 0;
    bool knockOnReshuffle = true;
    bool fallSoundLock = false;
    int fallSoundClock = 0;
    bool blinkWaveArmed = true;
    int blinkWaveClock = 0;
    bool fieldLost = false;
    int waveClock = 0;
    int waveSeedCount = 0;  // seed cells read for the last wave built
    // The trigger fired last: its action runs every pending target, and the
    // element a replace puts down.
    int runningTriggerAction = 0;
    int triggerReplacement = 0;
    int monolithTipClock = 0;
    int chestTipClock = 0;

    // Hero power state that the target arming reads (set by the power).
    int heroShotDelayLow = 0;
    int heroShotDelayHigh = 0;
    int heroShotValue = 0;
    bool heroTargetWanted = false;
    bool heraclesPreviewShown = false;
    int heroFired = 0;  // 0 while the aim is open
    int heroPowerLevel = 1;
    bool heroLowerHalf = false;  // the fire preview was made in the lower half
    int fireballKey = -1;
    float fireballTargetX = 0;
    float fireballTargetY = 0;
    bool fireballArrived = false;  // its explosion has been played
    // The running power: targets, shots, pairs or coins; stage and its clock;
    // the wait after the last hit; prometheus's aim pause; aphrodite's wait
    // before the coins fall; zeus's swap flight rates.
    int heroTargetCount = 0;
    int heroStepMs = 0;  // the frame time of the power's running step
    HeroStage heroStage = HeroStage::Aiming;
    int heroStageClock = 0;
    int heroEndDelay = 0;
    int heroAimPause = 0;
    int coinRainDelay = 0;
    float swapRateDistance = 0;
    float swapRateMin = 0;
    float swapRateMax = 0;
    // Scratch list of candidate cells in scan order, and how many it holds.
    CellPos candidateCells[kCellCount];
    int candidateCount = 0;
    // Key of the shot flying to each cell in the interface's effect pool.
    int heroShotEffectIds[kCellCount] = {};

    // The field's own small pool (100 slots).
    shell::SmallEffectPool smallEffects;

    // The records of the cell at (column, row) and of the element on it.
    FieldCell& cell(int column, int row) { return cells[cellIndex(column, row)]; }
    const FieldCell& cell(int column, int row) const { return cells[cellIndex(column, row)]; }
    FieldElement& element(int column, int row) { return elements[cellIndex(column, row)]; }
    const FieldElement& element(int column, int row) const {
        return elements[cellIndex(column, row)];
    }
};

// The one field of the program, built before main and never on the stack.
GameField& gameField();

// Assigns a fresh field: the level start's first step.
void resetGameField();

}  // namespace field
