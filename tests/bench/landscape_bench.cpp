// Cost of the city's ground under a crowd: the city scene's landscape read
// from the demo content, its eight surf spawners held at 200 live effects
// each, plus 2000 plain image nodes sorted through the depth draw list, all
// advanced and drawn per frame on the real headless platform at a fixed frame
// delta, against the same quads (counted at the platform layer) drawn bare
// through the platform. The spawner tables are the demo ones with only their
// counts raised: a ceiling of 200, a spawn chance on every tick, and small
// batches so that the effects' ends spread out and the ceiling holds.
//
// The run is split into repeats; each times its scene frames (mean and max),
// the scene's own work with the quads only recorded, not drawn and without a
// frame (its update share), and the bare frames, in that order, so that a
// change of machine load hits every path. The medians over the repeats are
// the figures; a single noisy frame moves only its repeat's max.
//
//   landscape_bench [frames per repeat = 200] [repeats = 5] [warm-up frames = 600]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <lua.hpp>
#include <random>
#include <vector>

#include "bench_content.h"
#include "bench_platform.h"
#include "city/depth_draw_list.h"
#include "city/landscape.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "recording_platform.h"
#include "shell/game_config.h"
#include "shell/timers.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_texture.h"

using namespace zest;

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kLandscapeTextures = 300;
constexpr int kCrowd = 2000;
constexpr int kHeld = 200;

// The demo spawner tables with their counts raised. About two of a
// spawner's 200 effects end per tick; a batch of four refills them within
// the tick, and spreads the first 200 over 50 ticks so that they do not all
// end on the same frame.
const char* const kHeldSurf =
    "for _, name in ipairs({ 'effect_river_surflight_1', 'effect_river_surfdark_1',\n"
    "                        'effect_river_surflight_2', 'effect_river_surfdark_2' }) do\n"
    "  local t = m_common[name]\n"
    "  t.min_surfs, t.max_surfs = 200, 200\n"
    "  t.min_surfs_ver, t.max_surfs_ver = 1, 1\n"
    "  t.num_every_time = 4\n"
    "  t.common_time = 0\n"
    "end\n";

struct Repeat {
    double sceneMean = 0, sceneMax = 0, updateMean = 0, bareMean = 0;
    size_t bareQuads = 0;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RepeatArgs args;
    if (!bench::readRepeatArgs(argc, argv, "landscape_bench", args)) return 2;
    const int frames = args.frames, repeats = args.repeats, warmup = args.warmup;
    bench::RecordingPlatform rec;
    if (!rec.start("landscape bench", kDelta)) return 1;

    initTextures();
    if (!bench::loadContent()) return 1;
    if (luaL_dostring(shell::gameConfigLua().raw(), kHeldSurf) != 0) {
        std::fprintf(stderr, "spawner tables: %s\n",
                     lua_tostring(shell::gameConfigLua().raw(), -1));
        return 1;
    }
    seedRandom(12345);
    shell::resetFrameTick();
    loadTextureGroup(kLandscapeTextures);
    city::M_LANDSCAPE::load();

    // The crowd: plain image nodes (the surf picture, no effect) spread over
    // the map, each added at its own y.
    std::mt19937 spread(777);
    std::uniform_real_distribution<float> across(0.0f, 1024.0f), down(0.0f, 768.0f);
    std::vector<NodePtr> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        NodePtr node = createNode("m_surf_1");
        if (!node) {
            std::fprintf(stderr, "no node m_surf_1 in the content\n");
            return 1;
        }
        const float x = across(spread);
        node->setPosition(x, down(spread));
        crowd.push_back(node);
    }

    auto liveEffects = [] {
        int live = 0;
        for (int i = 0; i < city::M_LANDSCAPE::kSurfSpawners; ++i)
            live += city::M_LANDSCAPE::spawner(i).liveCount();
        return live;
    };
    int liveMin = city::M_LANDSCAPE::kSurfSpawners * kHeld, liveMax = 0;
    double liveSum = 0;
    size_t quadsMin = SIZE_MAX, quadsMax = 0;
    int counted = 0;

    city::DepthDrawList& list = city::depthDrawList();
    auto sceneFrame = [&](bool draw) {
        return rec.timeFrame(draw, [&] {
            // The game's frame pass steps the frame tick the spawners chance on.
            shell::updateFrameTick();
            city::M_LANDSCAPE::render();
            for (const NodePtr& node : crowd) list.addAtNodeY(node);
            list.flush();
        });
    };
    for (int i = 0; i < warmup; ++i) sceneFrame(true);

    std::vector<platform::Quad> quads;
    auto bareFrame = [&]() { return rec.drawBare(quads); };

    std::vector<Repeat> runs;
    for (int r = 0; r < repeats; ++r) {
        Repeat run;
        for (int i = 0; i < frames; ++i) {
            const double t = sceneFrame(true);
            run.sceneMean += t;
            run.sceneMax = std::max(run.sceneMax, t);
            const int live = liveEffects();
            liveMin = std::min(liveMin, live);
            liveMax = std::max(liveMax, live);
            liveSum += live;
            quadsMin = std::min(quadsMin, rec.quads.size());
            quadsMax = std::max(quadsMax, rec.quads.size());
            ++counted;
        }
        // The bare path draws the quads of this repeat's last scene frame.
        quads = rec.quads;
        run.bareQuads = quads.size();
        for (int i = 0; i < frames; ++i) run.updateMean += sceneFrame(false);
        for (int i = 0; i < frames; ++i) run.bareMean += bareFrame();
        run.sceneMean /= frames;
        run.updateMean /= frames;
        run.bareMean /= frames;
        runs.push_back(run);
    }

    std::printf("frames: %d x %d repeats after %d warm-up, delta %.4f s\n", frames, repeats, warmup,
                kDelta);
    std::printf("landscape: %d surf spawners, live effects %d..%d (mean %.1f) of %d held\n",
                city::M_LANDSCAPE::kSurfSpawners, liveMin, liveMax, liveSum / counted,
                city::M_LANDSCAPE::kSurfSpawners * kHeld);
    std::printf("crowd: %d plain nodes through the depth draw list\n", kCrowd);
    std::printf("quads per scene frame: %zu..%zu\n", quadsMin, quadsMax);
    std::vector<double> sceneMeans, sceneMaxes, updates, bares, ratios;
    for (size_t r = 0; r < runs.size(); ++r) {
        const Repeat& run = runs[r];
        std::printf(
            "repeat %zu: scene %.3f ms (max %.3f), update share %.3f ms, bare %.3f ms "
            "(%zu quads), ratio %.3f\n",
            r + 1, run.sceneMean, run.sceneMax, run.updateMean, run.bareMean, run.bareQuads,
            run.sceneMean / run.bareMean);
        sceneMeans.push_back(run.sceneMean);
        sceneMaxes.push_back(run.sceneMax);
        updates.push_back(run.updateMean);
        bares.push_back(run.bareMean);
        ratios.push_back(run.sceneMean / run.bareMean);
    }
    std::printf("median scene frame: %.3f ms (median max %.3f ms)\n", bench::median(sceneMeans),
                bench::median(sceneMaxes));
    std::printf("median update share: %.3f ms\n", bench::median(updates));
    std::printf("median bare quads:   %.3f ms\n", bench::median(bares));
    std::printf("median ratio scene/bare: %.3f (goal: at most 2)\n", bench::median(ratios));

    crowd.clear();
    freeAllTextures();
    setPlatformInterface(nullptr);
    rec.shutdown();
    return 0;
}
