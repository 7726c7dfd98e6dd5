// What the field reports to the in-level interface while it resolves chains:
// scores (times the combo counter), gold, time and task steps, each at the
// cell where it happened, and the two task questions the tips ask. Every
// report goes to the panels at once; a test may also keep a copy of each
// report and answer the task questions itself.
//
// The field lies below the level and names nothing of it: whatever it tells
// the panels, asks of them or shares with the level goes through
// `fieldHooks()`, filled once at start-up, before any field runs, with the
// level's functions (level::connectField).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "field/played_level.h"
#include "field/report_kinds.h"
#include "shell/effect_pool.h"

namespace field {

// The award sources as the field reports them.
constexpr int kFieldScoreSource = kFromField;
enum FieldAwardSource : int {
    GoldFromTile = kFromTile,
    GoldFromCoin = kFromCoin,
    GoldFromCoinBunch = kFromBunch,
    GoldFromFeather = kFromPhoenix,
    GoldFromGem = kFromField,
    FromCellPrize = kFromMonolith,
    TimeFromElement = kTimeElement,
    TimeFromCellPrize = kTimeMonolith,
};

// The field's way up to the level. Not part of the game's state: the game's
// reset leaves it filled, as the start-up left it.
struct FieldHooks {
    // What the field tells the panels. Awards at a point of the screen, each
    // from an award source (`TimeSource` for time):
    void (*addScore)(int source, int amount, float x, float y) = nullptr;
    void (*addGold)(int source, int amount, float x, float y, int variant) = nullptr;
    void (*addTime)(int source, int amount, float x, float y) = nullptr;
    void (*showPrizeText)(int source, int amount, float x, float y) = nullptr;
    void (*addCombo)(int combo, float x, float y) = nullptr;
    // A step of a task of `kind` (`index`: a colour for a chip task).
    void (*addTaskProgress)(int kind, int amount, int index) = nullptr;
    // No monolith is left on the field, or none was there.
    void (*monolithsDone)() = nullptr;
    // The level's load put a medallion piece on the field.
    void (*medallionPiecePlaced)() = nullptr;
    // The medallion piece reached the bottom at (x, y).
    void (*medallionPieceCollected)(float x, float y) = nullptr;
    // A chain was committed: its length, the combo the player was shown (0
    // for none) and the bombs and line bonuses in it.
    void (*chainCommitted)(int length, int combo, int bombs) = nullptr;
    // The field lies settled in this frame.
    void (*fieldSettled)() = nullptr;
    // A puzzle field has no move left.
    void (*puzzleOutOfMoves)() = nullptr;
    // A chip of `colour` is knocked at (x, y): true when a hero slot that
    // collects the colour takes it, and the field then leaves it alone.
    bool (*offerChipToHeroes)(int colour, float x, float y) = nullptr;
    // The player picked the target of the hero power that waited for one.
    void (*heroTargetPicked)() = nullptr;

    // What the field asks of the panels.
    // The player has hidden the interface to look at the field: the field
    // holds its idle play and takes no input.
    bool (*interfaceHidden)() = nullptr;
    bool (*hasOpenTask)(int kind, int object) = nullptr;
    // What the first open task of `kind` still needs, 0 when none is open.
    int (*openTaskRemaining)(int kind, int object) = nullptr;
    // A puzzle level still has a task to reach and a turn to take.
    bool (*puzzleGoesOn)() = nullptr;
    // The node a medallion piece on the field shows.
    const std::string& (*medallionPieceNode)() = nullptr;

    // What the field shares with the level.
    PlayedLevel& (*playedLevel)() = nullptr;
    // The interface's effect pool, drawn above the field: the hero powers'
    // fireball, shots and explosions play in it.
    shell::EffectPool& (*interfaceEffects)() = nullptr;
};
FieldHooks& fieldHooks();

struct FieldReport {
    // "addScore", "addCombo", "addGold", "addTime", "addTask", "monolithsDone",
    // "showPrizeText"
    std::string call;
    int source = 0;  // award source, task kind
    int amount = 0;  // amount, combo, task index in `object`
    int object = 0;  // a task's index, a gold flight's variant
    float x = 0, y = 0;
};

struct FieldReportLog {
    bool keep = false;  // copy every report into `reports`
    std::vector<FieldReport> reports;
    // When set, they answer the task questions instead of the tasks panel.
    std::function<bool(int kind, int object)> hasOpenTask;
    std::function<int(int kind, int object)> taskRemaining;
};
FieldReportLog& fieldReportLog();

// `g_interface[key]` (0 when missing) times the combo counter, reported as a
// score at the cell centre. Returns the amount.
int scoreAtCell(const char* key, int column, int row);
// A score already multiplied, at the cell centre.
void reportScore(int amount, int column, int row);
// A score from another source than the chain, not multiplied.
void reportScoreFrom(int source, int amount, int column, int row);
void reportCombo(int combo, int column, int row);
// `variant` picks the look of the flight (a gem's number).
void reportGold(int source, int amount, int column, int row, int variant = 0);
// An amount shown over the cell as a prize, paid elsewhere.
void reportPrizeText(int source, int amount, int column, int row);
void reportTime(int source, int amount, int column, int row);
void reportTaskProgress(int kind, int amount, int index);
void reportMonolithsDone();
// Reports at a point of the screen rather than a cell (a chest's flight, for
// one); `source` is the timer panel's award source.
void reportScoreAt(int source, int amount, float x, float y);
void reportGoldAt(int source, int amount, float x, float y, int variant = 0);
void reportTimeAt(int source, int amount, float x, float y);
void reportPrizeTextAt(int source, int amount, float x, float y);
bool openTaskOfKind(int kind, int object);
int openTaskLeft(int kind, int object);

// `g_interface[key]` as an integer, 0 when missing.
int interfaceValue(const char* key);

}  // namespace field
