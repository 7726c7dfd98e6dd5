// Window 31, the view: the panels of the screen below (the main menu or the
// city map) slide away so the player can look at the city scene, which
// keeps answering the mouse everywhere but on the small panel with a back
// button, which alone stays: it slides in when the mouse moves and out again
// once the mouse has stayed away from it for `a31_view.show_time`. Back or
// Escape slides it away and gives the screen below its panels back. A press
// on Back while the panel slides, or on the place it slides in to, is
// answered: the panel stops under the pointer, or stands there at once.
//
// Not a dialog: no shadow, sounds or texture group of its own.
// A popup over the view (building info, message, person info, the final
// window) sets `viewCovered` and hides the small panel; while it is set the
// view's update rests.
#pragma once

#include <array>

#include "z_gui_button.h"
#include "z_node.h"
#include "z_types.h"

namespace city_windows {

// The screen the view was opened over.
enum class ViewEntrance : int { MainMenu = 0, CityMap = 1 };

namespace A31_VIEW {

struct ViewState {
    zest::NodePtr panel;  // "a31_main"
    zest::Gui::ButtonPtr back;
    std::array<zest::NodePtr, 3> clouds;  // "a31_cloud_1", "a31_cloud_up_1", "a31_cloud_up_2"
    ViewEntrance origin = ViewEntrance::MainMenu;
    bool panelShown = false;  // in, or sliding in
    bool vanishing = false;   // the close effect runs
    bool viewCovered = false;
    // A press on Back caught it sliding: the panel holds still until the
    // press is over, then slides on in.
    bool heldByPress = false;
    int idleTime = 0;  // ms the shown panel has had the mouse outside it
    int showTime = 0;
    zest::PointF panelShowPos, panelHidePos;
    zest::PointF lastMouse;
};

// Opens over the main menu or the city map: their panels slide out, the
// small panel slides in, the city takes the mouse. True.
bool open(ViewEntrance from);
bool update();
bool frame();
bool render();

// The small panel slides in (show) or out (hide); each only when it is not
// already on its way there.
void showPanel();
void hidePanel();
// Starts the close: the small panel slides away from where it is.
void vanish();
void onBack();
// Gives the screen below back and closes window 31: at the end of the vanish
// effect, and at once by the scene changes that leave the city from the view.
void onClosed();

// Set by a popup over the view while it stands.
bool& viewCovered();
// The small panel is in (or sliding in) and the mouse rests on it: the city
// under the panel does not answer the mouse, so Back is never taken by a
// building or a house behind it.
bool holdsPointer();
// A popup over the city covers what it stands on: the view when that is
// open (its cover byte set, its panel hidden), else the city map and the main
// menu that are open (their cover bytes set, their panels hidden).
// `uncoverScreensBelow` gives them back.
void coverScreensBelow();
void uncoverScreensBelow();
const ViewState& state();

}  // namespace A31_VIEW
}  // namespace city_windows
