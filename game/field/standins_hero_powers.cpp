// STAND-INS: see standins_hero_powers.h.
#include "field/standins_hero_powers.h"

#include <algorithm>

#include "field/field_model.h"
#include "field/hero_targets.h"

namespace field {

void updateHeroPowers() {
    GameField& f = gameField();
    if (!f.heroFired) return;
    clearAimMarks(MarkedLocks::Restored);
    for (FieldElement& e : f.elements) {
        std::fill(e.heroShot, e.heroShot + 3, 0);
        e.heroValue = 0;
    }
    f.heraclesPreviewShown = false;
    f.heroPowerActive = false;
    f.heroFired = 0;
    f.resolutionPhase = 1;  // the refill after the power
}

}  // namespace field
