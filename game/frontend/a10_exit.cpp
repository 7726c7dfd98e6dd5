#include "frontend/a10_exit.h"

#include "frontend/a2_main_menu.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_texture.h"

namespace frontend {
namespace A10_EXIT {

namespace {

const int kGroup = 10;
const char* const kFigures[] = {"a10_zeus_normal", "a10_zeus_yes", "a10_zeus_no"};
enum Figure { kNormal, kYes, kNo };

WindowModule g_window(shell::WindowId::A10_EXIT, DialogForm::Normal);
zest::NodePtr g_figures[3];

// Only the one figure shows.
void showFigure(Figure shown) {
    for (int i = 0; i < 3; ++i)
        if (g_figures[i]) g_figures[i]->setVisible(i == shown);
}

// Leaving a button calms the figure only when it still shows that button's
// face: the menu runs Yes before No, so going straight from No onto Yes
// covers Yes before it uncovers No.
void leave(Figure left) {
    if (g_figures[left] && g_figures[left]->isVisible()) showFigure(kNormal);
}

void bindButtons() {
    g_window.menu = createWindowMenu("a10_exit");
    // Without its menu the question still closes by Escape.
    if (!g_window.menu) return;
    bindMenuButton(g_window, "a10_yes", onYes, onHoverYes, onLeaveYes);
    bindMenuButton(g_window, "a10_no", onNo, onHoverNo, onLeaveNo);
    g_window.window->addChild(g_window.menu, false);
}

void createNodes() {
    zest::loadTextureGroup(kGroup);
    g_window.window = shell::createSceneNode("a10_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    for (int i = 0; i < 3; ++i) {
        g_figures[i] = shell::createSceneNode(kFigures[i]);
        g_window.window->addChild(g_figures[i], false);
    }
    showFigure(kNormal);
    bindButtons();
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
void onHoverYes() { showFigure(kYes); }
void onLeaveYes() { leave(kYes); }
void onHoverNo() { showFigure(kNo); }
void onLeaveNo() { leave(kNo); }

const WindowModule& window() { return g_window; }

zest::NodePtr figure(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kFigures[i]) return g_figures[i];
    return zest::NodePtr();
}

}  // namespace A10_EXIT
}  // namespace frontend
