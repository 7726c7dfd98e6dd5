// The platform of the scene benchmarks that compare a scene with its own
// quads drawn bare: the real headless platform, started as the frame
// benchmarks start it, that records the quads of a frame and draws them only
// while `draw` is set, and draws recorded quads straight through the
// platform layer.
#pragma once

#include <SDL.h>

#include <vector>

#include "bench_platform.h"
#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "support/hooked_platform.h"

namespace bench {

class RecordingPlatform : public testing_support::HookedPlatform {
public:
    RecordingPlatform() : HookedPlatform(zest::platform::createPlatform(), nullptr) {}

    using HookedPlatform::start;

    // Starts the platform at the fixed delta, runs one empty step so that the
    // engine's frame clock reads that delta, and loads the GL entry points;
    // false (reported on stderr) when any of it fails.
    bool start(const char* title, float delta) {
        if (!startPlatform(*this, title, delta)) return false;
        zest::platform::Callbacks callbacks;
        callbacks.frame = [] { return false; };
        setCallbacks(callbacks);
        step();
        return loadGl(gl);
    }

    void renderQuad(const zest::platform::Quad& q) override {
        quads.push_back(q);
        if (draw) HookedPlatform::renderQuad(q);
    }

    // The milliseconds of `body` run as one frame with its quads recorded:
    // with `drawn` a whole frame, drawn and finished; without, no frame is
    // begun and the quads are only recorded (the time is the scene's own
    // work of advancing and building its quads).
    template <class Body>
    double timeFrame(bool drawn, Body body) {
        draw = drawn;
        quads.clear();
        const Uint64 t0 = SDL_GetPerformanceCounter();
        if (drawn) beginScene();
        body();
        if (drawn) {
            endScene();
            gl.Finish();
        }
        return ms(t0, SDL_GetPerformanceCounter());
    }

    // One whole frame of `bare` drawn through the platform layer alone,
    // finished; its milliseconds.
    double drawBare(const std::vector<zest::platform::Quad>& bare) {
        draw = true;
        const Uint64 t0 = SDL_GetPerformanceCounter();
        beginScene();
        for (const zest::platform::Quad& q : bare) HookedPlatform::renderQuad(q);
        endScene();
        gl.Finish();
        return ms(t0, SDL_GetPerformanceCounter());
    }

    std::vector<zest::platform::Quad> quads;
    bool draw = true;
    zest::platform::GlApi gl;
};

}  // namespace bench
