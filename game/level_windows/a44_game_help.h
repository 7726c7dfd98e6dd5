// Window 44, the game help: an illustrated book of three tabs (the level
// modes, the field elements, the heroes) whose pages the player leafs
// through with next and previous. Only unlocked pages are shown: a new
// profile unlocks the pages of `a44_gamehelp.open_pages`, and the start of
// a level unlocks the pages that name it as their opening level. Opened from
// the level it pauses the level; opened over the in-game menu it only holds
// the menu's input.
#pragma once

#include <string>
#include <vector>

#include "level_windows/level_window.h"
#include "z_gui_button.h"
#include "z_node.h"

namespace level_windows {

// A help page by its key, 0 to 29: the flags of the profile's `is_gamehelp`
// are indexed by it.
using HelpPageId = int;

// The page of a key ("mode_normal" 0 … "hero_aphrodite" 29); 0 for any other
// key, so an unknown page is readable exactly when "mode_normal" is.
HelpPageId helpPageIdFromKey(const std::string& key);

// Unlocks, for good, every page whose `open_level` is this level's name
// (compared exactly). Called at every level start.
void unlockHelpPages(const std::string& levelName);

// What the book can hold: pages per tab and nodes per page.
constexpr int kMaxHelpPages = 20;
constexpr int kMaxHelpPageNodes = 10;
constexpr int kHelpTabs = 3;

// One unlocked page of a tab: its key and the nodes that make it up.
struct HelpPage {
    std::string key;
    std::vector<std::string> nodes;
};

// The unlocked pages of tab 0, 1 or 2 ("mode_1" … "mode_3") in the order of
// its `order`, read from `a44_gamehelp` and the profile.
std::vector<HelpPage> unlockedHelpPages(int tab);

namespace A44_GAME_HELP {
// Opens the book on the first page of the first tab; always true.
bool open();
// The ok button and Escape.
void beginClose();

// The tab buttons; the current tab's does nothing.
void showTab(int tab);
// Next and previous wrap around.
void nextPage();
void previousPage();

// The buttons in their order.
enum Button { Tab1, Tab2, Tab3, Ok, Next, Previous, ButtonCount };

// What tests read.
const shell::Dialog& dialog();
int currentTab();
int currentPage();
int pageCount();
const std::vector<HelpPage>& pages();
std::string counterText();
zest::Gui::ButtonPtr button(Button b);
zest::NodePtr marker();
zest::NodePtr pageArea();
}  // namespace A44_GAME_HELP

}  // namespace level_windows
