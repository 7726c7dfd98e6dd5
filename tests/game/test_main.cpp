// Every game test also starts from the game's start-up state: no test sees
// what another left in a module's record.
#include "shell/module_state.h"
#include "support/run_headless.h"

int main(int argc, char** argv) {
    return testing_support::runHeadless(argc, argv, shell::resetGame);
}
