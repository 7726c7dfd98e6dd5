// STAND-INS: see standins_resolution.h.
#include "field/standins_resolution.h"

namespace field {

shell::EffectPool& interfaceEffects() {
    static shell::EffectPool pool;
    return pool;
}

}  // namespace field
