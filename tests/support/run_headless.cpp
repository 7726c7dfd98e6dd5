#include "support/run_headless.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/global_state.h"

namespace testing_support {

namespace {

class StateReset : public ::testing::EmptyTestEventListener {
public:
    explicit StateReset(void (*resetMore)()) : resetMore_(resetMore) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        resetGlobalState();
        if (resetMore_) resetMore_();
    }

private:
    void (*resetMore_)();
};

}  // namespace

int runHeadless(int argc, char** argv, void (*resetMore)()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // gtest owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateReset(resetMore));
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
