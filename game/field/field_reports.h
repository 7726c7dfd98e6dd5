// What the field reports to the in-level interface while it resolves chains:
// scores (times the combo counter), gold, time and task steps, each at the
// cell where it happened, and the two task questions the tips ask. Every
// report goes to the panels at once; a test may also keep a copy of each
// report and answer the task questions itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/timer_panel.h"

namespace field {

// The award sources the field reports with, as the timer panel names them.
namespace award = level::G_INT_TIMER;
constexpr int kFieldScoreSource = award::kFromField;
enum FieldAwardSource : int {
    GoldFromTile = award::kFromTile,
    GoldFromCoin = award::kFromCoin,
    GoldFromCoinBunch = award::kFromBunch,
    GoldFromFeather = award::kFromPhoenix,
    GoldFromGem = award::kFromField,
    FromCellPrize = award::kFromMonolith,
    TimeFromElement = award::kTimeElement,
    TimeFromCellPrize = award::kTimeMonolith,
};

// Task kinds the field reports.
enum FieldTaskKind : int {
    TaskTile = 1,
    TaskGem = 2,
    TaskMonolith = 3,
    TaskChest = 5,
    TaskPhoenix = 6,
    TaskCoin = 7,
    TaskChipColour = 8,
    TaskStone = 9,
    TaskSpecial = 11,
    TaskCombo = 12,
};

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
