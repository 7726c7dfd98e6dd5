/*
 * Fills a scroll dialog with twelve values of the player profile, each as a text node. open hands
 * the dialog and createNodes to the shell; the texts are set in createNodes and nowhere else, so
 * the window does not follow a profile that changes while it is open. Ok and Escape both end in
 * beginClose, which needs the scroll parts that createNodes stored, while closeNow goes without
 * them. Dialog, parts and texts share one module state, which the accessors at the end expose.
 */
#include "frontend/a24_statistics.h"

#include <boost/format.hpp>

#include "frontend/scroll_window.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/typed_lookups.h"

namespace frontend {

namespace {

std::string twoDigits(std::int64_t n) { return (boost::format(n < 10 ? "0%1%" : "%1%") % n).str(); }

}  // namespace

std::string playTimeText(std::int64_t ms) {
    // Whole seconds, the rest dropped: 3725999 ms gives 3725 s and so 01:02:05. A negative time
    // counts as zero.
    const std::int64_t s = ms < 0 ? 0 : ms / 1000;
    return twoDigits(s / 3600) + ":" + twoDigits(s % 3600 / 60) + ":" + twoDigits(s % 60);
}

namespace A24_STATISTICS {

namespace {

void input();
shell::Dialog statisticsDialog() {
    shell::Dialog d = scrollDialog(shell::WindowId::A24_STATISTICS);
    d.covers = shell::WindowId::A25_TREASURES;
    d.steps.escape = beginClose;
    d.steps.input = input;
    return d;
}
struct WindowState {
    shell::Dialog dialog = statisticsDialog();
    ScrollParts parts;
    std::array<zest::TextNodePtr, kStatisticsShown> values;
};
shell::ModuleState<WindowState> g_state;

std::string number(std::int64_t n) { return (boost::format("%1%") % n).str(); }

// The numbers as they stand when the window opens. The best combo is kept
// as the combo popup showed it.
void createNodes() {
    WindowState& s = *g_state;
    const shell::PlayerProfile& p = shell::playerProfile();
    struct Stat {
        const char* node;
        std::string text;
    };
    // The row order is the index order of values(). A row more than kStatisticsShown does not
    // compile, but a row too few does and leaves a null node name for the loop below.
    const Stat stats[kStatisticsShown] = {
        {"nt_a24_stat_chains", number(p.stat_chains)},
        {"nt_a24_stat_chests", number(p.stat_chests)},
        {"nt_a24_stat_chips", number(p.stat_chips)},
        {"nt_a24_stat_coins", number(p.stat_coins)},
        {"nt_a24_stat_gold", number(p.stat_gold)},
        {"nt_a24_stat_heroes", number(p.stat_heroes)},
        {"nt_a24_stat_man", number(p.men)},
        {"nt_a24_stat_max_chain", number(p.stat_max_chain)},
        {"nt_a24_stat_max_combo", number(p.stat_max_combo)},
        {"nt_a24_stat_monoliths", number(p.stat_monoliths)},
        {"nt_a24_stat_playtime", playTimeText(p.stat_playtime)},
        {"nt_a24_stat_score", number(p.score)},
    };
    // The scroll nodes come first, because the loop hangs its texts on s.dialog.window.
    createScrollNodes(s.dialog, "a24_win_normal");
    for (int i = 0; i < kStatisticsShown; ++i) {
        s.values[i] = shell::getTextNode(stats[i].node);
        s.values[i]->setText(stats[i].text);
        s.dialog.window->addChild(s.values[i], false);
    }
    s.parts.logo = addScrollLogo(s.dialog, "a24_win_logo");
    s.parts.ok = shell::addDialogButton(s.dialog, "a24_ok", onOk);
}

void input() { scrollButtonInput(g_state->parts); }

}  // namespace

bool open() { return shell::openDialog(g_state->dialog, createNodes); }

void closeNow() { shell::closeNow(g_state->dialog); }

void onOk() { beginClose(); }
void beginClose() { beginScrollClose(g_state->dialog, g_state->parts); }

const shell::Dialog& dialog() { return g_state->dialog; }
const std::array<zest::TextNodePtr, kStatisticsShown>& values() { return g_state->values; }

}  // namespace A24_STATISTICS
}  // namespace frontend
