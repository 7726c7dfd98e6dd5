// The folders of the user a test could write into: the runtime folder (the
// single-instance lock), the data home (config, saves, game.log), the home
// folder and the temporary folder. A test program points them at fresh
// folders of its own for the run and removes those at its end, so that no
// test writes into the user's real ones; and a test must leave them as it
// found them, empty: one that leaves anything there fails, naming what it
// left, which is then removed for the next test.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Points the user's folders at fresh empty ones for the run and checks them
// after each test (runHeadless does it before the first test). A death
// test's child process, started by the program anew, keeps the folders of
// the run it belongs to.
void guardUserFolders();

// What the tests left in the guarded folders, one "VARIABLE: name" line per
// entry, in the order of the variables; each is removed.
std::vector<std::string> takeUserFolderLeftovers();

}  // namespace testing_support
