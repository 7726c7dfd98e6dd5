#include "shell/window_table.h"

#include "level/level_stats.h"
#include "shell/app_focus.h"
#include "shell/content_errors.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "z_config.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_log.h"
#include "z_scene.h"
#include "z_userdir.h"

namespace shell {

namespace {

struct WindowHandlers {
    WindowHandler update = nullptr;
    WindowHandler frame = nullptr;
    WindowHandler render = nullptr;
};

struct WindowTable {
    WindowTableEntry table[kWindowTableSize];
    WindowHandlers handlers[kWindowTableSize];
    bool modalFlag = false;
};
shell::ModuleState<WindowTable> g_windows;

using W = WindowId;

// The orders in which the passes visit the windows. Later windows in the
// render order draw over earlier ones: the city scene first, the quit
// confirmation last.
const WindowId kUpdateOrder[] = {W::LEVEL_SCREEN,     W::A2_MAIN_MENU,      W::A3_MAP,
                                 W::A4_INGAME,        W::A5_OPTIONS,        W::A6_HIGH_SCORES,
                                 W::A7_LEVEL_SUMMARY, W::A9_PLAYER_LIST,    W::A10_EXIT,
                                 W::A13_LOADING,      W::A14_ABORT,         W::A15_CONTINUE,
                                 W::A16_PLAYER_NAME,  W::A17_PLAYER_DELETE, W::A18_SHOW_AGAIN,
                                 W::A12_CREDITS,      W::EMPTY_WINDOW,      W::A20_DIFFICULTY,
                                 W::A21_WALL,         W::A23_COMICS,        W::A25_TREASURES,
                                 W::A24_STATISTICS,   W::A26_CASTLE,        W::A27_CASTLE_UPGRADE,
                                 W::A32_BUILD_INFO,   W::A33_MAP_RESULT,    W::A34_PEOPLE,
                                 W::A35_LEVEL_START,  W::A36_LEVEL_FAILED,  W::A37_TROPHY,
                                 W::A38_FESTIVAL,     W::A39_NEW_MAN,       W::A40_MESSAGE,
                                 W::A41_WINDOW,       W::A42_WALL_MESSAGE,  W::A43_MAP_HELP,
                                 W::A44_GAME_HELP,    W::A45_NEW_STATUS,    W::A46_WINDOW,
                                 W::A47_FINAL,        W::A11_CONFIRM,       W::M_MAP,
                                 W::M_MAN_INFO,       W::A31_VIEW,          W::A8_TIPS};
// The city scene and the person info window run after these, by their own
// rules.
const WindowId kFrameOrder[] = {W::LEVEL_SCREEN,       W::A2_MAIN_MENU,    W::A3_MAP,
                                W::A4_INGAME,          W::A5_OPTIONS,      W::A6_HIGH_SCORES,
                                W::A7_LEVEL_SUMMARY,   W::A8_TIPS,         W::A9_PLAYER_LIST,
                                W::A13_LOADING,        W::A10_EXIT,        W::A14_ABORT,
                                W::A15_CONTINUE,       W::A16_PLAYER_NAME, W::A17_PLAYER_DELETE,
                                W::A18_SHOW_AGAIN,     W::A12_CREDITS,     W::EMPTY_WINDOW,
                                W::A20_DIFFICULTY,     W::A21_WALL,        W::A23_COMICS,
                                W::A25_TREASURES,      W::A24_STATISTICS,  W::A26_CASTLE,
                                W::A27_CASTLE_UPGRADE, W::A31_VIEW,        W::A32_BUILD_INFO,
                                W::A33_MAP_RESULT,     W::A34_PEOPLE,      W::A35_LEVEL_START,
                                W::A36_LEVEL_FAILED,   W::A37_TROPHY,      W::A38_FESTIVAL,
                                W::A39_NEW_MAN,        W::A40_MESSAGE,     W::A41_WINDOW,
                                W::A42_WALL_MESSAGE,   W::A43_MAP_HELP,    W::A44_GAME_HELP,
                                W::A45_NEW_STATUS,     W::A46_WINDOW,      W::A47_FINAL,
                                W::A11_CONFIRM};
const WindowId kRenderOrder[] = {W::M_MAP,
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
                                 W::EMPTY_WINDOW,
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
                                 W::A41_WINDOW,
                                 W::A42_WALL_MESSAGE,
                                 W::A43_MAP_HELP,
                                 W::A44_GAME_HELP,
                                 W::A45_NEW_STATUS,
                                 W::A46_WINDOW,
                                 W::A47_FINAL,
                                 W::A11_CONFIRM,
                                 W::A20_DIFFICULTY,
                                 W::A8_TIPS,
                                 W::A22_QUIT_CONFIRM};

// The scene layer that holds the cursor, drawn over everything.
const int kTopSceneLayer = 10000;

bool validId(WindowId id) { return windowNumber(id) >= 0 && windowNumber(id) < kWindowTableSize; }

// Ids from code outside the table would index past it.
bool checkedId(WindowId id) {
    if (validId(id)) return true;
    ZLOGF(zest::kLogError,
          boost::format("window id %1% is outside the window table") % windowNumber(id));
    return false;
}

WindowTableEntry& entry(WindowId id) { return g_windows->table[windowNumber(id)]; }
WindowHandlers& handlers(WindowId id) { return g_windows->handlers[windowNumber(id)]; }

bool run(WindowHandler handler) { return handler ? handler() : true; }

// The city scene and the person info window answer nothing the passes use.
bool resultIgnored(WindowId id) { return id == W::M_MAP || id == W::M_MAN_INFO; }

}  // namespace

void registerWindowHandlers(WindowId id, WindowHandler update, WindowHandler frame,
                            WindowHandler render) {
    if (!checkedId(id)) return;
    handlers(id).update = update;
    handlers(id).frame = frame;
    handlers(id).render = render;
}

void clearWindowHandlers() {
    for (WindowHandlers& h : g_windows->handlers) h = WindowHandlers();
}

bool& modalFlag() { return g_windows->modalFlag; }

void clearWindowTable() {
    for (WindowTableEntry& e : g_windows->table) e = WindowTableEntry();
}

void openWindow(WindowId id) {
    if (!checkedId(id)) return;
    entry(id).update = entry(id).frame = entry(id).render = true;
}

void closeWindow(WindowId id) {
    if (!checkedId(id)) return;
    entry(id) = WindowTableEntry();
}

bool isWindowOpen(WindowId id) {
    return validId(id) && (entry(id).update || entry(id).frame || entry(id).render);
}

bool isWindowClosed(WindowId id) { return !isWindowOpen(id); }

bool isUpdateEnabled(WindowId id) { return validId(id) && entry(id).update; }
bool isFrameEnabled(WindowId id) { return validId(id) && entry(id).frame; }
bool isRenderEnabled(WindowId id) { return validId(id) && entry(id).render; }

bool updateWindows() {
    if (appPaused()) return true;

    // Both keys work during transitions and over the quit confirmation.
    if (keyScreenshot.isReleased()) zest::saveScreenshot("");
    if (keyFullscreen.isReleased()) zest::setFullscreen(!zest::engineConfig().fullscreen);

    if (isTransitionBusy()) return true;

    if (entry(W::A22_QUIT_CONFIRM).update) {
        if (run(handlers(W::A22_QUIT_CONFIRM).update)) return true;
        zest::requestQuit();
        return false;
    }

    for (WindowId id : kUpdateOrder) {
        if (!entry(id).update) continue;
        if (run(handlers(id).update) || resultIgnored(id)) continue;
        zest::requestQuit();
        return false;
    }
    return true;
}

namespace {

bool runFramePass() {
    updateWindows();
    level::LevelStats::addPlayTime();
    updateFrameTick();
    stepTransition();

    if (entry(W::A22_QUIT_CONFIRM).frame) {
        if (!run(handlers(W::A22_QUIT_CONFIRM).frame)) {
            zest::requestQuit();
            return false;
        }
    } else {
        for (WindowId id : kFrameOrder) {
            if (!entry(id).frame) continue;
            if (run(handlers(id).frame)) continue;
            zest::requestQuit();
            return false;
        }
        if (entry(W::M_MAP).frame) run(handlers(W::M_MAP).frame);
        // The person info window goes by its update flag in every pass.
        if (entry(W::M_MAN_INFO).update) run(handlers(W::M_MAN_INFO).frame);
    }

    zest::updateScene();
    return true;
}

bool runRenderPass() {
    for (WindowId id : kRenderOrder) {
        const bool enabled = id == W::M_MAN_INFO ? entry(id).update : entry(id).render;
        if (!enabled) continue;
        if (run(handlers(id).render) || resultIgnored(id)) continue;
        zest::requestQuit();
        return false;
    }
    renderTransition();
    zest::renderSceneLayer(kTopSceneLayer);
    return true;
}

}  // namespace

// Broken content met in a pass ends the game here, at the edge of the engine's
// callbacks, instead of unwinding through the engine.
bool frameWindows() { return runGuarded("the frame", runFramePass); }
bool renderWindows() { return runGuarded("the drawing", runRenderPass); }

}  // namespace shell
