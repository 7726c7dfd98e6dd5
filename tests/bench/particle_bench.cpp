// Cost of 20 full emitters (500 particles each) updated and drawn through the
// particle system and the platform layer, against drawing the same particles
// as bare quads with plain OpenGL calls (the path of quad_bench), headless.
//
//   particle_bench [frames = 300]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bare_quads.h"
#include "platform/platform.h"
#include "z_core.h"
#include "z_particles.h"
#include "z_random.h"

using namespace zest;
using namespace zest::platform;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kEmitters = 20;
// Simulated time per update, not measured time, so the particles move the same way however fast
// the machine draws.
constexpr float kDt = 1.0f / 60.0f;

// The particles as plain axis-aligned quads of their size, one colour each,
// through the reference path.
void drawBare(bench::BareQuads& bare, const std::vector<std::unique_ptr<ParticleSystem>>& systems,
              float half) {
    bare.begin(kWidth, kHeight);
    for (const auto& ps : systems) {
        for (int i = 0; i < ps->liveCount(); ++i) {
            const Particle& p = ps->particle(i);
            // With half = 8 a particle of size 1 becomes a 16 pixel square, and one shrunk to size
            // 0.4 a square of 6.4 pixels.
            const float h = half * p.size;
            GlVertex* out = bare.next();
            out[0] = GlVertex{p.x - h, p.y - h, 0, 0, 0xC0FFFFFFu};
            out[1] = GlVertex{p.x + h, p.y - h, 1, 0, 0xC0FFFFFFu};
            out[2] = GlVertex{p.x + h, p.y + h, 1, 1, 0xC0FFFFFFu};
            out[3] = GlVertex{p.x - h, p.y + h, 0, 1, 0xC0FFFFFFu};
        }
    }
    bare.end();
}

// A fountain that keeps 500 particles alive: 600 a second living one second.
EmitterRecord fountain() {
    EmitterRecord r;
    // Births outpace the limit: 600 a second times one second of life would give 600 alive, so a
    // filled emitter stays at its 500.
    r.emissionRate = 600;
    r.lifetime = -1.0f;
    r.particleLifeMin = r.particleLifeMax = 1.0f;
    r.spread = 6.0f;
    r.speedMin = 40.0f;
    r.speedMax = 120.0f;
    r.gravityMin = r.gravityMax = 60.0f;
    r.forceAngle = 1.5707964f;
    r.radialAccelMin = -10.0f;
    r.radialAccelMax = 10.0f;
    r.sizeStart = 1.0f;
    r.sizeEnd = 0.4f;
    r.spinStart = 1.0f;
    r.spinEnd = 3.0f;
    r.colourStartR = r.colourStartG = r.colourStartB = r.colourStartA = 1.0f;
    r.colourEndR = 1.0f;
    r.colourEndG = 0.5f;
    r.colourEndA = 0.0f;
    r.blendMode = kBlendDefault;
    r.shape = 1;
    r.shapeA = 20.0f;
    r.shapeB = 10.0f;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a driver already chosen in the environment. Both have to be in
    // place before SDL starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    // atoi gives 0 for text that is not a number, so such an argument ends here too, and the
    // divisions by frames further down never meet a zero.
    if (frames <= 0) {
        std::fprintf(stderr, "usage: particle_bench [frames]\n");
        return 2;
    }

    std::unique_ptr<Platform> platform = createPlatform();
    Settings settings;
    settings.title = "particle bench";
    settings.width = kWidth;
    settings.height = kHeight;
    platform->setSettings(settings);
    if (!platform->initiate()) {
        std::fprintf(stderr, "cannot start the platform: %s\n", platform->errorMessage().c_str());
        return 1;
    }
    // render() is handed no platform, so the one to draw with is registered here; main keeps the
    // ownership.
    setPlatformInterface(platform.get());

    const int tw = 16, th = 16;
    Texture tex = platform->createTexture(tw, th);
    std::uint32_t* texels = platform->lockTexture(tex, false);
    for (int i = 0; i < tw * th; ++i) texels[i] = 0xFFFFFFFFu;
    // Copied while the texture is still locked, since texels points into the locked memory. The
    // bare path gets the same texels from this copy.
    std::vector<std::uint32_t> texelCopy(texels, texels + tw * th);
    platform->unlockTexture(tex);

    auto image = std::make_shared<Image>(tex, 0.0f, 0.0f, 16.0f, 16.0f);
    // The middle of the 16 pixel image, which centres each quad on its particle as drawBare does.
    image->setHotSpot(8.0f, 8.0f);
    image->setBlendMode(kBlendDefault);

    seedRandom(42);
    std::vector<std::unique_ptr<ParticleSystem>> systems;
    for (int e = 0; e < kEmitters; ++e) {
        auto ps = std::make_unique<ParticleSystem>();
        ps->setRecord(fountain(), {});
        ps->setImage(image);
        // Emitter 7 stands at x = 60 + 315 = 375 and y = 200 + 40 = 240; the last one is at x =
        // 915.
        ps->fireAt(60.0f + 45.0f * static_cast<float>(e),
                   200.0f + 20.0f * static_cast<float>(e % 5));
        systems.push_back(std::move(ps));
    }
    // Fill every emitter to its 500 before measuring.
    for (int i = 0; i < 120; ++i)
        for (auto& ps : systems) ps->update(kDt);
    // Counted once, after two simulated seconds (120 steps of 1/60 s), twice a particle's life.
    // Only the printed line uses it.
    int live = 0;
    for (auto& ps : systems) live += ps->liveCount();

    bench::BareQuads bare;
    if (!bare.init(texelCopy.data(), tw, th)) return 1;

    auto systemFrame = [&] {
        // The update belongs to the measured cost here, while bareFrame draws the particles
        // wherever the last systemFrame left them.
        for (auto& ps : systems) ps->update(kDt);
        platform->beginScene();
        for (auto& ps : systems) ps->render();
        platform->endScene();
        // Waits until the drawing is done, so that the clock covers the rasterising and not just
        // the queuing of commands.
        bare.gl.Finish();
    };
    auto bareFrame = [&] {
        platform->beginScene();
        drawBare(bare, systems, 8.0f);
        platform->endScene();
        bare.gl.Finish();
    };

    // Untimed frames of both kinds, to keep the one-off costs of first draws out of the figures.
    for (int i = 0; i < 10; ++i) {
        systemFrame();
        bareFrame();
    }
    double systemTime = 0, bareTime = 0;
    const int rounds = 10;
    int done = 0;
    for (int r = 0; r < rounds; ++r) {
        // Shares out the frames without losing a remainder: 25 frames make rounds of 2, 3, 2, 3
        // and so on, 25 in total. Below 10 frames some rounds are empty.
        int count = frames * (r + 1) / rounds - done;
        done += count;
        Uint64 t0 = SDL_GetPerformanceCounter();
        for (int i = 0; i < count; ++i) systemFrame();
        Uint64 t1 = SDL_GetPerformanceCounter();
        for (int i = 0; i < count; ++i) bareFrame();
        Uint64 t2 = SDL_GetPerformanceCounter();
        systemTime += bench::seconds(t0, t1);
        bareTime += bench::seconds(t1, t2);
    }
    const double systemMs = systemTime * 1000.0 / frames, bareMs = bareTime * 1000.0 / frames;
    std::printf("emitters: %d, live particles: %d, frames: %d\n", kEmitters, live, frames);
    std::printf("particles (update + render): %.3f ms/frame\n", systemMs);
    std::printf("bare quads:                  %.3f ms/frame\n", bareMs);
    std::printf("ratio: %.3f (goal: at most 2)\n", systemMs / bareMs);

    // GL objects can only be deleted while their context exists, so this comes before the platform
    // shuts down.
    bare.release();
    setPlatformInterface(nullptr);
    platform->freeTexture(tex);
    platform->shutdown();
    return 0;
}
