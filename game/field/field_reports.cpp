/*
 * Passes what happens on the field to the level's panels. The cell versions look up the cell's
 * position and hand over to the versions that take a point, which first offer a copy to the log
 * and then call the matching hook. Task questions go the other way and return an answer from the
 * log's functions or from the hooks.
 */
#include "field/field_reports.h"

#include "field/field_model.h"
#include "shell/game_config.h"
#include "shell/module_state.h"

namespace field {

namespace {

void keep(const char* call, int source, int amount, int object, float x, float y) {
    FieldReportLog& log = fieldReportLog();
    // Without this test the list would grow with every report of a normal game.
    if (!log.keep) return;
    FieldReport r;
    r.call = call;
    r.source = source;
    r.amount = amount;
    r.object = object;
    r.x = x;
    r.y = y;
    log.reports.push_back(r);
}

float cellX(int column, int row) { return static_cast<float>(gameField().cell(column, row).x); }
float cellY(int column, int row) { return static_cast<float>(gameField().cell(column, row).y); }

}  // namespace

// The hooks start as null pointers and the functions here call them unchecked, so they must be
// filled before the first report or question.
FieldHooks& fieldHooks() {
    static FieldHooks hooks;
    return hooks;
}

PlayedLevel& playedLevel() { return fieldHooks().playedLevel(); }

FieldReportLog& fieldReportLog() {
    static shell::ModuleState<FieldReportLog> log;
    return *log;
}

int interfaceValue(const char* key) {
    return shell::gameConfigLua().global("g_interface")[key].toInt();
}

// A key worth 50 at a combo counter of 3 reports and returns 150; at a counter of 0 it still
// reports, with an amount of 0.
int scoreAtCell(const char* key, int column, int row) {
    const int amount = interfaceValue(key) * gameField().comboCounter;
    reportScore(amount, column, row);
    return amount;
}

void reportScore(int amount, int column, int row) {
    reportScoreAt(kFieldScoreSource, amount, cellX(column, row), cellY(column, row));
}

void reportScoreAt(int source, int amount, float x, float y) {
    // The copy is made before the hook runs, so a report raised from inside the hook would stand
    // after this one in the log.
    keep("addScore", source, amount, 0, x, y);
    fieldHooks().addScore(source, amount, x, y);
}

void reportGoldAt(int source, int amount, float x, float y, int variant) {
    keep("addGold", source, amount, variant, x, y);
    fieldHooks().addGold(source, amount, x, y, variant);
}

void reportTimeAt(int source, int amount, float x, float y) {
    keep("addTime", source, amount, 0, x, y);
    fieldHooks().addTime(source, amount, x, y);
}

void reportPrizeTextAt(int source, int amount, float x, float y) {
    keep("showPrizeText", source, amount, 0, x, y);
    fieldHooks().showPrizeText(source, amount, x, y);
}

void reportScoreFrom(int source, int amount, int column, int row) {
    reportScoreAt(source, amount, cellX(column, row), cellY(column, row));
}

void reportPrizeText(int source, int amount, int column, int row) {
    reportPrizeTextAt(source, amount, cellX(column, row), cellY(column, row));
}

void reportCombo(int combo, int column, int row) {
    const float x = cellX(column, row), y = cellY(column, row);
    keep("addCombo", 0, combo, 0, x, y);
    fieldHooks().addCombo(combo, x, y);
}

void reportGold(int source, int amount, int column, int row, int variant) {
    reportGoldAt(source, amount, cellX(column, row), cellY(column, row), variant);
}

void reportTime(int source, int amount, int column, int row) {
    reportTimeAt(source, amount, cellX(column, row), cellY(column, row));
}

void reportTaskProgress(int kind, int amount, int index) {
    // In the copy the task kind takes the place of the source and the index that of the object; a
    // task step has no position.
    keep("addTask", kind, amount, index, 0, 0);
    fieldHooks().addTaskProgress(kind, amount, index);
}

void reportMonolithsDone() {
    keep("monolithsDone", 0, 0, 0, 0, 0);
    fieldHooks().monolithsDone();
}

bool openTaskOfKind(int kind, int object) {
    const FieldReportLog& log = fieldReportLog();
    // A function set in the log wins even when keep is off, and the hook is then not asked.
    if (log.hasOpenTask) return log.hasOpenTask(kind, object);
    return fieldHooks().hasOpenTask(kind, object);
}

int openTaskLeft(int kind, int object) {
    const FieldReportLog& log = fieldReportLog();
    if (log.taskRemaining) return log.taskRemaining(kind, object);
    return fieldHooks().openTaskRemaining(kind, object);
}

}  // namespace field
