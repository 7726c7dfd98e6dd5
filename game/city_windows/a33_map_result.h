// The city's profits after a level: `rollMapResult` draws a gold profit (or
// loss) per resource from the chapter's range for the city's standing in it
// and books their sum when the level is completed; window 33, the map
// result, shows them on the way back to the city map in timed stages (a
// title, the food, defence and culture blocks, an ok sign). A click hurries
// the stages; once all are shown a click or Escape lets the window vanish,
// and the city map and the new-people window follow. A panel over the city
// scene, not a dialog: no shadow, no sounds of its own.
#pragma once

#include <array>

#include "shell/effect_pool.h"
#include "shell/key_bindings.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace city_windows {

constexpr int kMapResultStages = 5;  // title, food, defence, culture, ok

// The last roll, kept for the window.
struct MapResult {
    std::array<int, 3> profit{};  // food, defence, culture; may be negative
    std::array<int, 3> level{};   // their status levels 0..4 at the roll
};
MapResult& mapResult();

// With the debug switch `is_mapresult`: the three profits drawn and their
// sum added to the gold (which never goes below 0) and to `stat_gold` (which
// keeps the signed sum). A missing range rolls 0, with a log line.
void rollMapResult();

namespace A33_MAP_RESULT {

struct ResultWindow {
    zest::NodePtr back, title, okSign;
    std::array<zest::NodePtr, 3> resources;
    std::array<zest::NodePtr, 3> minusBacks;
    std::array<zest::TextNodePtr, 3> texts;
    zest::Gui::ButtonPtr ok;  // hidden and given no input: the sign says it all
    shell::EffectPool effects;
    shell::InputAction click;
    int stage = 0;  // the next stage to show; 5 when all are shown
    std::array<int, kMapResultStages> delays{};
    int elapsed = 0;
    bool vanishing = false;
    int vanishTime = 0, vanishElapsed = 0;
    bool skipUpdate = false;
    bool busy = false;
};

// The text a profit shows: "+n", "0" or "-n".
std::string profitText(int profit);

bool open();
bool update();
bool frame();
bool render();
void vanish();
void onOk();
ResultWindow& window();

}  // namespace A33_MAP_RESULT
}  // namespace city_windows
