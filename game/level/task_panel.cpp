/*
 * Keeps the level's task slots and turns reports from play into progress, statistics and finally
 * the win request. load() resets the shared panel, then fills slots from the checked config
 * entries or with the single medallion task. During play addTaskProgress() raises only the
 * counters; each slot compares its counter with its target in update(), so a task is reached on a
 * later update and not inside the report. A reached obligatory slot calls back into
 * checkObligatoryTasks(), which looks at all slots together. Loops over the slots test the used
 * flags first, because an unused slot holds only default values.
 */
#include "level/task_panel.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "z_log.h"
#include "z_lua.h"

namespace level {

namespace G_INT_TASK {

namespace {

shell::ModuleState<Panel> g_panel;

using zest::Lua::StackValue;

constexpr int kScoreAndGoldAllTarget = 100;

// When the whole table is missing or is no table, that value itself is returned, so callers must
// test the result with isTable() or isNil() before indexing it.
StackValue levelTasks(const std::string& levelName) {
    StackValue all = shell::gameConfigLua().global("levels_task");
    if (!all.isTable()) return all;
    return all[levelName];
}

// What "all" means for a kind: how many of it the field placed when it
// loaded the level; 100 for score and gold; 0 for the rest.
int countOnField(int kind) {
    const field::FieldCounters& c = field::gameField().counters;
    switch (kind) {
        case TaskTile:
            return c.value[field::CountTiledCells];
        case TaskGem:
            return c.value[field::CountGems];
        case TaskMonolith:
            return c.value[field::CountMonoliths];
        case TaskChest:
            return c.value[field::CountChests];
        case TaskPhoenix:
            return c.value[field::CountFeathers];
        case TaskStone:
            return c.value[field::CountStones];
        case TaskBomb:
            return c.value[field::CountSpecials];
        case TaskCombo:
            return c.value[field::CountCombos];
        case TaskScore:
        case TaskGold:
            return kScoreAndGoldAllTarget;
        default:
            return 0;
    }
}

// Takes the lowest unused slot. With all four in use the task is dropped without a message;
// readTaskEntries() stops at four, so load() does not get that far.
void setUpSlot(int kind, int num, bool isAll, int param, bool optional, int prizeKind,
               int prizeAmount) {
    for (int i = 0; i < kTaskSlots; ++i) {
        if (panel().used[i]) continue;
        panel().slots[i].setup(i, optional, kind, num, isAll, param, prizeKind, prizeAmount);
        panel().used[i] = true;
        return;
    }
}

// Only chips and heroes use the param as a counter index. With a bad index counterOf() returns
// null and the slot's progress would never move.
bool validParam(int kind, int param) {
    if (kind == TaskChip) return param >= 0 && param < kChipCounters;
    if (kind == TaskHero) return param >= 0 && param < kHeroCounters;
    return true;
}

// The first open slot of the kind (and, for chips and heroes, the object).
const TaskSlot* firstOpen(int kind, int object) {
    // With two open slots of the same kind the lower one answers; the other is seen only after the
    // first is reached.
    for (int i = 0; i < kTaskSlots; ++i) {
        const TaskSlot& s = panel().slots[i];
        if (!panel().used[i] || s.kind != kind || s.finished || s.reached) continue;
        if ((kind == TaskChip || kind == TaskHero) && s.param != object) continue;
        return &s;
    }
    return nullptr;
}

void reachAtOnce(int slot) {
    if (!panel().used[slot]) return;
    TaskSlot& s = panel().slots[slot];
    // Progress is set by hand because update() stops copying the counter once the slot is reached,
    // and the bar would otherwise stay short.
    s.progress = s.target;
    s.markReached();
}

void debugChords() {
    if (!shell::debugFlags().is_cheats) return;
    const std::string& mode = levelContext().levelModeName;
    if (mode != "normal" && mode != "puzzle") return;
    const shell::InputAction* digits[kTaskSlots] = {&shell::key1, &shell::key2, &shell::key3,
                                                    &shell::key4};
    // When several digit chords fire together, the highest digit wins and only that slot is
    // reached.
    int chosen = -1;
    for (int i = 0; i < kTaskSlots; ++i)
        if (shell::debugChord(*digits[i], shell::keyArrowRight)) chosen = i;
    if (chosen >= 0) reachAtOnce(chosen);
    if (shell::debugChord(shell::keyA, shell::keyArrowRight))
        for (int i = 0; i < kTaskSlots; ++i) reachAtOnce(i);
}

}  // namespace

// Reports the first problem found and stops. A missing entry counts as sound, since a level may
// have no tasks.
std::string brokenTaskEntries(const std::string& levelName) {
    StackValue list = levelTasks(levelName);
    if (list.isNil()) return std::string();
    if (!list.isTable())
        return (boost::format("level [%1%]: its [levels_task] entry is no list") % levelName).str();
    for (int i = 1; i <= list.length(); ++i) {
        StackValue e = list[i];
        if (!e.isTable() || !e["prize"].isTable())
            return (boost::format("level [%1%]: [levels_task] entry %2% or its prize is no table") %
                    levelName % i)
                .str();
    }
    return std::string();
}

std::vector<TaskEntry> readTaskEntries(const std::string& levelName) {
    std::vector<TaskEntry> out;
    StackValue list = levelTasks(levelName);
    if (!list.isTable()) return out;
    const int count = list.length();
    for (int i = 1; i <= count; ++i) {
        StackValue e = list[i];
        if (!e.isTable()) continue;  // the level start has already stopped on it
        TaskEntry t;
        t.type = e["type"].toInt();
        t.num = e["num"].toInt();
        t.param = e["param"].toInt();
        t.optional = e["optional"].toBool();
        StackValue prize = e["prize"];
        if (prize.isTable()) {
            t.prizeKind = prize[1].toInt();
            t.prizeAmount = prize[2].toInt();
        }
        // A slot nobody reports into could never be reached.
        if (t.type < 0 || t.type >= kTaskKinds || t.type == TaskReserved) {
            ZLOGF(zest::kLogError,
                  boost::format("level [%1%]: task %2% has kind %3%, which no slot shows; "
                                "the task is left out") %
                      levelName % i % t.type);
            continue;
        }
        if (!validParam(t.type, t.param)) {
            ZLOGF(zest::kLogError,
                  boost::format("level [%1%]: task %2% of kind %3% has param %4% outside its "
                                "counters; the task is left out") %
                      levelName % i % t.type % t.param);
            continue;
        }
        // Checked after the kind and param tests, so a rejected entry takes no slot: of five
        // entries with the second invalid, the other four are all kept and no warning about slots
        // appears.
        if (out.size() == static_cast<size_t>(kTaskSlots)) {
            ZLOGF(zest::kLogWarning,
                  boost::format("level [%1%]: task %2% finds no free slot; only four are shown") %
                      levelName % i);
            continue;
        }
        if (t.prizeKind < 0 || t.prizeKind >= kPrizeKinds)
            ZLOGF(zest::kLogWarning,
                  boost::format("level [%1%]: task %2% has prize kind %3%, which pays nothing") %
                      levelName % i % t.prizeKind);
        out.push_back(t);
    }
    return out;
}

Panel& panel() { return *g_panel; }

void load() {
    // Must come first: setUpSlot() searches for unused slots, and flags left from the previous
    // level would leave it no room.
    shell::assignFresh(panel());
    panel().loaded = true;
    // The medallion task has target 1 and follows the medallion panel instead of a counter; the
    // config entries are not read in this mode.
    if (levelContext().levelModeName == "med") {
        setUpSlot(TaskMedallion, 1, true, 0, false, PrizeScore, 0);
        return;
    }
    for (const TaskEntry& e : readTaskEntries(levelContext().levelName)) {
        int num = e.num;
        // A num of 0 means "all", so with 12 gems on the field the target becomes 12. The field
        // must have loaded the level before this. If the count is 0, the target is 0 and the slot
        // is reached on its first update.
        const bool isAll = num == 0;
        if (isAll) num = countOnField(e.type);
        setUpSlot(e.type, num, isAll, e.param, e.optional, e.prizeKind, e.prizeAmount);
    }
}

void input() {
    if (G_INT_VIEW::panel().interfaceHidden) return;
    debugChords();
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].input();
}

void update() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].update(panel().counters);
}

void render() {
    if (!panel().loaded) return;
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].render();
    // Popups get a second pass so that a later slot's panel cannot cover an earlier slot's popup.
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].popup.render();
}

void show() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].show();
}

void hide() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].hide();
}

void addTaskProgress(int kind, int amount, int index) {
    int* counter = counterOf(panel().counters, kind, index);
    // An unknown kind or an index outside the counters leaves the statistics untouched too.
    if (!counter) return;
    *counter += amount;
    switch (kind) {
        case TaskMonolith:
        case TaskReserved:
            LevelStats::addMonoliths(amount);
            break;
        case TaskChest:
            LevelStats::addChests(amount);
            break;
        case TaskCoin:
            LevelStats::addCoins(amount);
            break;
        case TaskChip:
            LevelStats::addChips(amount);
            break;
        case TaskHero:
            LevelStats::countHeroUse();
            // Hero index 0 counts twice, once as a hero use and once as a Zeus use.
            if (index == 0) LevelStats::countZeusUse();
            break;
        default:
            break;
    }
}

bool hasOpenTaskOfKind(int kind, int object) {
    if (kind == TaskMedallion) return G_MED::panel().hasMedallion;
    return firstOpen(kind, object) != nullptr;
}

int openTaskRemaining(int kind, int object) {
    if (kind == TaskMedallion) return G_MED::panel().hasMedallion ? 1 : 0;
    const TaskSlot* s = firstOpen(kind, object);
    // Progress is the value from the slot's last update, so reports made since then are not yet
    // subtracted: target 10 with progress 7 gives 3.
    return s ? s->target - s->progress : 0;
}

// The slots pick this up on their next update and cut it back to their own target, so the bar
// shows a plain full count. It works for targets up to 1000.
void completeMonolithProgress() { panel().counters.monolith = 1000; }

void creditPeoplePrizesOnSkip() {
    int& men = levelContext().levelMen;
    // What the timer panel already credited is taken off first, because the loop adds each people
    // prize whether its task was reached or not. With 12 men, 5 of them credited, and prizes of 3
    // and 5, the result is 12 - 5 + 8 = 15.
    men -= G_INT_TIMER::panel().peopleCredited;
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i] && panel().slots[i].prizeKind == PrizePeople)
            men += panel().slots[i].prizeAmount;
}

void resetTaskPopups() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i]) panel().slots[i].popup.reset();
}

bool areAllTasksReached() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i] && !panel().slots[i].reached) return false;
    return true;
}

bool isTaskCompleting() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i] && panel().slots[i].reached && !panel().slots[i].finished) return true;
    return false;
}

// Looks at reached, not finished, so the win can be requested while a slot is still playing its
// completion; isTaskCompleting() tells a caller about that.
void checkObligatoryTasks() {
    for (int i = 0; i < kTaskSlots; ++i)
        if (panel().used[i] && !panel().slots[i].optional && !panel().slots[i].reached) return;
    G_INTERFACE::state().winRequested = true;
    if (levelContext().levelModeName == "puzzle") levelContext().levelRunning = false;
}

bool settleCountedTasks() {
    const G_INT_TIMER::Panel& timer = G_INT_TIMER::panel();
    bool settled = false;
    for (int i = 0; i < kTaskSlots; ++i) {
        TaskSlot& s = panel().slots[i];
        if (!panel().used[i] || s.reached || s.finished) continue;
        if (s.kind != TaskScore && s.kind != TaskGold) continue;
        const bool score = s.kind == TaskScore;
        // The counted part is widened before the addition so the sum is made in 64 bits. A score
        // counter of 420 with 90 left to count gives 510, which reaches a target of 500.
        const long long whole =
            static_cast<long long>(score ? panel().counters.score : panel().counters.gold) +
            (score ? timer.levelScore : timer.levelGold);
        if (whole < s.target) continue;
        s.progress = s.target;
        s.markReached();
        settled = true;
    }
    return settled;
}

}  // namespace G_INT_TASK

}  // namespace level
