// STAND-INS: see standins_wall.h.
#include "shell/standins_wall.h"

#include "shell/standins.h"
#include "shell/window_table.h"

namespace shell {

int WallOrigin = 0;

void A21_WALL::open(int) {
    standInCalls().push_back("A21_WALL::open");
    openWindow(WindowId::A21_WALL);
}

void A21_WALL::closeNow() {
    standInCalls().push_back("A21_WALL::closeNow");
    closeWindow(WindowId::A21_WALL);
}

}  // namespace shell
