// Window 5, the options: the music and sound volumes, the system cursor,
// full screen, the colour depth and the tips, each applied the moment it
// changes, and the credits. Opened from the main menu (which has slid its
// panels out first) and from the in-level menu; it holds the input of both
// while it is open. Ok and Escape close it with one line in the gameplay
// log.
#pragma once

#include <memory>

#include "shell/dialog.h"
#include "z_gui_list.h"
#include "z_gui_slider.h"

namespace frontend {
namespace A5_OPTIONS {

// Always true.
bool open();
// Closes the window and logs the values it leaves.
void apply();
void beginClose();

// The controls' callbacks, each with the control's new value.
void onMusicVolume(int volume);
void onSoundVolume(int volume);
void onSystemCursor(int item);  // 0: the system cursor, 1: the game's
void onFullscreen(int item);    // 0: full screen, 1: in a window
void onQuality(int item);       // 0: 16-bit colour, 1: 32-bit (at the next start)
void onTips(int item);          // 0: tips shown, 1: none
void onCredits();

// What tests read.
const shell::Dialog& dialog();
std::shared_ptr<zest::Gui::Slider> slider(const char* name);
std::shared_ptr<zest::Gui::List> list(const char* name);

}  // namespace A5_OPTIONS
}  // namespace frontend
