// What every screen and dialog of the front end shares. A window is a module
// of free functions over file-static state; a dialog keeps one
// `WindowModule` record in its file and runs these steps around its own:
// open marks it appearing and modal (the flag it found is kept), input is
// ignored until the appear effect has ended and again from the start of the
// close, the close end comes once when the close effect has ended, and the
// shadow is drawn only by a dialog that opened over no other. A dialog gets
// its buttons from one GUI menu made by name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/window_table.h"
#include "z_gui_menu.h"
#include "z_lua.h"
#include "z_node.h"

namespace frontend {

using MenuPtr = std::shared_ptr<zest::Gui::Menu>;

// GUI[name] with all its items, when that descriptor is a menu (type 6). A
// missing descriptor or one of another type is logged by the engine and
// gives an empty handle, which the dialog checks.
MenuPtr createWindowMenu(const std::string& name);

// The menu's item of that name as a `T` (Gui::Button, Gui::Edit,
// Gui::CheckBox, Gui::List). Empty without a menu, without such an item, and
// when the item is of another class: a dialog never drives a check box as if
// it were a button.
template <class T>
std::shared_ptr<T> getMenuItem(const MenuPtr& menu, const std::string& name) {
    if (!menu) return std::shared_ptr<T>();
    return std::dynamic_pointer_cast<T>(menu->getItem(name));
}

// The two sets of sounds and close effects a dialog uses.
enum class DialogForm {
    Normal,  // "win_normal_app", closes with "win_dis_scale", "win_normal_dis"
    Small,   // "win_small_app", closes with "win_dis_angle", "win_small_dis"
};

// The state of one dialog.
struct WindowModule {
    WindowModule(shell::WindowId windowId, DialogForm dialogForm)
        : id(windowId), form(dialogForm) {}

    shell::WindowId id;
    DialogForm form;
    // The dialog's tree: its appear effect comes with it from its descriptor;
    // the menu, pictures and texts are its children.
    zest::NodePtr window;
    // The darkening behind the dialog; never a child of the window.
    zest::NodePtr shadow;
    MenuPtr menu;
    bool appearing = false;
    bool closing = false;
    // Set by a dialog opened over this one, cleared by it when it closes.
    bool busy = false;
    // `modalFlag()` when the dialog opened: set means another dialog was open,
    // so this one draws no shadow and gives the flag back set.
    bool savedModal = false;
};

// The menu's button `item` with its click and, when given, its cover and
// uncover calls. A missing menu or item is logged by name and skipped; the
// dialog goes on with the buttons it has.
void bindMenuButton(const WindowModule& w, const std::string& item, std::function<void()> click,
                    std::function<void()> cover = nullptr, std::function<void()> uncover = nullptr);

// The open steps after the nodes are made: appearing, not closing, not busy,
// the menu cursor, modal (keeping the flag found), the open sound.
void markOpened(WindowModule& w);

// False while the dialog ignores input: busy, appearing or closing.
inline bool takesInput(const WindowModule& w) { return !w.busy && !w.appearing && !w.closing; }

// The update step of a dialog: nothing while it ignores input; Escape let go
// gives `onEscape`; otherwise the menu's buttons take the frame's input.
void updateDialog(WindowModule& w, const std::function<void()>& onEscape);

// The frame step: the appear ends (and a close that began during it ends)
// when the window node's effect has finished; a node without an effect
// counts as finished. True once, in the frame the close end is due.
bool closeEnded(WindowModule& w);

// Starts closing: the close effect of the dialog's form (or `closeFx`) on the
// window, the shadow fades, the close sound. A second call while closing
// does nothing.
void beginClose(WindowModule& w, const char* closeFx = nullptr);

// `modalFlag()` back to what the dialog found.
void restoreModal(const WindowModule& w);

// The shadow (unless another dialog was open) and the window.
void draw(const WindowModule& w);
// The shadow and the window, for a dialog that darkens what lies under it
// even over another dialog.
void drawShadowed(const WindowModule& w);

// The sound's own default fade.
constexpr int kDefaultFade = -1000;

// `key` of the game configuration's window table `table`. A missing table is
// logged by name and every key of it reads as nil (0, "" or (0, 0)), so a
// window without its table goes on instead of ending the program.
zest::Lua::StackValue configValue(const char* table, const char* key);
// The display text texts.<table>.<key>; a missing sub-table of `texts` is
// logged by name and reads as "".
std::string frontText(const char* table, const char* key);

}  // namespace frontend
