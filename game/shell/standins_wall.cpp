// STAND-INS: see standins_wall.h.
#include "shell/standins_wall.h"

#include "shell/standins.h"
#include "shell/window_table.h"

namespace shell {

int WallOrigin = 0;

void A21_WALL::open(int) {
    standInCalls().push_back("A21_WALL::open");
    openWindow(21);
}

void A21_WALL::closeNow() {
    standInCalls().push_back("A21_WALL::closeNow");
    closeWindow(21);
}

}  // namespace shell
