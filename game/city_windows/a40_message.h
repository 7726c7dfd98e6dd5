// Window 40, the message window: a small dialog that flies out of the house
// or building a city message stands on to the middle of the screen and shows
// the message's content. Opened by a click on a message's bubble, or by Play
// while a message waits; then its button is the play button and its close
// leaves the city for the next level. It covers the view window's small
// panel when the view is open, else the map's and the main menu's panels.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_node.h"

namespace city_windows {
namespace A40_MESSAGE {

// The flight's end: the middle of the 1024 x 768 screen.
constexpr float kCenterX = 512;
constexpr float kCenterY = 384;
// The tip a message on the stadium offers after its bubble's window.
constexpr int kTipMedComplete = 83;

struct MessageWindow {
    bool onHouse = false;
    int placeNumber = 0;  // house number or building
    std::string name;     // "med" for a build message
    bool beforePlay = false;
    float placeX = 0, placeY = 0;
    bool medalTip = false;
    std::string contentKey;  // the content node is "a40_data_" + key
    zest::NodePtr content;
    zest::Gui::ButtonPtr button;
};

bool open(bool onHouse, int placeNumber, const std::string& name, bool beforePlay);
void onButton();
void beginClose();
shell::Dialog& dialog();
const MessageWindow& window();

}  // namespace A40_MESSAGE
}  // namespace city_windows
