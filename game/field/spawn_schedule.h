// The level's spawn schedules: for every kind the refill can produce, a cyclic
// list of weighted segments and a cap, read at level start from the level's row
// of `levels_ver`.
#pragma once

#include "field/field_model.h"
#include "z_lua.h"

namespace field {

// Slots of GameField::spawnSchedules.
enum SpawnSlot : int {
    SlotChip0 = 0,  // colour slots 0..6
    SlotTimeBonus = 7,
    SlotLineUrDl = 8,  // the five line bonuses, 8..12
    SlotLineUD = 9,
    SlotLineDrUl = 10,
    SlotLineCross = 11,
    SlotLineAll = 12,
    SlotCoin = 13,
    SlotCoinBunch = 14,
    SlotBomb = 15,
    SlotMegaBomb = 16,
    SlotStone = 17,
    SlotChest = 18,
    SlotCombo = 19,
    SlotBlackChip = 20,
    SlotFeather = 21,
};

// The schedule a colour in play gets when its level names none: weight 100,
// five passes a segment, at most 100 on the field.
void setDefaultSchedule(int slot);
// The schedule of a kind that never spawns (weight 0, cap 0).
void setOffSchedule(int slot);

// Reads slot `slot` from `table` = {segmentCount, cap, then per segment low,
// high, weight (and tries when valuesPerSegment is 4)} and starts it. A
// segment count outside 1..10 is clamped into it.
void readScheduleSlot(int slot, const zest::Lua::StackValue& table, int valuesPerSegment);

// The five line-bonus slots from `first` up: all from "bon_global" when the
// level has it, else each from its own key (off when missing).
void readLineBonusSchedules(const zest::Lua::StackValue& levelRow, int first);

// Every slot 0..21 from the level's row of `levels_ver`, in slot order; the
// colour slots from `colourCount` on (clamped to 0..7) are off. Throws
// Lua::Error when `levelRow` is not a table.
void readSpawnSchedules(const zest::Lua::StackValue& levelRow, int colourCount);

}  // namespace field
