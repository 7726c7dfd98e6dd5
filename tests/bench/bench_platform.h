// What the frame benchmarks share: the real headless platform started the way
// the game starts it (a 1024x768 window) as the engine's platform at a fixed
// frame delta, the GL entry points for timing with glFinish, and the
// milliseconds between two performance-counter readings.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "z_core.h"

namespace bench {

// Starts `platform` and makes it the engine's; false (reported on stderr)
// when it cannot start.
inline bool startPlatform(zest::platform::Platform& platform, const char* title, float delta) {
    zest::platform::Settings settings;
    settings.title = title;
    settings.width = 1024;
    settings.height = 768;
    platform.setSettings(settings);
    if (!platform.initiate()) {
        std::fprintf(stderr, "cannot start the platform: %s\n", platform.errorMessage().c_str());
        return false;
    }
    zest::setPlatformInterface(&platform);
    platform.setFixedDelta(delta);
    return true;
}

// False (reported on stderr) when the GL entry points cannot be had.
inline bool loadGl(zest::platform::GlApi& gl) {
    std::string error;
    if (gl.load(error)) return true;
    std::fprintf(stderr, "no GL: %s\n", error.c_str());
    return false;
}

inline double ms(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace bench
