// STAND-IN: see standins_coin_rain.h.
#include "field/standins_coin_rain.h"

#include <string>

#include "shell/standins.h"

namespace field {

// The position is ignored; an amount of 50 adds the entry "dropCoinsOnField 50".
void dropCoinsOnField(float, float, int amount) {
    shell::standInCalls().push_back("dropCoinsOnField " + std::to_string(amount));
}

}  // namespace field
