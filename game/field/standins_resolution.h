// STAND-INS: the least a level needs of the services whose owners come
// later: the special elements, the bottom collection, flights, prizes and
// the coin rain; the interface's effect pool. They keep what they are given
// so tests can read it; each goes when its owner lands, and nothing may rely
// on more than this.
#pragma once

#include "field/combo_elements.h"
#include "field/doors_and_chests.h"
#include "field/falling_elements.h"
#include "field/field_waves.h"
#include "field/idle_effects.h"
#include "field/refill.h"
#include "field/reshuffle.h"
#include "field/standins_hero_powers.h"
#include "field/triggers.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "shell/effect_pool.h"

namespace field {

// ---- chain resolution ------------------------------------------------------------

// Fires the armed special elements among the cells being knocked off:
// counts its calls.
void fireSpecialElements();
int& specialFireCalls();

// Bottom collection: a gem, stone, medallion piece, chest or key on its
// column's last cell leaves it as a knocked element does, without an award,
// so no level jams.
void collectAtBottom(int column, int row);

// Flights, destruction effects and cell prizes: nothing is shown or paid.
void flyElement(int kind, int column, int row);
void destroyStone(int column, int row);
void destroyBlackChip(int column, int row);
void destroyLock(int column, int row);
void destroyMonolith(int column, int row);
void destroyMegaMonolith(int column, int row);
void awardCellPrize(int column, int row);

// Coin rain and landing: no coin falls; a landing ends at once.
void dropCoinsOnField(int x, int y, int count);
void landCoin();

// The in-level interface's effect pool.
shell::EffectPool& interfaceEffects();


}  // namespace field
