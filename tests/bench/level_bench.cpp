// Cost of a busy level frame: the real level flow enters the reserve level
// (a full field of 176 tiled cells with borders and elements, the timer,
// tasks and counters shown, the timer in its low-time warning) on the real
// headless platform at a fixed frame delta. A long chain across the tiled
// middle row, holding bombs, a mega bomb and line bonuses, is committed as
// the chain input hands a chain over; from the commit until the field has settled every
// frame's update (input, field step, interface) and render are timed, with
// the quads each frame submits counted at the platform layer. A quiet frame
// is timed as well. The busiest frame's quads are then drawn bare.
//
//   level_bench [quiet frames = 200]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_platform.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/monolith_hits.h"
#include "field/special_elements.h"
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
    size_t quads = 0;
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
    if (f.resolutionPhase != 3 || f.afterRefillPending || f.busy.coinsLanding ||
        f.busy.keyWaitingForDoor || f.chestOpening || f.busy.specialHitsPending)
        return false;
    for (int i = 0; i < field::kCellCount; ++i)
        if (f.cells[i].present && f.elements[i].moving) return false;
    return f.generalEffects.usedCount() == 0 && f.flightEffects.usedCount() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int quietFrames = argc > 1 ? std::atoi(argv[1]) : 200;
    if (quietFrames <= 0) {
        std::fprintf(stderr, "usage: level_bench [quiet frames]\n");
        return 2;
    }
    CountingPlatform rec(platform::createPlatform(), nullptr);
    if (!bench::startPlatform(rec, "level bench", kDelta)) return 1;
    platform::GlApi gl;
    if (!bench::loadGl(gl)) return 1;

    initTextures();
    if (!platform::changeDir(TAVOLIA_SOURCE_DATA_DIR) ||
        Lua::State::instance().doFile("zest.lua") != 0 ||
        Lua::State::instance().doFile("z_game.lua") != 0 || !shell::readGameConfig()) {
        std::fprintf(stderr, "cannot read the content in %s\n", TAVOLIA_SOURCE_DATA_DIR);
        return 1;
    }
    shell::loadCoverNodes();
    shell::clearWindowTable();
    shell::resetTransition();
    seedRandom(12345);
    level::resetLevelContext();
    shell::playerProfile = shell::PlayerProfile();
    shell::playerProfile.level_type = 1;  // the reserve level
    if (!level::enterLevel() || level::levelContext.levelName != "level_0_reserve_01") {
        std::fprintf(stderr, "the reserve level did not start\n");
        return 1;
    }
    level::levelContext.levelPaused = false;
    shell::closeWindow(shell::WindowId::A35_LEVEL_START);
    level::beginLevelPlay();

    // One frame of the game, as the engine's loop runs it, timed in halves.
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
        return false;
    };
    rec.setCallbacks(callbacks);

    // The start phase, then the field at rest.
    for (int i = 0; i < 600 && !(level::levelContext.levelRunning && fieldSettled()); ++i)
        rec.step();
    if (!level::levelContext.levelRunning) {
        std::fprintf(stderr, "the level never started running\n");
        return 1;
    }
    int present = 0;
    for (const field::FieldCell& c : field::gameField().cells) present += c.present ? 1 : 0;

    // A quiet frame.
    double quietUpdate = 0, quietRender = 0;
    size_t quietQuads = 0;
    for (int i = 0; i < quietFrames; ++i) {
        rec.step();
        quietUpdate += cost.update;
        quietRender += cost.render;
        quietQuads = std::max(quietQuads, cost.quads);
    }
    quietUpdate /= quietFrames;
    quietRender /= quietFrames;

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
    f.resolutionPhase = 0;
    field::hitNeighboursOfChain(0);
    field::fireSpecialElements();
    const int linked = f.chainLength;
    level::G_INT_TIMER::panel.remaining = 14000.0f;

    std::vector<FrameCost> busy;
    std::vector<platform::Quad> busiestQuads;
    double busiestMs = 0;
    bool settled = false;
    for (int i = 0; i < kMaxResolutionFrames && !settled; ++i) {
        rec.step();
        busy.push_back(cost);
        if (cost.update + cost.render > busiestMs) {
            busiestMs = cost.update + cost.render;
            busiestQuads = rec.frameQuads;
        }
        settled = i > 2 && fieldSettled();
    }

    if (!settled) {
        std::fprintf(stderr,
                     "unsettled: phase %d refill %d coins %d key %d chest %d specials %d "
                     "effects %d/%d\n",
                     f.resolutionPhase, f.afterRefillPending, f.busy.coinsLanding,
                     f.busy.keyWaitingForDoor, f.chestOpening, f.busy.specialHitsPending,
                     f.generalEffects.usedCount(), f.flightEffects.usedCount());
    }
    auto bareFrame = [&]() {
        const Uint64 t0 = SDL_GetPerformanceCounter();
        rec.beginScene();
        for (const platform::Quad& q : busiestQuads) rec.HookedPlatform::renderQuad(q);
        rec.endScene();
        gl.Finish();
        return ms(t0, SDL_GetPerformanceCounter());
    };
    double bareMs = 0;
    const int bareRounds = 100;
    for (int i = 0; i < bareRounds; ++i) bareMs += bareFrame();
    bareMs /= bareRounds;

    double updateSum = 0, renderSum = 0, updateMax = 0;
    size_t quadsMax = 0;
    for (const FrameCost& c : busy) {
        updateSum += c.update;
        renderSum += c.render;
        updateMax = std::max(updateMax, c.update);
        quadsMax = std::max(quadsMax, c.quads);
    }
    const double n = static_cast<double>(busy.size());
    std::printf("level_0_reserve_01: %d present cells; chain of %d links; delta %.4f s\n", present,
                linked, kDelta);
    std::printf("quiet frame:    update %.3f ms, render %.3f ms, %zu quads\n", quietUpdate,
                quietRender, quietQuads);
    std::printf(
        "resolution:     %zu frames to settle%s; mean update %.3f ms (max %.3f), "
        "mean render %.3f ms, up to %zu quads\n",
        busy.size(), settled ? "" : " (cut off)", updateSum / n, updateMax, renderSum / n,
        quadsMax);
    std::printf("busiest frame:  %.3f ms with %zu quads\n", busiestMs, busiestQuads.size());
    std::printf("bare quads:     %.3f ms for the same %zu quads\n", bareMs, busiestQuads.size());
    std::printf("ratio busiest/bare: %.3f\n", busiestMs / bareMs);

    level::leaveLevel();
    freeAllTextures();
    setPlatformInterface(nullptr);
    rec.shutdown();
    return 0;
}
