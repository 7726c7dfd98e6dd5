// STAND-INS: see standins_hero_powers.h.
#include "field/standins_hero_powers.h"

#include <algorithm>

#include "field/field_model.h"
#include "field/hero_targets.h"
#include "shell/heroes.h"

namespace field {

void heroFire(const std::string& heroName, int powerLevel) {
    // Any other name returns before the field is touched, so an aim already open stays as it is.
    if (heroName != "prometheus" && heroName != "heracles") return;
    GameField& f = gameField();
    f.heroPowerActive = true;
    f.heroCode = shell::heroCodeOf(shell::heroIndexFromName(heroName));
    f.heroFired = 0;
    f.heroPowerLevel = powerLevel;
    f.heraclesPreviewShown = false;
    // Clears every cell's wave step so that none set earlier carries over into this aim.
    for (FieldCell& c : f.cells) c.waveStep = -1;
}

}  // namespace field
