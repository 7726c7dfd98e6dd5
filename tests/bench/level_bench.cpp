// Cost of a busy level frame: the real level flow enters the reserve level
// (a full field of 176 tiled cells with borders and elements, the timer,
// tasks and counters shown, the timer in its low-time warning) on the real
// headless platform at a fixed frame delta. A long chain across the tiled
// middle row, holding bombs, a mega bomb and line bonuses, is committed as
// the chain input hands a chain over; from the commit until the field has settled every
// frame's update (input, field step, interface) and render are timed, with
// the quads each frame submits counted at the platform layer. A quiet frame
// is timed as well. Right after each frame its own quads are drawn bare,
// so that the frame and its bare draw meet the same load of the machine;
// the figure is the ratio within each such pair.
//
// The whole run (level entered afresh, same random seed, so every run plays
// the same frames) is repeated; each frame's cost is then the median over
// the runs, so that one frame slowed by the machine does not decide the
// busiest frame. The first run's figures, each frame timed once, are
// printed too. A limit on the resolution's frames cuts every run short (the
// brief run under ctest).
//
//   level_bench [quiet frames = 200] [runs = 5] [resolution frames = until settled]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "bench_content.h"
#include "bench_platform.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/monolith_hits.h"
#include "field/special_elements.h"
#include "level/field_connection.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/timer_panel.h"
#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "shell/hover_popups.h"
#include "shell/player_profile.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/hooked_platform.h"
#include "z_core.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_scene.h"
#include "z_texture.h"

using namespace zest;

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kChainRow = 5;  // the reserve level's tiled row
constexpr int kMaxResolutionFrames = 1200;

// Forwards everything; counts the quads of a frame and keeps the busiest
// frame's quads for the bare path.
class CountingPlatform : public testing_support::HookedPlatform {
public:
    using HookedPlatform::HookedPlatform;
    void renderQuad(const platform::Quad& q) override {
        frameQuads.push_back(q);
        HookedPlatform::renderQuad(q);
    }
    std::vector<platform::Quad> frameQuads;
};

using bench::ms;

struct FrameCost {
    double update = 0, render = 0;
    double bare = 0;  // the frame's own quads drawn bare right after it
    size_t quads = 0;
    double total() const { return update + render; }
    double ratio() const { return bare > 0 ? total() / bare : 0; }
};

// What one run measured.
struct Run {
    int present = 0, linked = 0;
    double quietUpdate = 0, quietRender = 0;
    size_t quietQuads = 0;
    bool settled = false;
    std::vector<FrameCost> busy;
};

// The row becomes one chain of colour 0 with specials along it.
void scriptChain() {
    field::GameField& f = field::gameField();
    const int specials[field::kColumns] = {0, 0, field::KindBomb,     0, field::KindLineUD,
                                           0, 0, field::KindMegaBomb, 0, field::KindLineCross,
                                           0, 0, field::KindBomb,     0, field::KindLineAll,
                                           0};
    for (int column = 0; column < field::kColumns; ++column) {
        field::FieldCell& c = f.cell(column, kChainRow);
        field::FieldElement& e = f.element(column, kChainRow);
        c.lockHits = 0;
        c.monolithGrade = -1;
        c.occupied = e.hasElement = true;
        e.blackShell = false;
        e.kind = specials[column] != 0 ? specials[column] : 0;
        e.skin = specials[column] != 0 ? -1 : f.chipSkins.skin[0];
        field::createElementNode(column, kChainRow);
        field::placeElementNodeAtCell(column, kChainRow);
    }
}

bool fieldSettled() {
    const field::GameField& f = field::gameField();
    if (f.resolutionPhase != field::ResolutionPhase::Idle || f.afterRefillPending ||
        f.busy.coinsLanding || f.busy.keyWaitingForDoor || f.chestOpening ||
        f.busy.specialHitsPending)
        return false;
    for (int i = 0; i < field::kCellCount; ++i)
        if (f.cells[i].present && f.elements[i].moving) return false;
    return f.generalEffects.usedCount() == 0 && f.flightEffects.usedCount() == 0;
}

// Enters the reserve level afresh, settles it, times the quiet frames, then
// commits the chain and times every frame until the field has settled or
// `resolutionFrames` have run.
bool runLevel(CountingPlatform& rec, FrameCost& cost, int quietFrames, int resolutionFrames,
              Run& run) {
    shell::clearWindowTable();
    shell::resetTransition();
    seedRandom(12345);
    shell::playerProfile() = shell::PlayerProfile();
    shell::playerProfile().level_type = 1;  // the reserve level
    if (!level::enterLevel() || level::levelContext().levelName != "level_0_reserve_01") {
        std::fprintf(stderr, "the reserve level did not start\n");
        return false;
    }
    level::levelContext().levelPaused = false;
    shell::closeWindow(shell::WindowId::A35_LEVEL_START);
    level::beginLevelPlay();

    // The start phase, then the field at rest: untimed, so not drawn.
    rec.drawQuads = false;
    for (int i = 0; i < 600 && !(level::levelContext().levelRunning && fieldSettled()); ++i)
        rec.step();
    rec.drawQuads = true;
    if (!level::levelContext().levelRunning) {
        std::fprintf(stderr, "the level never started running\n");
        return false;
    }
    for (const field::FieldCell& c : field::gameField().cells) run.present += c.present ? 1 : 0;

    // A quiet frame.
    for (int i = 0; i < quietFrames; ++i) {
        rec.step();
        run.quietUpdate += cost.update;
        run.quietRender += cost.render;
        run.quietQuads = std::max(run.quietQuads, cost.quads);
    }
    run.quietUpdate /= quietFrames;
    run.quietRender /= quietFrames;

    // The chain committed along the row as the chain input hands it over,
    // then the timer in its warning.
    scriptChain();
    rec.step();
    field::GameField& f = field::gameField();
    f.chainLength = field::kColumns;
    for (int column = 0; column < field::kColumns; ++column) {
        f.chain[column].used = true;
        f.chain[column].column = column;
        f.chain[column].row = kChainRow;
        field::FieldCell& c = f.cell(column, kChainRow);
        c.inChain = true;
        c.chainFree = false;
        c.hitSources[0] = true;
        f.element(column, kChainRow).hitTimes[0] = 0;
    }
    f.hitClock = 0;
    f.chainScorePending = true;
    f.comboCounter = 1;
    f.resolutionPhase = field::ResolutionPhase::KnockingOff;
    field::hitNeighboursOfChain(0);
    field::fireSpecialElements();
    run.linked = f.chainLength;
    level::G_INT_TIMER::panel().remaining = 14000.0f;

    for (int i = 0; i < resolutionFrames && !run.settled; ++i) {
        rec.step();
        run.busy.push_back(cost);
        run.settled = i > 2 && fieldSettled();
    }
    if (!run.settled && resolutionFrames == kMaxResolutionFrames) {
        std::fprintf(stderr,
                     "unsettled: phase %d refill %d coins %d key %d chest %d specials %d "
                     "effects %d/%d\n",
                     static_cast<int>(f.resolutionPhase), f.afterRefillPending, f.busy.coinsLanding,
                     f.busy.keyWaitingForDoor, f.chestOpening, f.busy.specialHitsPending,
                     f.generalEffects.usedCount(), f.flightEffects.usedCount());
    }
    level::leaveLevel();
    return true;
}

// The frame of the highest cost.
size_t busiestOf(const std::vector<double>& costs) {
    return static_cast<size_t>(std::max_element(costs.begin(), costs.end()) - costs.begin());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int quietFrames = argc > 1 ? std::atoi(argv[1]) : 200;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const int resolutionFrames = argc > 3 ? std::atoi(argv[3]) : kMaxResolutionFrames;
    if (quietFrames <= 0 || runs <= 0 || resolutionFrames <= 0 ||
        resolutionFrames > kMaxResolutionFrames) {
        std::fprintf(stderr, "usage: level_bench [quiet frames] [runs] [resolution frames]\n");
        return 2;
    }
    CountingPlatform rec(platform::createPlatform(), nullptr);
    if (!bench::startPlatform(rec, "level bench", kDelta)) return 1;
    platform::GlApi gl;
    if (!bench::loadGl(gl)) return 1;

    initTextures();
    if (!bench::loadContent()) return 1;
    shell::loadCoverNodes();
    level::connectField();

    auto bareFrame = [&](const std::vector<platform::Quad>& quads) {
        const Uint64 t0 = SDL_GetPerformanceCounter();
        rec.beginScene();
        for (const platform::Quad& q : quads) rec.HookedPlatform::renderQuad(q);
        rec.endScene();
        gl.Finish();
        return ms(t0, SDL_GetPerformanceCounter());
    };

    // One frame of the game, as the engine's loop runs it, timed in halves;
    // then its quads drawn bare.
    FrameCost cost;
    platform::Callbacks callbacks;
    callbacks.frame = [&] {
        const Uint64 t0 = SDL_GetPerformanceCounter();
        updateInput();
        shell::updateFrameTick();
        level::updateLevelScreen();
        level::frameLevelScreen();
        updateScene();
        cost.update = ms(t0, SDL_GetPerformanceCounter());
        return false;
    };
    callbacks.render = [&] {
        rec.frameQuads.clear();
        const Uint64 t0 = SDL_GetPerformanceCounter();
        rec.beginScene();
        level::renderLevelScreen();
        rec.endScene();
        gl.Finish();
        cost.render = ms(t0, SDL_GetPerformanceCounter());
        cost.quads = rec.frameQuads.size();
        cost.bare = rec.drawQuads ? bareFrame(rec.frameQuads) : 0;
        return false;
    };
    rec.setCallbacks(callbacks);

    std::vector<Run> all;
    std::vector<double> singleRatios, runMaxUpdates;
    for (int r = 0; r < runs; ++r) {
        all.emplace_back();
        Run& run = all.back();
        if (!runLevel(rec, cost, quietFrames, resolutionFrames, run)) return 1;
        std::vector<double> totals;
        double maxUpdate = 0;
        for (const FrameCost& c : run.busy) {
            totals.push_back(c.total());
            maxUpdate = std::max(maxUpdate, c.update);
        }
        // The run's own busiest frame, timed once, against its bare draw.
        singleRatios.push_back(run.busy[busiestOf(totals)].ratio());
        runMaxUpdates.push_back(maxUpdate);
    }

    const Run& first = all.front();
    double updateSum = 0, renderSum = 0, updateMax = 0;
    size_t quadsMax = 0;
    for (const FrameCost& c : first.busy) {
        updateSum += c.update;
        renderSum += c.render;
        updateMax = std::max(updateMax, c.update);
        quadsMax = std::max(quadsMax, c.quads);
    }
    const double n = static_cast<double>(first.busy.size());
    std::printf("level_0_reserve_01: %d present cells; chain of %d links; delta %.4f s\n",
                first.present, first.linked, kDelta);
    std::printf("quiet frame:    update %.3f ms, render %.3f ms, %zu quads\n", first.quietUpdate,
                first.quietRender, first.quietQuads);
    std::printf(
        "resolution:     %zu frames to settle%s; mean update %.3f ms (max %.3f), "
        "mean render %.3f ms, up to %zu quads\n",
        first.busy.size(), first.settled ? "" : " (cut off)", updateSum / n, updateMax,
        renderSum / n, quadsMax);

    // Each frame's median over the runs; the runs play the same frames.
    size_t frames = first.busy.size();
    bool same = true;
    for (const Run& run : all) {
        same = same && run.busy.size() == frames;
        frames = std::min(frames, run.busy.size());
    }
    std::vector<double> medianUpdate(frames), medianRender(frames), medianTotal(frames),
        medianBare(frames), medianRatio(frames), pairRatios;
    for (size_t i = 0; i < frames; ++i) {
        std::vector<double> u, r, t, b, q;
        for (const Run& run : all) {
            const FrameCost& c = run.busy[i];
            u.push_back(c.update);
            r.push_back(c.render);
            t.push_back(c.total());
            b.push_back(c.bare);
            q.push_back(c.ratio());
            pairRatios.push_back(c.ratio());
        }
        medianUpdate[i] = bench::median(u);
        medianRender[i] = bench::median(r);
        medianTotal[i] = bench::median(t);
        medianBare[i] = bench::median(b);
        medianRatio[i] = bench::median(q);
    }
    const size_t busiest = busiestOf(medianTotal);
    const size_t worstUpdate = busiestOf(medianUpdate);
    std::printf(
        "over %d runs%s: max update per run %.3f..%.3f ms; each frame's median: "
        "max update %.3f ms (frame %zu), mean update %.3f ms, mean render %.3f ms\n",
        runs, same ? "" : " (frame counts differ)",
        *std::min_element(runMaxUpdates.begin(), runMaxUpdates.end()),
        *std::max_element(runMaxUpdates.begin(), runMaxUpdates.end()), medianUpdate[worstUpdate],
        worstUpdate, std::accumulate(medianUpdate.begin(), medianUpdate.end(), 0.0) / frames,
        std::accumulate(medianRender.begin(), medianRender.end(), 0.0) / frames);
    std::printf("busiest frame:  %.3f ms (median over the runs, frame %zu) with %zu quads\n",
                medianTotal[busiest], busiest, all.back().busy[busiest].quads);
    std::printf("bare quads:     %.3f ms for the same quads, drawn right after the frame\n",
                medianBare[busiest]);
    std::printf(
        "ratio frame/bare of each pair: median %.3f over the %zu frames of all runs; "
        "busiest frame %.3f (median over the runs); single runs' busiest frame: %.3f..%.3f\n",
        bench::median(pairRatios), pairRatios.size(), medianRatio[busiest],
        *std::min_element(singleRatios.begin(), singleRatios.end()),
        *std::max_element(singleRatios.begin(), singleRatios.end()));

    freeAllTextures();
    setPlatformInterface(nullptr);
    rec.shutdown();
    return 0;
}
