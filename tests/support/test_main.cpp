// Runs every test headless (no display, no sound device), each from the same
// engine state.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/global_state.h"

namespace {

class GlobalStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testing_support::resetGlobalState(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // gtest owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalStateReset);
    return RUN_ALL_TESTS();
}
