/*
 * Gives the test program's arguments to runHeadless, whose result becomes the exit status.
 */
#include "support/run_headless.h"

int main(int argc, char** argv) { return testing_support::runHeadless(argc, argv); }
