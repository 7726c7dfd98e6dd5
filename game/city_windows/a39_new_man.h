// The return to the city map after a level: the economy refresh that takes
// in the level's people, and window 39, the new-people window, which first
// tells the player how many people the level brought. In the normal game the
// window shows only in the first levels of the first chapter; the refresh
// runs when it closes, or at once when it does not show.
#pragma once

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_text_node.h"

namespace city_windows {

// The city recomputed with the level's people, every person re-rated, the
// houses now due shown, the info panel's coloured texts armed and the map's
// post-level timer started (with the timings for new people or for none),
// the map's hover texts and button lights refreshed, the city's input back,
// and the economy written to the gameplay log.
void refreshCityEconomy();

namespace A39_NEW_MAN {

struct NewManWindow {
    zest::TextNodePtr number;  // "nt_a39_num_man"
    zest::Gui::ButtonPtr ok;   // hidden: any click closes the window
};

// Whether the window shows for the last level: it brought people, and the
// debug switch is on or the campaign stands in chapter 0 up to its second
// common level.
bool shows();
// The window, or the refresh at once when it does not show. True.
bool open();
void onOk();
void beginClose();
shell::Dialog& dialog();
const NewManWindow& window();

}  // namespace A39_NEW_MAN
}  // namespace city_windows
