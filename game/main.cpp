// The program's entry point: hands control to the game's entry function.
#include "app/entry.h"

int main() { return app::runGame(); }
