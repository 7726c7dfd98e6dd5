// STAND-INS: the least a level needs of the chain resolution, the level flow
// and the in-level interface until they exist: the knock-off's per-chain
// state, the two calls a commit makes into the resolution, the field step's
// handling of a committed or cancelled chain, an instant refill, the level's
// chain records and the interface's view mode. They keep what they are given
// so tests can read it; each goes when its owner lands, and nothing may rely
// on more than this.
#pragma once

#include "shell/effect_pool.h"

namespace field {

// ---- chain resolution ------------------------------------------------------------

// What the knock-off reads of a chain handed over by a commit.
struct KnockOffState {
    bool started = false;
    bool scoreFlags[8] = {true, true, true, true, true, true, true, true};
    int chainCounters[8] = {};
    bool bonusCollapse = false;
    int monolithsDestroyed = 0;
};
KnockOffState& knockOff();

// Resets the knock-off's per-chain counters and raises its start flags.
void resetKnockOffForChain();

// Monoliths and black chips beside the chain just committed take a hit.
void hitNeighboursOfChain(int hitSlot);
// Fires the armed special elements among the cells being knocked off.
void fireSpecialElements();

// The per-frame field step, as far as a level needs it to be played: a
// committed chain (phase 0) is knocked off at once (a locked link loses one
// lock hit instead of its element) and the field refilled; after a cancel
// (phase 2) the chain ends. Either way the field is ready again (phase 3).
// A field left without a move (outside a puzzle) has its plain chips
// recoloured until it has one. It raises the field-idle flag.
void stepField();

// Closes the gaps at once, without falling animations: elements drop down
// their columns into the lowest free cells, the cells nothing can fall into
// get new elements from the spawn schedules (none in a puzzle), feathers are
// tried, and the hint search recounts the moves left.
void refillField();

// ---- level flow and interface ----------------------------------------------------

// The level's chain records, kept as given.
struct ChainRecords {
    int chains = 0;
    int longestChain = 0;
    int largestCombo = 0;
    int largestBombCount = 0;
    int neighbourHitCalls = 0;
    int specialFireCalls = 0;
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
