#include "support/global_state.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_scene.h"

namespace testing_support {

namespace {

// Nothing but an engine start-up lowers the quit flag: start the engine once
// on a platform that fails to start, with the user data folder and the
// single-instance lock in a temporary home, and shut it down again.
void lowerQuitFlag() {
    TempDir home;
    ScopedEnv data("XDG_DATA_HOME", home.path());
    ScopedEnv runtime("XDG_RUNTIME_DIR", home.path());
    zest::setPlatformFactory([] {
        auto p = std::make_unique<FakePlatform>();
        p->failInitiate = true;
        return std::unique_ptr<zest::platform::Platform>(std::move(p));
    });
    zest::engineInit();
    zest::engineShutdown();
    zest::setPlatformFactory(nullptr);
}

// Two samples of a platform with every key up: the first lets go of what is
// held, the second clears the releases.
void releaseInput() {
    FakePlatform idle;
    zest::platform::Platform* previous = zest::platformInterface();
    zest::setPlatformInterface(&idle);
    zest::updateInput();
    zest::updateInput();
    zest::setPlatformInterface(previous);
}

}  // namespace

void resetGlobalState() {
    // A start-up is slow next to a test: only when a test left the flag up.
    if (zest::quitRequested()) lowerQuitFlag();
    zest::setEngineDefaults();
    releaseInput();
    // The scene outlives every test. Tests step their screens by hand and
    // never run the scene's update, so what one test killed or took out is
    // still listed, and the next test's drawing would reach nodes that point
    // into the last test's fixture.
    zest::clearScene();
}

}  // namespace testing_support
