// Every game test also starts from the game's start-up state: no test sees
// what another left in a module's record, and the node factory holds the
// game's own node types beside the engine's, as in the running game. The
// subsystems are wired once, as the game's start-up wires them: the hooks
// outlive every reset.
#include "app/entry.h"
#include "app/wiring.h"
#include "shell/module_state.h"
#include "support/run_headless.h"

namespace {

void resetToGameStart() {
    shell::resetGame();
    app::registerGameNodeTypes();
}

}  // namespace

int main(int argc, char** argv) {
    app::wireSubsystems();
    return testing_support::runHeadless(argc, argv, resetToGameStart);
}
