// Three small panels of the level screen, driven by the interface
// controller in this order:
// - the menu panel: a menu button opening the in-game menu and a help
//   button opening the game help; Escape also opens the menu;
// - the view panel: a button that hides the whole interface and the field
//   so that the player can look at the level's backdrop; the next click or
//   Escape brings everything back;
// - the top panel: a main node and, with `debug.gamefield_up_panel`, a line
//   naming the chapter, the level and its mode.
// A missing or wrong button descriptor is logged and the panel works
// without that button.
#pragma once

#include "shell/key_bindings.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace level {

namespace G_INT_MENU {
struct Panel {
    bool loaded = false;
    zest::Gui::ButtonPtr menuButton, helpButton;
    zest::NodePtr main, back;
};
// The panel of the level being played; each load makes it afresh.
Panel& panel();
void load();
void input();
void render();
void show();
void hide();
// The buttons' click callbacks.
void openInGameMenu();
void openGameHelp();
}  // namespace G_INT_MENU

namespace G_INT_VIEW {
struct Panel {
    bool loaded = false;
    shell::InputAction left, right;
    zest::Gui::ButtonPtr viewButton;
    zest::NodePtr back, main;
    // The interface and the field are hidden by the view button; the hover
    // popups and the menu panel take no input while it is set.
    bool interfaceHidden = false;
};
// The panel of the level being played; each load makes it afresh. The
// field and the other panels read whether the interface is hidden.
Panel& panel();
void load();
void input();
void render();
void show();
void hide();
// The view button's click: hides the interface and the field and stops the
// level clock.
void hideHud();
}  // namespace G_INT_VIEW

namespace G_INT_UP {
struct Panel {
    bool loaded = false;
    zest::NodePtr back, main;
    zest::TextNodePtr text;
};
// The panel of the level being played; each load makes it afresh.
Panel& panel();
void load();
void render();
void show();
void hide();
// The top line: chapter + 1, common level + 1 and the mode's title.
std::string upText(int chapter, int levelCommon, const std::string& modeName);
}  // namespace G_INT_UP

}  // namespace level
