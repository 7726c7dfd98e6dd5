#include "shell/window_table.h"

#include "shell/app_focus.h"
#include "shell/key_bindings.h"
#include "shell/standins_passes.h"
#include "z_scene.h"
#include "shell/transitions.h"
#include "z_config.h"
#include "z_core.h"
#include "z_log.h"
#include "z_scene.h"
#include "shell/timers.h"
#include "z_userdir.h"

namespace shell {

namespace {

struct WindowHandlers {
    WindowHandler update = nullptr;
    WindowHandler frame = nullptr;
    WindowHandler render = nullptr;
};

WindowTableEntry g_table[kWindowTableSize];
WindowHandlers g_handlers[kWindowTableSize];

// The orders in which the passes visit the windows. Later windows in the
// render order draw over earlier ones.
const WindowId kUpdateOrder[] = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 17, 18,
                                 12, 19, 20, 21, 23, 25, 24, 26, 27, 32, 33, 34, 35, 36, 37,
                                 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 29, 30, 31, 8};
// Windows 29 and 30 run after these, by their own rules.
const WindowId kFrameOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15, 16, 17,
                                18, 12, 19, 20, 21, 23, 25, 24, 26, 27, 31, 32, 33, 34, 35,
                                36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11};
const WindowId kRenderOrder[] = {29, 30, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15, 16, 17,
                                 18, 12, 19, 21, 23, 25, 24, 26, 27, 31, 32, 33, 34, 35, 36, 37,
                                 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 20, 8,  22};

// The scene layer that holds the cursor, drawn over everything.
const int kTopSceneLayer = 10000;

bool validId(WindowId id) { return id >= 0 && id < kWindowTableSize; }

// Ids from code outside the table would index past it.
bool checkedId(WindowId id) {
    if (validId(id)) return true;
    ZLOGF(zest::kLogError, boost::format("window id %1% is outside the window table") % id);
    return false;
}

bool run(WindowHandler handler) { return handler ? handler() : true; }

// The city scene and the person info window answer nothing the passes use.
bool resultIgnored(WindowId id) { return id == kCityMapWindow || id == kPersonInfoWindow; }

}  // namespace

void registerWindowHandlers(WindowId id, WindowHandler update, WindowHandler frame,
                            WindowHandler render) {
    if (!checkedId(id)) return;
    g_handlers[id].update = update;
    g_handlers[id].frame = frame;
    g_handlers[id].render = render;
}

void clearWindowHandlers() {
    for (WindowHandlers& h : g_handlers) h = WindowHandlers();
}

void clearWindowTable() {
    for (WindowTableEntry& e : g_table) e = WindowTableEntry();
}

void openWindow(WindowId id) {
    if (!checkedId(id)) return;
    g_table[id].update = g_table[id].frame = g_table[id].render = true;
}

void closeWindow(WindowId id) {
    if (!checkedId(id)) return;
    g_table[id] = WindowTableEntry();
}

bool isWindowOpen(WindowId id) {
    return validId(id) && (g_table[id].update || g_table[id].frame || g_table[id].render);
}

bool isWindowClosed(WindowId id) { return !isWindowOpen(id); }

bool isUpdateEnabled(WindowId id) { return validId(id) && g_table[id].update; }
bool isFrameEnabled(WindowId id) { return validId(id) && g_table[id].frame; }
bool isRenderEnabled(WindowId id) { return validId(id) && g_table[id].render; }

bool updateWindows() {
    if (appPaused()) return true;

    // Both keys work during transitions and over the quit confirmation.
    if (keyScreenshot.isReleased()) zest::saveScreenshot("");
    if (keyFullscreen.isReleased()) zest::setFullscreen(!zest::engineConfig().fullscreen);

    if (isTransitionBusy()) return true;

    if (g_table[kQuitConfirmWindow].update) {
        if (run(g_handlers[kQuitConfirmWindow].update)) return true;
        zest::requestQuit();
        return false;
    }

    for (WindowId id : kUpdateOrder) {
        if (!g_table[id].update) continue;
        if (run(g_handlers[id].update) || resultIgnored(id)) continue;
        zest::requestQuit();
        return false;
    }
    return true;
}

bool frameWindows() {
    updateWindows();
    addPlayTime();
    updateFrameTick();
    stepTransition();

    if (g_table[kQuitConfirmWindow].frame) {
        if (!run(g_handlers[kQuitConfirmWindow].frame)) {
            zest::requestQuit();
            return false;
        }
    } else {
        for (WindowId id : kFrameOrder) {
            if (!g_table[id].frame) continue;
            if (run(g_handlers[id].frame)) continue;
            zest::requestQuit();
            return false;
        }
        if (g_table[kCityMapWindow].frame) run(g_handlers[kCityMapWindow].frame);
        // The person info window goes by its update flag in every pass.
        if (g_table[kPersonInfoWindow].update) run(g_handlers[kPersonInfoWindow].frame);
    }

    zest::updateScene();
    return true;
}

bool renderWindows() {
    for (WindowId id : kRenderOrder) {
        const bool enabled = id == kPersonInfoWindow ? g_table[id].update : g_table[id].render;
        if (!enabled) continue;
        if (run(g_handlers[id].render) || resultIgnored(id)) continue;
        zest::requestQuit();
        return false;
    }
    renderTransition();
    zest::renderSceneLayer(kTopSceneLayer);
    return true;
}

}  // namespace shell
