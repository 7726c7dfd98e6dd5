/*
 * Shows the credits as text nodes in a scroll window, each moved and coloured by an effect of its
 * own. Opening builds the nodes, starts the effects and places the lines once. From then on the
 * dialog's frame step advances the effects and copies their state to the nodes. The texts and
 * their effects sit in two arrays matched by index, so both must keep the same length and order.
 */
#include "frontend/a12_credits.h"

#include <boost/format.hpp>

#include "frontend/scroll_window.h"
#include "shell/module_state.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_log.h"

namespace frontend {
namespace A12_CREDITS {

namespace {

void input();
void frame();
shell::Dialog creditsDialog() {
    shell::Dialog d = scrollDialog(shell::WindowId::A12_CREDITS);
    d.covers = shell::WindowId::A5_OPTIONS;
    d.steps.escape = beginClose;
    d.steps.input = input;
    d.steps.frame = frame;
    return d;
}
struct WindowState {
    shell::Dialog dialog = creditsDialog();
    ScrollParts parts;
    std::vector<zest::TextNodePtr> lines;
    std::vector<zest::Fx> lineFx;
    int rounds = 0;
};
shell::ModuleState<WindowState> g_state;

int creditLineCount() {
    const zest::Lua::StackValue strings = shell::field(
        shell::field(zest::Lua::State::instance().global("texts"), "a12_credits"), "strings");
    // Anything but a table counts as no lines. A list of 130 is logged and cut to 100, one of 40
    // is taken whole.
    const int count = strings.isTable() ? strings.length() : 0;
    if (count > kMaxCreditLines)
        ZLOGF(zest::kLogWarning, boost::format("credits: %1% lines, the first %2% are shown") %
                                     count % kMaxCreditLines);
    return count < kMaxCreditLines ? count : kMaxCreditLines;
}

// Line i begins to move i pauses after the first; the pause is read again
// at every start.
void startLines() {
    WindowState& s = *g_state;
    int delay = 0;
    for (zest::Fx& fx : s.lineFx) {
        fx.startNamed("a12_string", zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos,
                      zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
        // With a string_pause of 200 the lines wait 0, 200 and 400 ms. The pause is added after
        // use, so the first line starts at once.
        fx.setPause(static_cast<float>(delay), 0.0f);
        delay += shell::configValue("a12_credits", "string_pause").toInt();
    }
    ++s.rounds;
}

// A line takes its effect's colour and place while the effect runs and
// keeps the last ones after.
void showLines() {
    WindowState& s = *g_state;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const zest::Fx& fx = s.lineFx[i];
        // A text that was not found keeps its empty place in the array, so the later lines still
        // match their effects.
        if (fx.isFinished() || !s.lines[i]) continue;
        s.lines[i]->setColor(fx.getColor());
        s.lines[i]->setPosition(fx.getX(), fx.getY(), false);
    }
}

void createNodes() {
    WindowState& s = *g_state;
    const int count = creditLineCount();
    s.lines.clear();
    // Fresh effects replace those of an earlier opening. The texts are numbered from 1, so
    // lines[0] is nt_a12_string_1.
    s.lineFx.assign(static_cast<std::size_t>(count), zest::Fx());
    for (int i = 1; i <= count; ++i)
        s.lines.push_back(shell::getTextNode((boost::format("nt_a12_string_%1%") % i).str()));
    createScrollNodes(s.dialog, "a12_win_normal");
    s.parts.logo = addScrollLogo(s.dialog, "a12_win_logo");
    for (const zest::TextNodePtr& line : s.lines) s.dialog.window->addChild(line, false);
    s.parts.ok = shell::addDialogButton(s.dialog, "a12_ok", onOk);
}

void input() { scrollButtonInput(g_state->parts); }

// The lines run on while the window unrolls and rolls up.
void frame() {
    WindowState& s = *g_state;
    // True means that the dialog has just closed, so its lines are left alone.
    if (shell::stepDialog(s.dialog)) return;
    bool running = false;
    for (zest::Fx& fx : s.lineFx) {
        fx.update(-1);
        // The update stands outside this test, so each effect advances even after one is known to
        // be running.
        running = running || !fx.isFinished();
    }
    // A restart comes before the lines are shown, so they take their new state in this same frame.
    if (!running) startLines();
    showLines();
}

}  // namespace

bool open() {
    WindowState& s = *g_state;
    s.rounds = 0;
    shell::openDialog(s.dialog, createNodes);
    // Needs the effects that createNodes made. It also counts the first round, so lineRounds() is
    // 1 after opening.
    startLines();
    showLines();
    return true;
}

void onOk() { beginClose(); }
void beginClose() { beginScrollClose(g_state->dialog, g_state->parts); }

const shell::Dialog& dialog() { return g_state->dialog; }
const std::vector<zest::TextNodePtr>& lines() { return g_state->lines; }
const std::vector<zest::Fx>& lineEffects() { return g_state->lineFx; }
int lineRounds() { return g_state->rounds; }

}  // namespace A12_CREDITS
}  // namespace frontend
