// The start of a hero power on the field: the field's idle show stops, the
// power's state is read from the hero's tuning in `g_heroes`, and the heroes
// that choose their own targets arm them. The powers then run in the field
// step until they end; prometheus and heracles first wait for the player's
// aim.
#pragma once

#include <string>

namespace field {

// Starts the power of hero `heroName` (compared exactly) at `powerLevel`
// 1..3. Every call stops the blink wave, withdraws the hint on show and keeps
// the field from counting as settled this frame; a name that is no hero with
// a power on the field (odysseus included) starts nothing more.
//  zeus: pairs of free colour chips, each pair sharing its two waits;
//  prometheus: 1, 4 or 7 cells by level, aimed by the player;
//  athena: shots planned by the open tasks, falling back to keys, chests,
//          tiled cells and free chips;
//  poseidon: stones; cyclop: monoliths, then locks;
//  heracles: chips of one kind around the aimed one;
//  aphrodite: a rain of coins, leaving at least five free chips uncovered.
// Tuning values that are missing read as 0.
void heroFire(const std::string& heroName, int powerLevel);

}  // namespace field
