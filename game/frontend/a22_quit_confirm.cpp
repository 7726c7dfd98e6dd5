#include "frontend/a22_quit_confirm.h"

#include "frontend/exit_figures.h"
#include "level/level_flow.h"
#include "shell/module_state.h"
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
// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A22_QUIT_CONFIRM, DialogForm::Normal};
    ExitFigures figures;
};
shell::ModuleState<WindowState> g_state;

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
    g_state->window.window = shell::createSceneNode("a10_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    g_state->figures.create(g_state->window.window);
    g_state->figures.bindMenu(g_state->window, onYes, onNo);
}

void onClosed() {
    zest::freeTextureGroup(kGroup);
    restoreModal(g_state->window);
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool open() {
    if (answeredAtOnce()) {
        quit();
        return true;
    }
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    createNodes();
    // As the other dialogs open, but the cursor stays what it was: the
    // question may come over any screen.
    g_state->window.appearing = true;
    g_state->window.closing = false;
    g_state->window.busy = false;
    g_state->window.savedModal = shell::modalFlag();
    shell::modalFlag() = true;
    zest::playSound("win_normal_app", kDefaultFade);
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

// Leaving here leaves an unfinished level as every other way out of it
// does.
void onYes() {
    level::rollBackLevelTotals();
    quit();
}

void onNo() { beginClose(); }

const WindowModule& window() { return g_state->window; }
zest::NodePtr figure(const std::string& name) { return g_state->figures.figure(name); }

}  // namespace A22_QUIT_CONFIRM
}  // namespace frontend
