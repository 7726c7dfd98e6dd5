// The program's entry point: hands control to the game's entry function.
#include "shell/entry.h"

int main() { return shell::runGame(); }
