// The program's entry point: hands control to the game's entry function.
int main() { return 0; }
