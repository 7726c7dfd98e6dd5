/*
 * Shows pages of pictures over the city map, with the city's input off until the dialog's release
 * step. open() hands createNodes() to the shell, and it resets the shared MapHelp record and loads
 * the configured pages into it once. Turning a page then changes just currentPage, and showPage()
 * hangs that page's ready nodes under one holder and rewrites the counter. Both ok and Escape lead
 * to beginClose().
 */
#include "city_windows/a43_map_help.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_log.h"

namespace city_windows {
namespace A43_MAP_HELP {

namespace {

const char* const kTable = "a43_maphelp";

void input();
void escape();
void release();
shell::Dialog helpDialog() {
    shell::Dialog d(shell::WindowId::A43_MAP_HELP);
    d.appear = shell::DialogAppear::TwoStep;
    d.closeFx = "win_dis_startlevel";
    // The map rests under the help; its panels stay where they are.
    d.covers = shell::WindowId::A3_MAP;
    d.steps.input = input;
    d.steps.escape = escape;
    d.steps.release = release;
    return d;
}
struct WindowState {
    shell::Dialog dialog = helpDialog();
    MapHelp help;
};
shell::ModuleState<WindowState> g_state;

// Hangs the button on dialog.window, which must exist by now, so createNodes() makes the dialog's
// nodes first. A button that isn't found comes back null, and input() skips it.
zest::Gui::ButtonPtr bind(const char* name, void (*click)()) {
    zest::Gui::ButtonPtr b = shell::getButton(name);
    if (!b) return b;
    b->setClickCallback([click](zest::Gui::Button*) { click(); });
    g_state->dialog.window->addChild(b, false);
    return b;
}

// The pages of the configuration, within the window's limits: no page at
// all still shows one, empty.
void readPages(MapHelp& h) {
    const int configured = shell::configValue(kTable, "max_pages").toInt();
    // Kept within 1..kMaxPages: 25 configured pages give 20, and 0 gives 1. The lower bound also
    // keeps the modulo in onNext() from dividing by zero.
    h.maxPages = configured;
    if (h.maxPages < 1) h.maxPages = 1;
    if (h.maxPages > kMaxPages) {
        ZLOGF(zest::kLogWarning, boost::format("%1% has %2% pages; the first %3% are shown") %
                                     kTable % configured % kMaxPages);
        h.maxPages = kMaxPages;
    }
    if (configured < 1) return;  // the one page stays empty
    const zest::Lua::StackValue pages = shell::configValue(kTable, "page");
    for (int p = 0; p < h.maxPages; ++p) {
        // Lua lists count from 1 and the arrays here from 0, so page 0 reads entry 1. An entry
        // that isn't a table gets size 0 and still takes its turn as an empty page.
        const zest::Lua::StackValue page = shell::field(pages, p + 1);
        int size = page.isTable() ? page.length() : 0;
        if (size > kMaxPageNodes) {
            ZLOGF(zest::kLogWarning,
                  boost::format("%1% page %2% names %3% pictures; the first %4% are shown") %
                      kTable % (p + 1) % size % kMaxPageNodes);
            size = kMaxPageNodes;
        }
        h.pageSizes[p] = size;
        for (int j = 0; j < size; ++j)
            h.pageNodes[p][j] = shell::createSceneNode(shell::field(page, j + 1).toString());
    }
}

void showPage() {
    MapHelp& h = g_state->help;
    // Without this the old page's pictures would stay beside the new ones. The nodes themselves
    // live on in pageNodes for the next time round.
    h.pageHolder->removeChildren(false);
    for (int j = 0; j < h.pageSizes[h.currentPage]; ++j)
        h.pageHolder->addChild(h.pageNodes[h.currentPage][j], false);
    if (h.counter)
        h.counter->setText(shell::formatText(h.counterFormat, h.currentPage + 1, h.maxPages));
}

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    MapHelp& h = g_state->help;
    h = MapHelp();
    shell::createDialogNodes(d, "a43_win_normal");
    h.logo = shell::createSceneNode("a43_win_logo");
    d.window->addChild(h.logo, false);
    h.logo->setFx("a35_logo_app");
    h.ok = bind("a43_ok", onOk);
    h.next = bind("a43_next", onNext);
    h.prev = bind("a43_prev", onPrev);
    h.pageHolder = shell::createSceneNode("empty");
    readPages(h);
    h.counterFormat = shell::displayText(kTable, "counter");
    h.counter = shell::getTextNode("nt_a43_counter");
    d.window->addChild(h.pageHolder, false);
    if (h.counter) d.window->addChild(h.counter, false);
    showPage();
    d.window->setFx("win_app_scrool");
}

void input() {
    MapHelp& h = g_state->help;
    for (const zest::Gui::ButtonPtr& b : {h.ok, h.next, h.prev}) {
        // Checked before each button, since a click on ok can start the close within this loop;
        // next and prev then get no input.
        if (g_state->dialog.closing) break;
        if (b) b->processInput();
    }
}

void escape() { beginClose(); }

// At the end of the close (and a close at once): the city answers again.
void release() { city::M_MAP::enableInput(); }

}  // namespace

bool open() {
    const bool opened = shell::openDialog(g_state->dialog, createNodes);
    city::M_MAP::disableInput();
    return opened;
}

void onNext() {
    MapHelp& h = g_state->help;
    h.currentPage = (h.currentPage + 1) % h.maxPages;
    showPage();
}

void onPrev() {
    MapHelp& h = g_state->help;
    // Page 0 is handled apart because (0 - 1) % 3 is -1 in C++, not 2; with three pages, going
    // back from the first shows the last.
    h.currentPage = h.currentPage == 0 ? h.maxPages - 1 : h.currentPage - 1;
    showPage();
}

void onOk() { beginClose(); }

void beginClose() {
    shell::Dialog& d = g_state->dialog;
    if (d.closing) return;
    shell::beginClose(d);
    if (g_state->help.logo) g_state->help.logo->setFx("a35_logo_dis");
}

shell::Dialog& dialog() { return g_state->dialog; }
const MapHelp& help() { return g_state->help; }

}  // namespace A43_MAP_HELP
}  // namespace city_windows
