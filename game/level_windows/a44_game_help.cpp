/*
 * Shows the help book and keeps track of which of its pages the player has unlocked. The config
 * table `a44_gamehelp` gives each tab its page order, the level that unlocks each page and the
 * nodes a page shows; the profile holds one flag per page. Opening resets the shared state, builds
 * the window and loads the first tab. Changing tab re-reads the unlocked pages and then redraws,
 * while turning a page only redraws. The book can open over the level or over the in-game menu,
 * and only in the first case does it pause and later resume the level.
 */
#include "level_windows/a44_game_help.h"

#include <algorithm>
#include <array>
#include <boost/format.hpp>
#include <set>

#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/task_panel.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_text_node.h"
#include "z_texture.h"

namespace level_windows {

namespace {

using zest::Lua::StackValue;
using W = shell::WindowId;

// A key's place here is its page id and its index into the profile's `is_gamehelp`. Moving an
// entry would make flags already set stand for another page.
const char* const kPageKeys[shell::kHelpPageCount] = {
    "mode_normal",   "mode_med",       "mode_bonus",      "mode_puzzle",     "el_coin",
    "el_bunch",      "el_lightning",   "el_bomb",         "el_time",         "el_tile",
    "el_gem",        "el_med",         "el_chest",        "el_trigger",      "el_phoenix",
    "el_monolith",   "el_monolithgem", "el_megamonolith", "el_lock",         "el_blackchip",
    "el_stone",      "el_door",        "hero_zeus",       "hero_prometheus", "hero_athena",
    "hero_poseidon", "hero_cyclop",    "hero_heracles",   "hero_odysseus",   "hero_aphrodite",
};

const char* const kTabKeys[kHelpTabs] = {"mode_1", "mode_2", "mode_3"};
const char* const kTabButtons[kHelpTabs] = {"a44_mode_1", "a44_mode_2", "a44_mode_3"};

// The book's faults of content, each logged once a game: the pages are read
// at every level start, and the same fault need not fill the log.
shell::ModuleState<std::set<std::string>> g_reported;

void reportOnce(const std::string& message) {
    // insert() reports true only for a message not seen before. The message goes in as an
    // argument, so a percent sign in it is not read as a format.
    if (g_reported->insert(message).second) ZLOGF(zest::kLogError, boost::format("%1%") % message);
}

// A tab's page keys and opening levels, cut to what the book can hold and
// to what the table gives.
struct TabConfig {
    // Entry i of both lists belongs to the same page. Each list is cut on its own, so their
    // lengths may differ.
    std::vector<std::string> order;
    std::vector<std::string> openLevel;
};

// Reads the first n entries as text, or as many as there are: 5 wanted and 3 present gives 3 and
// one report. A value that is not a table counts as empty.
std::vector<std::string> strings(const StackValue& list, int n, const std::string& what) {
    const int have = list.isTable() ? list.length() : 0;
    if (have < n) {
        reportOnce((boost::format("[a44_gamehelp] %1% has %2% entries for %3% pages: the tab "
                                  "reads as fewer pages") %
                    what % have % n)
                       .str());
        n = have;
    }
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(shell::field(list, i).toString());
    return out;
}

// The tab must be in range, as it indexes kTabKeys unchecked.
StackValue tabTable(int tab) {
    return shell::field(shell::configTable("a44_gamehelp"), kTabKeys[tab]);
}

// A missing tab gives two empty lists, which callers treat as a tab without pages.
TabConfig readTab(int tab) {
    TabConfig c;
    const StackValue t = tabTable(tab);
    const std::string key = kTabKeys[tab];
    if (!t.isTable()) {
        reportOnce("[a44_gamehelp] has no tab [" + key + "]: it shows no pages");
        return c;
    }
    int n = shell::field(t, "max_pages").toInt();
    if (n > kMaxHelpPages) {
        reportOnce((boost::format("[a44_gamehelp.%1%] has max_pages %2%: the book holds the "
                                  "first %3%") %
                    key % n % kMaxHelpPages)
                       .str());
        n = kMaxHelpPages;
    }
    // A negative `max_pages` reads as no pages.
    n = std::max(n, 0);
    c.order = strings(shell::field(t, "order"), n, key + ".order");
    c.openLevel = strings(shell::field(t, "open_level"), n, key + ".open_level");
    return c;
}

// The list under the page's own key in the tab's table, cut to kMaxHelpPageNodes. A page without a
// list is still a page, only with nothing on it.
std::vector<std::string> pageNodes(const StackValue& tab, int tabIndex, const std::string& page) {
    const StackValue list = shell::field(tab, page.c_str());
    int n = list.isTable() ? list.length() : 0;
    if (n > kMaxHelpPageNodes) {
        reportOnce((boost::format("[a44_gamehelp.%1%.%2%] lists %3% nodes: the page shows the "
                                  "first %4%") %
                    kTabKeys[tabIndex] % page % n % kMaxHelpPageNodes)
                       .str());
        n = kMaxHelpPageNodes;
    }
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(shell::field(list, i).toString());
    return out;
}

bool unlocked(const std::string& key) {
    return shell::playerProfile().is_gamehelp[static_cast<std::size_t>(helpPageIdFromKey(key))];
}

// What the book keeps while it is open; each open makes it afresh.
void input();
void onClosed();
void releaseLevel();
// The release step is what resumes the level, apart from the closed step, which frees textures.
shell::Dialog bookDialog() {
    shell::Dialog d(W::A44_GAME_HELP);
    d.appear = shell::DialogAppear::TwoStep;
    d.closeFx = "win_dis_startlevel";
    d.steps.escape = A44_GAME_HELP::beginClose;
    d.steps.input = input;
    d.steps.closed = onClosed;
    d.steps.release = releaseLevel;
    return d;
}
// `page` is a 0-based index into `pages`, the unlocked pages of `tab`. `pageNodes` holds the nodes
// now under `area`, and showPage() replaces both together.
struct WindowState {
    shell::Dialog dialog = bookDialog();
    zest::NodePtr logo;
    zest::NodePtr marker;
    zest::NodePtr area;
    zest::TextNodePtr counter;
    std::string counterFormat;
    std::array<zest::Gui::ButtonPtr, A44_GAME_HELP::ButtonCount> buttons{};
    zest::Color inactive{1, 1, 1, 1};
    int tab = 0;
    int page = 0;
    std::vector<HelpPage> pages;
    std::vector<zest::NodePtr> pageNodes;
};
shell::ModuleState<WindowState> g_state;

int count() { return static_cast<int>(g_state->pages.size()); }

// Goes back to the first page and re-reads the unlocked pages, so callers follow it with
// showPage(). The buttons must be bound already, for the marker takes its position from the tab's
// button.
void loadTab() {
    WindowState& s = *g_state;
    s.page = 0;
    s.pages = unlockedHelpPages(s.tab);
    const zest::Gui::ButtonPtr& tabButton = s.buttons[static_cast<std::size_t>(s.tab)];
    if (s.marker) {
        if (tabButton) {
            const zest::hgeVector p = tabButton->getPosition();
            s.marker->setPosition(p.x, p.y);
        }
        s.marker->setFx("a44_active_app");
    }
    // With one page or none there is nowhere to turn, so both arrows are greyed; input() ignores
    // them by the same rule.
    const zest::Color colour = count() > 1 ? zest::Color(1, 1, 1, 1) : s.inactive;
    for (A44_GAME_HELP::Button b : {A44_GAME_HELP::Next, A44_GAME_HELP::Previous})
        if (s.buttons[b]) s.buttons[b]->setColor(colour);
}

// Needs `area` and `counter` to exist. The old page's nodes leave the area before the new ones go
// in.
void showPage() {
    WindowState& s = *g_state;
    s.area->removeChildren(false);
    s.pageNodes.clear();
    // False only for an empty tab, whose area then stays bare.
    if (s.page < count()) {
        for (const std::string& name : s.pages[static_cast<std::size_t>(s.page)].nodes) {
            zest::NodePtr n = shell::createSceneNode(name);
            s.pageNodes.push_back(n);
            s.area->addChild(n, false);
        }
    }
    // An empty tab counts "0/0" rather than a first page it does not have.
    s.counter->setText(shell::formatText(s.counterFormat, count() > 0 ? s.page + 1 : 0, count()));
}

void bindButtons() {
    WindowState& s = *g_state;
    // Both arrays are in the order of the Button enum, tabs first: input() finds the buttons by
    // tab number and by Ok, Next and Previous.
    const char* const names[A44_GAME_HELP::ButtonCount] = {
        kTabButtons[0], kTabButtons[1], kTabButtons[2], "a44_ok", "a44_next", "a44_prev"};
    void (*const clicks[A44_GAME_HELP::ButtonCount])() = {
        [] { A44_GAME_HELP::showTab(0); }, [] { A44_GAME_HELP::showTab(1); },
        [] { A44_GAME_HELP::showTab(2); }, A44_GAME_HELP::beginClose,
        A44_GAME_HELP::nextPage,           A44_GAME_HELP::previousPage};
    for (int i = 0; i < A44_GAME_HELP::ButtonCount; ++i) {
        zest::Gui::ButtonPtr b = shell::getButton(names[i]);
        // A missing button has been logged; the book goes on without it and
        // still closes on Escape.
        if (!b) continue;
        // The lambda keeps its own copy of the pointer, since `clicks` is gone once this function
        // returns.
        void (*click)() = clicks[i];
        b->setClickCallback([click](zest::Gui::Button*) { click(); });
        s.dialog.window->addChild(b, false);
        s.buttons[static_cast<std::size_t>(i)] = b;
    }
}

// The order matters: loadTab() needs the inactive colour, the marker and the buttons, and
// showPage() needs the area and the counter.
void createNodes() {
    WindowState& s = *g_state;
    s.inactive =
        zest::readConfigColor(shell::field(shell::configTable("a21_wall"), "color_set_no_active"));
    s.dialog.window = shell::createSceneNode("a44_win_normal");
    s.logo = shell::createSceneNode("a44_win_logo");
    s.dialog.shadow = shell::createSceneNode("windows_shadow");
    s.marker = shell::createSceneNode("a44_active");
    bindButtons();
    s.area = shell::createSceneNode("empty");
    s.counterFormat = shell::displayText("a44_gamehelp", "counter");
    s.counter = shell::getTextNode("nt_a44_counter");
    s.tab = 0;
    loadTab();
    showPage();
    s.dialog.window->addChild(s.area, false);
    s.dialog.window->addChild(s.counter, false);
    s.dialog.window->addChild(s.marker, false);
    s.dialog.window->addChild(s.logo, false);
    s.logo->setFx("a35_logo_app");
    s.dialog.window->setFx("win_app_scrool");
}

// The button of the current tab gets no input, and the arrows get none unless there are at least
// two pages.
void input() {
    WindowState& s = *g_state;
    for (int t = 0; t < kHelpTabs; ++t)
        if (t != s.tab && s.buttons[static_cast<std::size_t>(t)])
            s.buttons[static_cast<std::size_t>(t)]->processInput();
    if (s.buttons[A44_GAME_HELP::Ok]) s.buttons[A44_GAME_HELP::Ok]->processInput();
    if (count() <= 1) return;
    for (A44_GAME_HELP::Button b : {A44_GAME_HELP::Next, A44_GAME_HELP::Previous})
        if (s.buttons[b]) s.buttons[b]->processInput();
}

// Over the in-game menu the menu keeps the level paused; the shared close
// gives the menu its input back.
void releaseLevel() {
    // The counterpart of open(), which pauses the level only when the menu is not open.
    if (!shell::isWindowOpen(W::A4_INGAME)) resumeLevel();
}

void onClosed() {
    zest::freeTextureGroup(8);
    zest::freeTextureGroup(44);
}

}  // namespace

// Returns 0 for an unknown key as well as for "mode_normal", so the result is always a valid index
// but does not prove that the key was found.
HelpPageId helpPageIdFromKey(const std::string& key) {
    for (int i = 0; i < shell::kHelpPageCount; ++i)
        if (key == kPageKeys[i]) return i;
    return 0;
}

// Only sets flags and never clears them, so repeating it for a level changes nothing. One level
// may unlock several pages, on any tab.
void unlockHelpPages(const std::string& levelName) {
    for (int tab = 0; tab < kHelpTabs; ++tab) {
        const TabConfig c = readTab(tab);
        // Pages are paired with levels by position, so an entry without a partner is left out: 5
        // keys and 3 levels check the first 3.
        const std::size_t n = std::min(c.order.size(), c.openLevel.size());
        for (std::size_t p = 0; p < n; ++p)
            if (c.openLevel[p] == levelName)
                shell::playerProfile()
                    .is_gamehelp[static_cast<std::size_t>(helpPageIdFromKey(c.order[p]))] = true;
    }
}

// Keeps the configured order and leaves out locked pages. The range check comes before any table
// lookup, because the tab indexes kTabKeys.
std::vector<HelpPage> unlockedHelpPages(int tab) {
    std::vector<HelpPage> out;
    if (tab < 0 || tab >= kHelpTabs) return out;
    const TabConfig c = readTab(tab);
    const StackValue t = tabTable(tab);
    for (const std::string& key : c.order)
        if (unlocked(key)) out.push_back({key, pageNodes(t, tab, key)});
    return out;
}

bool A44_GAME_HELP::open() {
    WindowState& s = *g_state;
    shell::assignFresh(s);  // nothing of an earlier opening stays
    const bool overMenu = shell::isWindowOpen(W::A4_INGAME);
    // Set after the reset, which would lose it, and before openDialog() receives the dialog.
    s.dialog.covers = overMenu ? W::A4_INGAME : W::NONE;
    shell::openDialog(s.dialog);
    createNodes();
    shell::markOpened(s.dialog);
    // Over the menu the level is paused already, so its panels are left alone.
    if (!overMenu) {
        level::G_INTERFACE::covers().hideAll();
        level::G_INT_HERO::panel().covers.hideAll();
        level::G_INT_TASK::resetTaskPopups();
        pauseLevel();
    }
    return true;
}

void A44_GAME_HELP::beginClose() {
    // The ok button and Escape may meet in one frame: the book closes once.
    if (g_state->dialog.closing) return;
    shell::beginClose(g_state->dialog);
    if (g_state->logo) g_state->logo->setFx("a35_logo_dis");
}

void A44_GAME_HELP::showTab(int tab) {
    // Choosing the current tab again does nothing, so the reader's page is kept.
    if (tab == g_state->tab || tab < 0 || tab >= kHelpTabs) return;
    g_state->tab = tab;
    loadTab();
    showPage();
}

void A44_GAME_HELP::nextPage() {
    // An empty tab would make the remainder below divide by zero.
    if (count() == 0) return;
    // Wraps at the end: with 3 pages, page 2 goes to (2 + 1) % 3 = 0.
    g_state->page = (g_state->page + 1) % count();
    showPage();
}

void A44_GAME_HELP::previousPage() {
    if (count() == 0) return;
    // Page 0 is handled apart, since in C++ (0 - 1) % 3 is -1 and not 2.
    g_state->page = g_state->page == 0 ? count() - 1 : g_state->page - 1;
    showPage();
}

const shell::Dialog& A44_GAME_HELP::dialog() { return g_state->dialog; }
int A44_GAME_HELP::currentTab() { return g_state->tab; }
int A44_GAME_HELP::currentPage() { return g_state->page; }
int A44_GAME_HELP::pageCount() { return count(); }
const std::vector<HelpPage>& A44_GAME_HELP::pages() { return g_state->pages; }
// Empty until the counter node has been made.
std::string A44_GAME_HELP::counterText() {
    return g_state->counter ? zest::toNarrow(g_state->counter->getWideText()) : std::string();
}
// Null for a number outside the enum as well as for a button that was not found.
zest::Gui::ButtonPtr A44_GAME_HELP::button(Button b) {
    return b >= 0 && b < ButtonCount ? g_state->buttons[b] : zest::Gui::ButtonPtr();
}
zest::NodePtr A44_GAME_HELP::marker() { return g_state->marker; }
zest::NodePtr A44_GAME_HELP::pageArea() { return g_state->area; }

}  // namespace level_windows
