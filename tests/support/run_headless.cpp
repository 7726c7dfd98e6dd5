/*
 * Sets up gtest for a run without display or sound and hooks the state reset in front of each
 * test. A listener calls freshStart(), which uses the reset stored by runHeadless, while a global
 * environment switches the decoded content on and off around the run.
 */
#include "support/run_headless.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/platform.h"
#include "support/global_state.h"
#include "support/user_folders_guard.h"

namespace testing_support {

namespace {

// The program's further reset, given to runHeadless.
void (*g_resetMore)() = nullptr;

class StateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { freshStart(); }
};

// Set up once the tests to run are known.
class KeptContent : public ::testing::Environment {
public:
    void SetUp() override { keepShippedContentDecoded(true); }
    void TearDown() override { keepShippedContentDecoded(false); }
};

}  // namespace

void freshStart() {
    resetGlobalState();
    if (g_resetMore) g_resetMore();
}

void keepShippedContentDecoded(bool keep) {
    // The count is right only after gtest has applied its filter, hence the call from SetUp.
    const bool many = ::testing::UnitTest::GetInstance()->test_to_run_count() > 1;
    zest::platform::keepDecodedFilesUnder(keep && many ? TAVOLIA_SOURCE_DATA_DIR : "");
}

int runHeadless(int argc, char** argv, void (*resetMore)()) {
    // The final 0 keeps a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    g_resetMore = resetMore;
    // gtest owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateReset);
    guardUserFolders();
    ::testing::AddGlobalTestEnvironment(new KeptContent);
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
