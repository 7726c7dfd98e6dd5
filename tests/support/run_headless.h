// The one main of every test program: runs each test headless (no display,
// no sound device) from the same start state.
#pragma once

namespace testing_support {

// Runs the tests gtest was asked for. Before each, freshStart() runs: the
// engine's state is reset (resetGlobalState), then `resetMore` runs when
// given: the game's tests pass the game's reset, so every one of them also
// starts from the game's start-up state. The user's folders are guarded for
// the run (user_folders_guard.h).
int runHeadless(int argc, char** argv, void (*resetMore)() = nullptr);

// The reset every test starts from, run again: for a table whose cases each
// need the state a test starts with (the fixture's SetUp runs again after it).
void freshStart();

// Whether the shipped content's pictures and sounds are kept decoded for the
// rest of the process (zest::platform::keepDecodedFilesUnder). A process that
// runs more than one test keeps them from its start: its tests start the game
// from that content again and again. A process of one test (ctest's) decodes
// each file once anyway and keeps none: holding them would only cost it
// memory, which the allocator then takes fresh from the system. A test that
// weighs the game's own memory turns keeping off for its run.
void keepShippedContentDecoded(bool keep);

}  // namespace testing_support
