/*
 * Points the engine at the fake on construction and back at the replaced interface on destruction,
 * so scopes can nest.
 */
#include "support/fake_platform.h"

#include "z_core.h"

namespace testing_support {

ScopedFakePlatform::ScopedFakePlatform() : previous_(zest::platformInterface()) {
    zest::setPlatformInterface(&platform_);
}

ScopedFakePlatform::~ScopedFakePlatform() { zest::setPlatformInterface(previous_); }

}  // namespace testing_support
