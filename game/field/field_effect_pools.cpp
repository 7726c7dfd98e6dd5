/*
 * Empties the field record's effect pools one by one, so a pool added to GameField needs its own
 * line here.
 */
#include "field/field_effect_pools.h"

#include "field/field_model.h"

namespace field {

void clearFieldEffects() {
    GameField& f = gameField();
    f.smallEffects.clear();
    f.generalEffects.clear();
    f.flightEffects.clear();
    f.triggerEffects.clear();
    f.borderEffects.clear();
    f.heroFireEffects.clear();
    f.fieldWaveEffects.clear();
    f.medallionDropEffects.clear();
    f.blinkEffects.clear();
}

}  // namespace field
