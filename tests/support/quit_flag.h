// Nothing but a new engine start-up lowers the engine's quit flag. Tests that
// raise it call this afterwards, so the tests after them in the same process
// start with the flag down.
#pragma once

namespace testing_support {

// Starts the engine once on a platform that fails to start (with the user
// data folder in a temporary home) and shuts it down again.
void lowerQuitFlag();

}  // namespace testing_support
