#include "support/quit_flag.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_core.h"

namespace testing_support {

void lowerQuitFlag() {
    TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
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
}

}  // namespace testing_support
