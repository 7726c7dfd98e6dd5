#include "z_core.h"

namespace zest {

namespace {
platform::Platform* g_platform = nullptr;
}

platform::Platform* platformInterface() { return g_platform; }
void setPlatformInterface(platform::Platform* platform) { g_platform = platform; }

}  // namespace zest
