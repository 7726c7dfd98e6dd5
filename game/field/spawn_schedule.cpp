/*
 * Turns a level's Lua row into the field's spawn schedules, one record per slot. Each slot is read
 * from its table or given a fixed one-segment schedule: the default for a colour in play, off for
 * the rest. Both ways end in startSchedule, which draws the first segment's length from the values
 * just stored.
 */
#include "field/spawn_schedule.h"

#include <algorithm>

#include "field/chip_skins.h"
#include "z_random.h"

namespace field {

namespace {

const char* const kChipKeys[kColourSlots] = {"el_0", "el_1", "el_2", "el_3",
                                             "el_4", "el_5", "el_6"};
// In slot order from SlotLineUrDl: the position of a key picks the slot it fills.
const char* const kLineKeys[5] = {"bon_u_r_d_l", "bon_u_d", "bon_d_r_u_l", "bon_krest", "bon_vse"};
// Slots 13..19 in order.
const char* const kSpecialKeys[7] = {"moneta", "moneta_svyazka", "bomba", "mega_bomba",
                                     "kamen",  "sunduk",         "kombo"};

SpawnSchedule& slotAt(int slot) { return gameField().spawnSchedules[slot]; }

// Needs low[0] and high[0] filled in first, as the first length is drawn from them.
void startSchedule(SpawnSchedule& s) {
    s.segmentLength = zest::randomInRange(s.low[0], s.high[0]);
    s.segmentElapsed = 0;
    s.segment = 0;
}

void setFixed(int slot, int cap, int low, int high, int weight) {
    SpawnSchedule& s = slotAt(slot);
    s.segmentCount = 1;
    s.cap = cap;
    s.low[0] = low;
    s.high[0] = high;
    s.weight[0] = weight;
    startSchedule(s);
}

// A table reads as a schedule; anything else (missing, a number, a string)
// leaves the slot off.
void readOrOff(int slot, const zest::Lua::StackValue& levelRow, const char* key,
               int valuesPerSegment) {
    zest::Lua::StackValue t = levelRow[key];
    if (t.isTable())
        readScheduleSlot(slot, t, valuesPerSegment);
    else
        setOffSchedule(slot);
}

}  // namespace

// The upper bound is left out of the draw, so 5 and 6 give a length of exactly 5.
void setDefaultSchedule(int slot) { setFixed(slot, 100, 5, 6, 100); }

void setOffSchedule(int slot) { setFixed(slot, 0, 0, 1, 0); }

void readScheduleSlot(int slot, const zest::Lua::StackValue& table, int valuesPerSegment) {
    SpawnSchedule& s = slotAt(slot);
    // The record holds ten segments, and a schedule needs one to start from.
    s.segmentCount = std::min(std::max(table[1].toInt(), 1), kSpawnSegments);
    s.cap = table[2].toInt();
    for (int seg = 0; seg < s.segmentCount; ++seg) {
        // Lua indices start at 1, and 1 and 2 hold the count and the cap. With four values a
        // segment, segment 1 starts at 3 + 4 = 7: low 7, high 8, weight 9, tries 10.
        const int base = 3 + valuesPerSegment * seg;
        s.low[seg] = table[base].toInt();
        s.high[seg] = table[base + 1].toInt();
        s.weight[seg] = table[base + 2].toInt();
        // With three values the slot's tries stay as they were.
        if (valuesPerSegment >= 4) s.tries[seg] = table[base + 3].toInt();
    }
    startSchedule(s);
}

void readLineBonusSchedules(const zest::Lua::StackValue& levelRow, int first) {
    zest::Lua::StackValue global = levelRow["bon_global"];
    for (int i = 0; i < 5; ++i) {
        // The five slots share the table but not the draw: each one starts with its own random
        // length.
        if (global.isTable())
            readScheduleSlot(first + i, global, 3);
        else
            readOrOff(first + i, levelRow, kLineKeys[i], 3);
    }
}

void readSpawnSchedules(const zest::Lua::StackValue& levelRow, int colourCount) {
    const int n = clampChipCount(colourCount);
    for (int k = 0; k < kColourSlots; ++k) {
        // With five colours, slots 5 and 6 are switched off even if the row has tables for them.
        if (k >= n) {
            setOffSchedule(SlotChip0 + k);
            continue;
        }
        zest::Lua::StackValue t = levelRow[kChipKeys[k]];
        if (t.isTable())
            readScheduleSlot(SlotChip0 + k, t, 3);
        else
            setDefaultSchedule(SlotChip0 + k);
    }
    readOrOff(SlotTimeBonus, levelRow, "bon_time", 3);
    readLineBonusSchedules(levelRow, SlotLineUrDl);
    for (int i = 0; i < 7; ++i) readOrOff(SlotCoin + i, levelRow, kSpecialKeys[i], 3);
    readOrOff(SlotBlackChip, levelRow, "cernaya_fishka", 4);
    readOrOff(SlotFeather, levelRow, "pero", 4);
}

}  // namespace field
