/*
 * Drives one engine start that is made to fail, then a shutdown, using a platform factory whose
 * FakePlatform has failInitiate set. Both XDG variables point at a temporary home meanwhile and
 * are put back last.
 */
#include "support/quit_flag.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_core.h"

namespace testing_support {

void lowerQuitFlag() {
    // Declared first, so the folder is removed only after the variables have stopped naming it.
    TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text getenv returned.
    const std::string saved = old ? old : "";
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = oldRuntime ? oldRuntime : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);  // a lock of its own
    zest::setPlatformFactory([] {
        auto p = std::make_unique<FakePlatform>();
        p->failInitiate = true;
        return std::unique_ptr<zest::platform::Platform>(std::move(p));
    });
    zest::engineInit();
    zest::engineShutdown();
    zest::setPlatformFactory(nullptr);
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldRuntime)
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace testing_support
