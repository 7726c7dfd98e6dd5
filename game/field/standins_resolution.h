// STAND-INS: the least a level needs of the chain resolution, the level flow
// and the in-level interface until they exist: the waves, triggers, doors and
// chests, combo elements and the reshuffle, the heroes' part on the field,
// the idle effects, an instant refill, the level's chain records, the puzzle
// forfeit and the interface's view mode. They keep what they are given
// so tests can read it; each goes when its owner lands, and nothing may rely
// on more than this.
#pragma once

#include "field/bottom_collection.h"
#include "field/coin_rain.h"
#include "field/debris.h"
#include "field/element_flights.h"
#include "field/special_elements.h"
#include "shell/effect_pool.h"

namespace field {

// ---- chain resolution ------------------------------------------------------------

// The field's waves end at once.
void updateAppearance();
void playLevelFailedWave();

// Triggers: nothing fires; what runs ends at once. Doors and chests: each
// key or chest flight ends once it has slowed down or left its pool, without
// opening a door or paying a prize.
void fireTrigger(int column, int row);
void runTriggerActions();
void openDoor();
void openChest();

// Combo elements knock nothing; the reshuffle recolours the plain chips
// until the field has a move, which ends the no-moves state.
void knockComboElement();
void reshuffleChips();

// The heroes take no chip; a running power ends at once.
bool offerChipToHeroes(int skin, float x, float y);
void updateHeroPowers();

// The refill after effects, the idle blinks and the tip tiles.
void refillWhenEffectsDone();
void updateBlinkTimers();
void flashTipTiles();
void pickBlinkingChips();

// Closes the gaps at once, without falling animations: elements drop down
// their columns into the lowest free cells, the cells nothing can fall into
// get new elements from the spawn schedules (none in a puzzle), feathers are
// tried, and the hint search recounts the moves left. The resting elements
// are then due for a collection pass at the bottom.
void refillField();

// ---- level flow and interface ----------------------------------------------------

// The level's chain records, kept as given.
struct ChainRecords {
    int chains = 0;
    int longestChain = 0;
    int largestCombo = 0;
    int largestBombCount = 0;
};
ChainRecords& chainRecords();

void countChain();
void recordChainLength(int length);
void recordCombo(int combo);
void recordChainBombs(int bombs);

// The heroes panel: the aimed power fires; the fireball's target point.
struct HeroPanelCalls {
    int fired = 0;
    int notified = 0;
    float x = 0, y = 0;
};
HeroPanelCalls& heroPanelCalls();
void fireTargetedHero();
void notifyBusyHero(float x, float y);

// The in-level interface's effect pool.
shell::EffectPool& interfaceEffects();

// The interface's view mode hides the interface and the field.
bool& interfaceViewHidden();

}  // namespace field

namespace level {
namespace LevelStats {
// A puzzle field without a move: unless every task is reached, the turns
// left go to 0 and a turn is taken, which ends the level.
void forfeitPuzzleTurns();
}  // namespace LevelStats
}  // namespace level
