// STAND-IN: the in-level interface's effect pool, which the hero powers'
// fireball plays in until the powers have their own. The field's services
// are real and included here for callers.
#pragma once

#include "field/bottom_collection.h"
#include "field/coin_rain.h"
#include "field/combo_elements.h"
#include "field/debris.h"
#include "field/doors_and_chests.h"
#include "field/element_flights.h"
#include "field/falling_elements.h"
#include "field/field_waves.h"
#include "field/idle_effects.h"
#include "field/refill.h"
#include "field/reshuffle.h"
#include "field/special_elements.h"
#include "field/standins_hero_powers.h"
#include "field/triggers.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "shell/effect_pool.h"

namespace field {

// The in-level interface's effect pool.
shell::EffectPool& interfaceEffects();

}  // namespace field
