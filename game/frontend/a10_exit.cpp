#include "frontend/a10_exit.h"

#include "frontend/a2_main_menu.h"
#include "frontend/exit_figures.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_texture.h"

namespace frontend {
namespace A10_EXIT {

namespace {

const int kGroup = 10;
// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A10_EXIT, DialogForm::Normal};
    ExitFigures figures;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    zest::loadTextureGroup(kGroup);
    g_state->window.window = shell::createSceneNode("a10_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    g_state->figures.create(g_state->window.window);
    g_state->figures.bindMenu(g_state->window, onYes, onNo);
}

void onClosed() {
    zest::freeTextureGroup(kGroup);
    restoreModal(g_state->window);
    mainMenuCovered() = false;
    A2_MAIN_MENU::showPanels();
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    createNodes();
    markOpened(g_state->window);
    mainMenuCovered() = true;
    return true;
}

bool update() {
    updateDialog(g_state->window, beginClose);
    return true;
}

bool frame() {
    if (closeEnded(g_state->window)) onClosed();
    return true;
}

bool render() {
    draw(g_state->window);
    return true;
}

void beginClose() { frontend::beginClose(g_state->window); }

void closeNow() {
    restoreModal(g_state->window);
    mainMenuCovered() = false;
    shell::closeWindow(g_state->window.id);
}

// The question stays on screen under the quit's fade.
void onYes() { shell::requestTransition(shell::TransitionKind::Quit); }
void onNo() { beginClose(); }
void onHoverYes() { g_state->figures.show(ExitFigures::kYes); }
void onLeaveYes() { g_state->figures.leave(ExitFigures::kYes); }
void onHoverNo() { g_state->figures.show(ExitFigures::kNo); }
void onLeaveNo() { g_state->figures.leave(ExitFigures::kNo); }

const WindowModule& window() { return g_state->window; }

zest::NodePtr figure(const std::string& name) { return g_state->figures.figure(name); }

}  // namespace A10_EXIT
}  // namespace frontend
