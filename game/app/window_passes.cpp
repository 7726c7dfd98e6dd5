#include "app/window_passes.h"

#include <cstddef>

#include "app/app_focus.h"
#include "city/city_scene.h"
#include "frontend/a48_save_failed.h"
#include "level/level_stats.h"
#include "shell/content_errors.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_layers.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_config.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_scene.h"
#include "z_userdir.h"

namespace app {

namespace {

using shell::WindowId;
using shell::WindowPass;
using W = WindowId;

// The orders in which the passes visit the windows. Later windows in the
// render order draw over earlier ones: the city scene first, the quit
// confirmation and the question before leaving unsaved last.
constexpr WindowId kUpdateOrder[] = {
    W::LEVEL_SCREEN,     W::A2_MAIN_MENU,      W::A3_MAP,
    W::A4_INGAME,        W::A5_OPTIONS,        W::A6_HIGH_SCORES,
    W::A7_LEVEL_SUMMARY, W::A9_PLAYER_LIST,    W::A10_EXIT,
    W::A13_LOADING,      W::A14_ABORT,         W::A15_CONTINUE,
    W::A16_PLAYER_NAME,  W::A17_PLAYER_DELETE, W::A18_SHOW_AGAIN,
    W::A12_CREDITS,      W::NO_WINDOW_19,      W::A20_DIFFICULTY,
    W::A21_WALL,         W::A23_COMICS,        W::A25_TREASURES,
    W::A24_STATISTICS,   W::A26_CASTLE,        W::A27_CASTLE_UPGRADE,
    W::A32_BUILD_INFO,   W::A33_MAP_RESULT,    W::A34_PEOPLE,
    W::A35_LEVEL_START,  W::A36_LEVEL_FAILED,  W::A37_TROPHY,
    W::A38_FESTIVAL,     W::A39_NEW_MAN,       W::A40_MESSAGE,
    W::A41_MAP_DIALOG,   W::A42_WALL_MESSAGE,  W::A43_MAP_HELP,
    W::A44_GAME_HELP,    W::A45_NEW_STATUS,    W::A46_LEVEL_DIALOG,
    W::A47_FINAL,        W::A11_CONFIRM,       W::M_MAP,
    W::M_MAN_INFO,       W::A31_VIEW,          W::A8_TIPS};
// The city scene and the person info window run after these, by their own
// rules.
constexpr WindowId kFrameOrder[] = {
    W::LEVEL_SCREEN,       W::A2_MAIN_MENU,     W::A3_MAP,
    W::A4_INGAME,          W::A5_OPTIONS,       W::A6_HIGH_SCORES,
    W::A7_LEVEL_SUMMARY,   W::A8_TIPS,          W::A9_PLAYER_LIST,
    W::A13_LOADING,        W::A10_EXIT,         W::A14_ABORT,
    W::A15_CONTINUE,       W::A16_PLAYER_NAME,  W::A17_PLAYER_DELETE,
    W::A18_SHOW_AGAIN,     W::A12_CREDITS,      W::NO_WINDOW_19,
    W::A20_DIFFICULTY,     W::A21_WALL,         W::A23_COMICS,
    W::A25_TREASURES,      W::A24_STATISTICS,   W::A26_CASTLE,
    W::A27_CASTLE_UPGRADE, W::A31_VIEW,         W::A32_BUILD_INFO,
    W::A33_MAP_RESULT,     W::A34_PEOPLE,       W::A35_LEVEL_START,
    W::A36_LEVEL_FAILED,   W::A37_TROPHY,       W::A38_FESTIVAL,
    W::A39_NEW_MAN,        W::A40_MESSAGE,      W::A41_MAP_DIALOG,
    W::A42_WALL_MESSAGE,   W::A43_MAP_HELP,     W::A44_GAME_HELP,
    W::A45_NEW_STATUS,     W::A46_LEVEL_DIALOG, W::A47_FINAL,
    W::A11_CONFIRM,        W::A48_SAVE_FAILED};
constexpr WindowId kRenderOrder[] = {W::M_MAP,
                                     W::M_MAN_INFO,
                                     W::LEVEL_SCREEN,
                                     W::A2_MAIN_MENU,
                                     W::A3_MAP,
                                     W::A4_INGAME,
                                     W::A5_OPTIONS,
                                     W::A6_HIGH_SCORES,
                                     W::A7_LEVEL_SUMMARY,
                                     W::A9_PLAYER_LIST,
                                     W::A13_LOADING,
                                     W::A10_EXIT,
                                     W::A14_ABORT,
                                     W::A15_CONTINUE,
                                     W::A16_PLAYER_NAME,
                                     W::A17_PLAYER_DELETE,
                                     W::A18_SHOW_AGAIN,
                                     W::A12_CREDITS,
                                     W::NO_WINDOW_19,
                                     W::A21_WALL,
                                     W::A23_COMICS,
                                     W::A25_TREASURES,
                                     W::A24_STATISTICS,
                                     W::A26_CASTLE,
                                     W::A27_CASTLE_UPGRADE,
                                     W::A31_VIEW,
                                     W::A32_BUILD_INFO,
                                     W::A33_MAP_RESULT,
                                     W::A34_PEOPLE,
                                     W::A35_LEVEL_START,
                                     W::A36_LEVEL_FAILED,
                                     W::A37_TROPHY,
                                     W::A38_FESTIVAL,
                                     W::A39_NEW_MAN,
                                     W::A40_MESSAGE,
                                     W::A41_MAP_DIALOG,
                                     W::A42_WALL_MESSAGE,
                                     W::A43_MAP_HELP,
                                     W::A44_GAME_HELP,
                                     W::A45_NEW_STATUS,
                                     W::A46_LEVEL_DIALOG,
                                     W::A47_FINAL,
                                     W::A11_CONFIRM,
                                     W::A20_DIFFICULTY,
                                     W::A8_TIPS,
                                     W::A48_SAVE_FAILED,
                                     W::A22_QUIT_CONFIRM,
                                     W::A49_LEAVE_UNSAVED};

// Two windows of one number would share its place in the window table and
// run each other's handlers. Every window is drawn, so the render order
// names each once: a number taken twice does not build.
template <std::size_t N>
constexpr bool eachNumberOnce(const WindowId (&order)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (order[i] == order[j]) return false;
    return true;
}
static_assert(eachNumberOnce(kRenderOrder) && eachNumberOnce(kFrameOrder) &&
                  eachNumberOnce(kUpdateOrder),
              "two windows share a number: give the new one a number no enumerator of "
              "WindowId (shell/window_table.h) has");

bool enabled(WindowId id, WindowPass pass) {
    return pass == WindowPass::Update  ? shell::isUpdateEnabled(id)
           : pass == WindowPass::Frame ? shell::isFrameEnabled(id)
                                       : shell::isRenderEnabled(id);
}

bool run(WindowId id, WindowPass pass) { return shell::runWindowHandler(id, pass); }

// The city scene and the person info window answer nothing the passes use.
bool resultIgnored(WindowId id) { return id == W::M_MAP || id == W::M_MAN_INFO; }

}  // namespace

bool updateWindows() {
    if (appPaused()) return true;

    // Both keys work during transitions and over the quit confirmation.
    if (shell::keyScreenshot.isReleased()) zest::saveScreenshot("");
    if (shell::keyFullscreen.isReleased()) zest::setFullscreen(!zest::engineConfig().fullscreen);

    if (shell::isTransitionBusy()) return true;

    // A question or notice that may come over any screen takes the input
    // alone while it stands: the question before leaving unsaved (asked
    // over the quit confirmation), the quit confirmation, then the failed
    // save.
    for (WindowId alone : {W::A49_LEAVE_UNSAVED, W::A22_QUIT_CONFIRM, W::A48_SAVE_FAILED}) {
        if (!enabled(alone, WindowPass::Update)) continue;
        if (run(alone, WindowPass::Update)) return true;
        zest::requestQuit();
        return false;
    }

    for (WindowId id : kUpdateOrder) {
        if (!enabled(id, WindowPass::Update)) continue;
        if (run(id, WindowPass::Update) || resultIgnored(id)) continue;
        zest::requestQuit();
        return false;
    }
    return true;
}

namespace {

bool runFramePass() {
    updateWindows();
    level::LevelStats::addPlayTime();
    shell::updateFrameTick();
    shell::stepTransition();
    frontend::tellFailedSave();

    // The questions of the game's end hold the game still beneath them:
    // only their own effects go on.
    bool alone = false;
    for (WindowId id : {W::A49_LEAVE_UNSAVED, W::A22_QUIT_CONFIRM}) {
        if (!enabled(id, WindowPass::Frame)) continue;
        alone = true;
        if (run(id, WindowPass::Frame)) continue;
        zest::requestQuit();
        return false;
    }
    if (!alone) {
        for (WindowId id : kFrameOrder) {
            if (!enabled(id, WindowPass::Frame)) continue;
            if (run(id, WindowPass::Frame)) continue;
            zest::requestQuit();
            return false;
        }
        if (enabled(W::M_MAP, WindowPass::Frame)) run(W::M_MAP, WindowPass::Frame);
        // The person info window goes by its update flag in every pass.
        if (enabled(W::M_MAN_INFO, WindowPass::Update)) run(W::M_MAN_INFO, WindowPass::Frame);
    }

    zest::updateScene();
    return true;
}

bool runRenderPass() {
    for (WindowId id : kRenderOrder) {
        const WindowPass gate = id == W::M_MAN_INFO ? WindowPass::Update : WindowPass::Render;
        if (enabled(id, gate) && !run(id, WindowPass::Render) && !resultIgnored(id)) {
            zest::requestQuit();
            return false;
        }
        // The city's hover texts over the panels of the screens on the city
        // (the main menu's and the map's), under every window opened over them.
        if (id == W::A3_MAP && enabled(W::M_MAP, WindowPass::Render)) city::M_MAP::renderHovers();
    }
    shell::renderTransition();
    zest::renderSceneLayer(shell::LayerTop);
    return true;
}

}  // namespace

// Broken content met in a pass ends the game here, at the edge of the engine's
// callbacks, instead of unwinding through the engine.
bool frameWindows() { return shell::runGuarded("the frame", runFramePass); }
bool renderWindows() { return shell::runGuarded("the drawing", runRenderPass); }

}  // namespace app
