#include "support/run_headless.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace

void freshStart() {
    resetGlobalState();
    if (g_resetMore) g_resetMore();
}

int runHeadless(int argc, char** argv, void (*resetMore)()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    g_resetMore = resetMore;
    // gtest owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateReset);
    guardUserFolders();
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
