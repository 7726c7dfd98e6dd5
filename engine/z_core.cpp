#include "z_core.h"

namespace zest {

namespace {
platform::Platform* g_platform = nullptr;
}

platform::Platform* platformInterface() { return g_platform; }
void setPlatformInterface(platform::Platform* platform) { g_platform = platform; }

// The frame clock reads the platform's timer; without a platform (before
// start-up, after shutdown, in tests that run without one) time stands still.
float getFrameDelta() { return g_platform ? g_platform->delta() : 0.0f; }

int getFrameDeltaMs() { return static_cast<int>(getFrameDelta() * 1000.0f); }

int getTimeMs() { return g_platform ? static_cast<int>(g_platform->time() * 1000.0f) : 0; }

}  // namespace zest
