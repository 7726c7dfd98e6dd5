// Window 43, the map help: the city map's paged help, opened by the map's
// help button. Each page is a row of captioned pictures named by
// `a43_maphelp.page`; next and previous turn the pages in a ring under a
// counter ("%1%/%2%" of `texts.a43_maphelp.counter`), ok or Escape closes.
// A normal dialog with a two-step appear and a logo; it opens over the map's
// panels without hiding them, covers the map and keeps the city's input off
// until its close has ended.
#pragma once

#include <array>
#include <string>

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace city_windows {
namespace A43_MAP_HELP {

// The most pages, and the most pictures on one page, the window holds; a
// configuration beyond them is cut (and logged).
constexpr int kMaxPages = 20;
constexpr int kMaxPageNodes = 10;

struct MapHelp {
    zest::NodePtr logo;
    zest::Gui::ButtonPtr ok, next, prev;
    zest::NodePtr pageHolder;
    zest::TextNodePtr counter;
    int maxPages = 1;
    int currentPage = 0;
    std::array<int, kMaxPages> pageSizes{};
    std::array<std::array<zest::NodePtr, kMaxPageNodes>, kMaxPages> pageNodes;
    std::string counterFormat;
};

// Opens over the city map; true.
bool open();
void onNext();
void onPrev();
void onOk();
void beginClose();

shell::Dialog& dialog();
const MapHelp& help();

}  // namespace A43_MAP_HELP
}  // namespace city_windows
