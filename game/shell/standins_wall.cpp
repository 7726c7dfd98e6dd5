// STAND-INS: see standins_wall.h.
#include "shell/standins_wall.h"

#include "shell/standins.h"
#include "shell/window_table.h"

namespace shell {

int WallOrigin = 0;

void _A21_WALL::open(int) {
    standInCalls().push_back("_A21_WALL::open");
    openWindow(21);
}

void _A21_WALL::closeNow() {
    standInCalls().push_back("_A21_WALL::closeNow");
    closeWindow(21);
}

}  // namespace shell
