#include "field/field_effect_pools.h"

#include "field/field_model.h"
#include "shell/scene_layers.h"

namespace field {

void resetFieldEffectPools() {
    GameField& f = gameField();
    f.triggerEffects.reset(shell::LayerTriggerEffects);
    f.fieldWaveEffects.reset(shell::LayerFieldWaves);
    f.borderEffects.reset(shell::LayerFieldBorder);
    f.blinkEffects.reset(shell::LayerBlinks);
    f.medallionDropEffects.reset(shell::LayerMedallionDrops);
    f.generalEffects.reset(shell::LayerFieldEffects);
    f.flightEffects.reset(shell::LayerFlights);
    f.heroFireEffects.reset(shell::LayerHeroFire);
}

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
