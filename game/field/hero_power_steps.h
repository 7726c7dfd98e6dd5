// The pieces every hero power's step is made of: the clocks, the shakes of
// the elements above a struck cell, the hits a struck cell takes, the shots
// that fly down from above the field, and the end of a power. Shared by the
// per-hero files of the powers in flight.
#pragma once

#include <string>

#include "field/field_model.h"
#include "shell/heroes.h"

namespace field {
namespace hero_power {

// Hero codes of the running power.
constexpr int kZeus = shell::heroCodeOf(shell::HeroZeus);
constexpr int kPrometheus = shell::heroCodeOf(shell::HeroPrometheus);
constexpr int kAthena = shell::heroCodeOf(shell::HeroAthena);
constexpr int kPoseidon = shell::heroCodeOf(shell::HeroPoseidon);
constexpr int kCyclop = shell::heroCodeOf(shell::HeroCyclop);
constexpr int kHeracles = shell::heroCodeOf(shell::HeroHeracles);
constexpr int kAphrodite = shell::heroCodeOf(shell::HeroAphrodite);

// The field time of this step, ms.
int frameMs();

// Adds the frame time to `clock`; true once it reaches `limit`.
bool advance(int& clock, int limit);

// g_heroes[hero][key][index] as an integer; anything missing reads as 0.
int heroValue(const char* hero, const char* key, int index);

// "pattern" with %1% replaced by `n`.
std::string numbered(const char* pattern, int n);

// The shake of the elements above a struck cell. `toFirstBlocker`: the walk
// up the column stops at the first cell that cannot shake (empty, locked,
// a monolith, a trigger or a door); otherwise such cells are passed over.
void shakeAbove(int column, int row, bool toFirstBlocker);

// One tile layer of the cell breaks, as a hit that breaks tiles.
void tileHit(int column, int row);

// The element's feather pays the phoenix's gold and task step and goes.
void featherHit(int column, int row);

// The cell's lock loses one hit, with its debris; a lock left shows its new
// picture.
void lockHit(int column, int row);

// How a struck element's coin pays.
enum class CoinAward {
    TaskOnly,       // the coin task advances; no gold
    KnockedAsUsual  // the coin's usual knock: its gold and its task step
};

// The element of an unlocked struck cell leaves by its kind: a special
// fires (and the knock-off runs its hits), a colour chip is offered to the
// heroes or knocked, a coin pays as asked, a time bonus gives its time.
// Other kinds stay. True when the element left the cell.
bool elementHit(int column, int row, CoinAward coin);

// A shot from (fromX, fromY) down to the cell centre in the interface's
// effect pool; its key goes to the cell's shot record.
void shootFromAbove(const char* node, const char* effect, float fromX, float fromY, int column,
                    int row);
// The cell's shot has landed (a shot the pool never held has landed too).
bool shotLanded(int column, int row);
// The shot of a hero that flies straight down: from the hero's `fire_dpos`
// {x offset, screen y} over the cell.
void shootDown(const char* hero, const char* nodeAndEffect, int column, int row);

// The aim marks of prometheus and heracles go: the shake of every marked
// element (and its feather) stops; no element keeps its mark and no cell is
// the centre of an aim.
void aimCleanUp();

// The power's last wait: once `heroEndDelay` has passed since the last
// target, `cleanUp` (if any), a refill, and the power ends.
void endWait(void (*cleanUp)());

// The power ends at once, without a refill of its own.
void endWithoutRefill();

// The steps of each hero.
void stepZeus();
void stepPrometheus();
void stepAthena();
void stepPoseidon();
void stepCyclop();
void stepHeracles();
void stepAphrodite();

}  // namespace hero_power
}  // namespace field
