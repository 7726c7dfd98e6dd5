#include "frontend/a10_exit.h"

#include "frontend/a2_main_menu.h"
#include "frontend/exit_figures.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_texture.h"

namespace frontend {
namespace A10_EXIT {

namespace {

const int kGroup = 10;
WindowModule g_window(shell::WindowId::A10_EXIT, DialogForm::Normal);
ExitFigures g_figures;

void createNodes() {
    zest::loadTextureGroup(kGroup);
    g_window.window = shell::createSceneNode("a10_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    g_figures.create(g_window.window);
    g_figures.bindMenu(g_window, onYes, onNo);
}

void onClosed() {
    zest::freeTextureGroup(kGroup);
    restoreModal(g_window);
    mainMenuCovered = false;
    A2_MAIN_MENU::showPanels();
    shell::closeWindow(g_window.id);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    createNodes();
    markOpened(g_window);
    mainMenuCovered = true;
    return true;
}

bool update() {
    updateDialog(g_window, beginClose);
    return true;
}

bool frame() {
    if (closeEnded(g_window)) onClosed();
    return true;
}

bool render() {
    draw(g_window);
    return true;
}

void beginClose() { frontend::beginClose(g_window); }

void closeNow() {
    restoreModal(g_window);
    mainMenuCovered = false;
    shell::closeWindow(g_window.id);
}

// The question stays on screen under the quit's fade.
void onYes() { shell::requestTransition(shell::TransitionKind::Quit); }
void onNo() { beginClose(); }
void onHoverYes() { g_figures.show(ExitFigures::kYes); }
void onLeaveYes() { g_figures.leave(ExitFigures::kYes); }
void onHoverNo() { g_figures.show(ExitFigures::kNo); }
void onLeaveNo() { g_figures.leave(ExitFigures::kNo); }

const WindowModule& window() { return g_window; }

zest::NodePtr figure(const std::string& name) { return g_figures.figure(name); }

}  // namespace A10_EXIT
}  // namespace frontend
