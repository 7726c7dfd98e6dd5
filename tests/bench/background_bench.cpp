// Cost of the busiest level background, the sea with its boats (thirteen
// surf spawners held at their ceilings, two scrolling strips, one cloud
// layer, the boats), drawn per frame on the real headless platform, against
// the same quads submitted bare. The scene advances inside its render; its
// update share is that render with the quads only recorded, not drawn and
// without a frame, over the full scene frame.
//
//   background_bench [frames = 300] [warm-up frames = 900]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "backgrounds/level_background.h"
#include "backgrounds/scenes.h"
#include "bench_content.h"
#include "bench_platform.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "recording_platform.h"
#include "shell/timers.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_texture.h"

using namespace zest;

namespace {

constexpr float kDelta = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const int warmup = argc > 2 ? std::atoi(argv[2]) : 900;
    if (frames <= 0 || warmup < 0) {
        std::fprintf(stderr, "usage: background_bench [frames] [warm-up frames]\n");
        return 2;
    }
    bench::RecordingPlatform rec;
    if (!rec.start("background bench", kDelta)) return 1;

    initTextures();
    if (!bench::loadContent(false)) return 1;
    seedRandom(12345);
    backgrounds::LevelBackground::load("g_back_sea_boats", 1);
    const backgrounds::TableScene& sea = backgrounds::G_BACK_SEA_BOATS::scene();

    auto sceneFrame = [&](bool draw) {
        return rec.timeFrame(draw, [] {
            // The game's frame pass steps the frame tick the spawners chance on.
            shell::updateFrameTick();
            backgrounds::LevelBackground::render();
        });
    };
    for (int i = 0; i < warmup; ++i) sceneFrame(true);
    int live = 0, ceilings = 0;
    for (int i = 0; i < 13; ++i) {
        live += sea.surf(i).liveCount();
        ceilings += sea.surf(i).ceiling();
    }
    sceneFrame(true);
    const std::vector<platform::Quad> quads = rec.quads;
    auto bareFrame = [&]() { return rec.drawBare(quads); };

    // Alternating rounds, so that a change of machine load hits every path.
    double sceneMs = 0, updateMs = 0, bareMs = 0;
    const int rounds = 10;
    int done = 0;
    for (int r = 0; r < rounds; ++r) {
        const int count = frames * (r + 1) / rounds - done;
        done += count;
        for (int i = 0; i < count; ++i) sceneMs += sceneFrame(true);
        for (int i = 0; i < count; ++i) updateMs += sceneFrame(false);
        for (int i = 0; i < count; ++i) bareMs += bareFrame();
    }
    sceneMs /= frames;
    updateMs /= frames;
    bareMs /= frames;
    std::printf("frames: %d after %d warm-up, delta %.4f s; %zu quads per frame\n", frames, warmup,
                kDelta, quads.size());
    std::printf("spawners: %d live effects under ceilings summing to %d\n", live, ceilings);
    std::printf("scene frame:  %.3f ms (update share %.3f ms, %.1f%%)\n", sceneMs, updateMs,
                100.0 * updateMs / sceneMs);
    std::printf("bare quads:   %.3f ms\n", bareMs);
    std::printf("ratio scene/bare: %.3f\n", sceneMs / bareMs);

    backgrounds::LevelBackground::unload();
    freeAllTextures();
    setPlatformInterface(nullptr);
    rec.shutdown();
    return 0;
}
