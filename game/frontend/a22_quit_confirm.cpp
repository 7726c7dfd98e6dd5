#include "frontend/a22_quit_confirm.h"

#include "frontend/exit_figures.h"
#include "level/level_flow.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"
#include "z_core.h"
#include "z_sound.h"
#include "z_texture.h"

namespace frontend {
namespace A22_QUIT_CONFIRM {

namespace {

// The exit question's pictures.
const int kGroup = 10;
WindowModule g_window(shell::WindowId::A22_QUIT_CONFIRM, DialogForm::Normal);
ExitFigures g_figures;

void quit() {
    zest::requestQuit();
    zest::stopMusic(kDefaultFade);
}

// Nothing here would be answered: these screens take no question.
bool answeredAtOnce() {
    using W = shell::WindowId;
    return shell::isWindowOpen(W::A13_LOADING) || shell::isWindowOpen(W::A23_COMICS) ||
           shell::isWindowOpen(W::A10_EXIT);
}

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
    shell::closeWindow(g_window.id);
}

}  // namespace

bool open() {
    if (answeredAtOnce()) {
        quit();
        return true;
    }
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    createNodes();
    // As the other dialogs open, but the cursor stays what it was: the
    // question may come over any screen.
    g_window.appearing = true;
    g_window.closing = false;
    g_window.busy = false;
    g_window.savedModal = shell::modalFlag;
    shell::modalFlag = true;
    zest::playSound("win_normal_app", kDefaultFade);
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

// Leaving here leaves an unfinished level as every other way out of it
// does.
void onYes() {
    level::rollBackLevelTotals();
    quit();
}

void onNo() { beginClose(); }

const WindowModule& window() { return g_window; }
zest::NodePtr figure(const std::string& name) { return g_figures.figure(name); }

}  // namespace A22_QUIT_CONFIRM
}  // namespace frontend
