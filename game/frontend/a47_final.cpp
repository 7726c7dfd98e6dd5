/*
 * Shows the closing text on a scroll, built and closed with the shared scroll helpers. `open`
 * takes input away from the view and the city, and `release` undoes the same steps. Ok and Escape
 * both go through `beginClose`.
 */
#include "frontend/a47_final.h"

#include "city/city_scene.h"
#include "city_windows/a31_view.h"
#include "frontend/scroll_window.h"
#include "shell/module_state.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"

namespace frontend {
namespace A47_FINAL {

namespace {

// Declared ahead because `finalDialog` stores them as steps, while `input` needs `g_state`, whose
// type is built with `finalDialog`.
void input();
void release();
shell::Dialog finalDialog() {
    shell::Dialog d = scrollDialog(shell::WindowId::A47_FINAL);
    d.steps.escape = beginClose;
    d.steps.input = input;
    d.steps.release = release;
    return d;
}
struct WindowState {
    shell::Dialog dialog = finalDialog();
    ScrollParts parts;
    zest::TextNodePtr text;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    WindowState& s = *g_state;
    createScrollNodes(s.dialog, "a47_win_normal");
    s.parts.logo = addScrollLogo(s.dialog, "a47_win_logo");
    s.text = shell::getTextNode("nt_a47_text_1");
    s.text->setText(shell::displayText("a47_final", "text"));
    s.dialog.window->addChild(s.text, false);
    s.parts.ok = shell::addDialogButton(s.dialog, "a47_ok", onOk);
}

void input() { scrollButtonInput(g_state->parts); }

// The view (with its small panel) and the city take input again.
void release() {
    city_windows::A31_VIEW::viewCovered() = false;
    // The panel is brought back only if the view window is still open; the covered mark is cleared
    // either way.
    if (shell::isWindowOpen(shell::WindowId::A31_VIEW)) city_windows::A31_VIEW::showPanel();
    city::M_MAP::enableInput();
}

}  // namespace

bool open() {
    shell::openDialog(g_state->dialog, createNodes);
    // Each of these three steps has its counterpart in `release`; a step added here needs one
    // there, or it stays in force after the scroll has gone.
    city_windows::A31_VIEW::viewCovered() = true;
    if (shell::isWindowOpen(shell::WindowId::A31_VIEW)) city_windows::A31_VIEW::hidePanel();
    city::M_MAP::disableInput();
    return true;
}

void onOk() { beginClose(); }
void beginClose() { beginScrollClose(g_state->dialog, g_state->parts); }

const shell::Dialog& dialog() { return g_state->dialog; }
zest::TextNodePtr text() { return g_state->text; }

}  // namespace A47_FINAL
}  // namespace frontend
