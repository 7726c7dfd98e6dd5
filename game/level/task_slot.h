// One slot of the tasks panel: a task of the level (break every tile,
// collect five gems, fire a hero twice ...), its progress bar, its prize, the
// hover popup that explains it, and the completion sequence that pays the
// prize once the target is reached.
#pragma once

#include <array>
#include <string>

#include "field/report_kinds.h"
#include "shell/hover_popups.h"
#include "shell/key_bindings.h"
#include "shell/timers.h"
#include "z_node.h"

namespace level {

// What a task asks for: the field's report words.
using field::TaskKind, field::kTaskKinds, field::TaskMedallion, field::TaskTile, field::TaskGem,
    field::TaskMonolith, field::TaskReserved, field::TaskChest, field::TaskPhoenix, field::TaskCoin,
    field::TaskChip, field::TaskStone, field::TaskHero, field::TaskBomb, field::TaskCombo,
    field::TaskScore, field::TaskGold;

// What completing a task pays.
enum PrizeKind : int {
    PrizeScore = 0,
    PrizeGold = 1,
    PrizePhoenix = 2,
    PrizeTime = 3,   // the amount in milliseconds
    PrizeCoins = 4,  // dropped on the field once it has settled
    PrizePeople = 5,
};
constexpr int kPrizeKinds = 6;

constexpr int kTaskSlots = 4;
constexpr int kChipCounters = 16;  // by chip colour (skin)
constexpr int kHeroCounters = 8;   // by hero index

// What the field and the heroes have reported in this level.
struct TaskCounters {
    int tile = 0;
    int gem = 0;
    int monolith = 0;
    int chest = 0;
    int phoenix = 0;
    int coin = 0;
    int stone = 0;
    int bomb = 0;
    int combo = 0;
    int score = 0;
    int gold = 0;
    std::array<int, kChipCounters> chip{};
    std::array<int, kHeroCounters> hero{};
};

// The counter a task of `kind` reads (`index` picks the colour or the hero);
// none for the medallion, the reserved kind, a kind outside the table and an
// index outside its counters.
int* counterOf(TaskCounters& counters, int kind, int index);

// The steps of the completion sequence.
enum TaskCompletionStep : int {
    StepFlash = 0,     // waiting to flash
    StepPay = 1,       // waiting to pay
    StepCoinWait = 2,  // the coin prize waits for the field to settle
    StepFinish = 3,    // waiting to finish
};

constexpr int kTaskFlashMs = 1000;
constexpr int kTaskPayMs = 2000;
constexpr int kTaskEffectNodeMs = 1500;
constexpr int kTaskFinishMs = 2000;
constexpr int kTaskMedFinishMs = 500;
constexpr int kTaskCoinEffectMs = 10;

struct TaskSlot {
    bool finished = false;
    bool reached = false;
    shell::CountdownTimer phaseTimer;
    shell::CountdownTimer effectTimer;  // brings the completion effect node
    int step = StepFlash;
    bool optional = false;
    int slotIndex = 0;
    int kind = 0;
    int num = 0;
    int param = 0;
    int prizeKind = 0;
    int prizeAmount = 0;
    bool isAll = false;
    int target = 0;
    int progress = 0;
    shell::CoverNode popup;
    float hidePos[2] = {0, 0}, showPos[2] = {0, 0}, openPos[2] = {0, 0};
    float prizeOffset[2] = {0, 0};
    float effectOffset[2] = {0, 0};
    bool isSetUp = false;
    bool covered = false;
    bool isOpen = false;
    shell::InputAction clickAction;
    std::string closedArea;
    std::string openArea;
    float barRect[4] = {0, 0, 0, 0};  // x1, y1, x2, y2 of the full bar picture
    bool pressedWhileCovered = false;
    zest::NodePtr panelNode, coverNode, iconNode, descNode, prizeIconNode, prizeTextNode, barNode,
        completedBackNode, completedIconNode, medCoverNode, effectHolderNode, completeEffectNode;

    // Builds the slot's nodes, texts and popup for a task; a people prize
    // outside basic levels is set up as a score prize of 1000.
    void setup(int slotIndex, bool optional, int kind, int num, bool isAll, int param,
               int prizeKind, int prizeAmount);
    // Progress from the counters while open; the completion sequence once
    // reached.
    void update(TaskCounters& counters);
    void markReached();
    void render();
    void input();
    void show();
    void hide();
    void open();
    void close();
    // Where the prize flies from: the panel's position plus `prizeOffset`.
    void prizePosition(float& x, float& y) const;
};

// The description key of a task: the "all" form when the task counts the
// whole field and the kind has one, the hero's word form by `num`; "" when
// the kind has no description (or no word form fits).
std::string taskDescriptionKey(int kind, int num, int param, bool isAll);
// The prize's text key and the number it is formatted with; "" for a prize
// kind outside the table.
std::string prizeTextKey(int prizeKind, int amount, int& shownNumber);
// `texts.g_int_task_desc[key]` of the engine's script state; "" when missing.
std::string taskText(const std::string& key);
// The same for a text counting `count` things: its word form for the count
// when the table has one ("Open 1 chest", "Open 3 chests").
std::string countedTaskText(const std::string& key, int count);
// `text` with "%1%" replaced by `n`; a text that is no valid format comes
// back as it is.
std::string formatTaskText(const std::string& text, int n);

}  // namespace level
