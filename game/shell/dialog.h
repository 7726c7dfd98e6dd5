// The one shape of every window that opens over the screen. A dialog keeps
// one `Dialog` record in its file and lets the shared steps run it: open
// makes it appear, input waits until the appear effect has ended (one step,
// or two with "win_app_scrool2" after the first) and stops again from the
// start of the close, the close ends once when the close effect has
// finished, and the shadow is drawn by a dialog that stands over no other (a
// small one always darkens what lies below). Which dialogs are open, and in
// which order they opened, is read from the window table each time: no flag
// is carried from one dialog to the next, so dialogs that open and close out
// of turn (a close effect still running as the next opens) leave nothing
// behind. The record's steps hold only what the dialog does its own way;
// every empty one is the shared step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/window_table.h"
#include "z_gui_button.h"
#include "z_gui_menu.h"
#include "z_node.h"

namespace shell {

using MenuPtr = std::shared_ptr<zest::Gui::Menu>;

// GUI[name] with all its items, when that descriptor is a menu (type 6). A
// missing descriptor or one of another type is logged by the engine and
// gives an empty handle, which the dialog checks.
MenuPtr createDialogMenu(const std::string& name);

// The menu's item of that name as a `T` (Gui::Button, Gui::Edit,
// Gui::CheckBox, Gui::List). Empty without a menu, without such an item, and
// when the item is of another class: a dialog never drives a check box as if
// it were a button.
template <class T>
std::shared_ptr<T> getMenuItem(const MenuPtr& menu, const std::string& name) {
    if (!menu) return std::shared_ptr<T>();
    return std::dynamic_pointer_cast<T>(menu->getItem(name));
}

// The two sets of sounds and close effects a dialog starts from.
enum class DialogForm {
    Normal,  // "win_normal_app", closes with "win_dis_scale", "win_normal_dis"
    Small,   // "win_small_app", closes with "win_dis_angle", "win_small_dis";
             // its shadow is drawn even over another dialog
};

enum class DialogAppear {
    OneStep,  // live when the window node's own effect has finished
    TwoStep,  // then "win_app_scrool2", live when that one has finished
};

// What a dialog does its own way. Each is a plain function of the dialog's
// module; an empty one leaves the shared step.
struct DialogSteps {
    // Instead of the shared update (input while it takes input).
    void (*update)() = nullptr;
    // Instead of the shared frame step (appear and close effects).
    void (*frame)() = nullptr;
    // Drawn after the shadow and the window.
    void (*render)() = nullptr;
    // Escape let go while it takes input; the shared one begins the close.
    void (*escape)() = nullptr;
    // More input after the menu's, while it takes input.
    void (*input)() = nullptr;
    // The end of the close effect, after what every close gives back and
    // before the window leaves the table.
    void (*closed)() = nullptr;
    // What every close gives back besides the covered window: at the end of
    // the effect and in an immediate close.
    void (*release)() = nullptr;
    // True while another dialog stands over this one in its place: the
    // window is not drawn (its shadow still is), so that no edge of it shows
    // around the one above.
    bool (*hidden)() = nullptr;
};

// Escape does nothing: only the dialog's own buttons close it.
void ignoreEscape();

// The state of one dialog.
struct Dialog {
    explicit Dialog(WindowId windowId, DialogForm dialogForm = DialogForm::Normal)
        : id(windowId), form(dialogForm) {}

    WindowId id;
    DialogForm form;
    DialogAppear appear = DialogAppear::OneStep;
    // Sounds and close effect: null for the form's, "" for none.
    const char* openSound = nullptr;
    const char* closeFx = nullptr;
    const char* closeSound = nullptr;
    // A dialog that only shows something (a tip) is not modal: it is no
    // open dialog to `isModalDialogOpen`, and one opened over it still
    // darkens the screen; one that may come over any screen leaves the
    // cursor.
    bool modal = true;
    bool setsCursor = true;
    // The window whose input this one holds while it is open (NONE: none).
    WindowId covers = WindowId::NONE;
    DialogSteps steps;

    // The dialog's tree: its appear effect comes with it from its descriptor;
    // the menu, pictures and texts are its children.
    zest::NodePtr window;
    // The darkening behind the dialog; never a child of the window.
    zest::NodePtr shadow;
    MenuPtr menu;
    bool appearing = false;
    bool closing = false;
    // A two-step appear in its second effect.
    bool secondAppear = false;
};

// Whether a dialog (or a screen: the main menu, the map) has another window
// over it holding its input. Set by the dialog that covers it when it opens,
// cleared when that one closes and when it opens itself.
bool isCovered(WindowId id);
void setCovered(WindowId id, bool covered);

// True while a modal dialog (any but one that only shows something, as a
// tip) is open: read from the open windows themselves.
bool isModalDialogOpen();
// True while a modal dialog that opened before this one is open and not
// closing: that one's shadow already darkens the screen. One that is
// closing fades its shadow out, and this one's fades in.
bool standsOverAnother(const Dialog& d);
// Whether the dialog draws its shadow: a small one always, any other
// unless it stands over another.
bool drawsShadow(const Dialog& d);

// The window's three handlers run the steps of the record it last opened
// (or registered) with.
struct DialogHandlers {
    WindowHandler update;
    WindowHandler frame;
    WindowHandler render;
};
DialogHandlers dialogHandlers(WindowId id);

// Gives the dialog's window its handlers without opening it: for dialogs
// that another module opens.
void registerDialog(Dialog& d);
// Registers the dialog and opens its window; the nodes are made after it.
void openDialog(Dialog& d);
// The whole open: registers and opens the window, makes the nodes
// (`createNodes`), then the open steps below. True, as a window's open
// answers.
bool openDialog(Dialog& d, void (*createNodes)());
// The open steps after the nodes are made: appearing, not closing, the menu
// cursor, its place in the order of opening, the covered window held, its
// own cover cleared, the open sound.
void markOpened(Dialog& d);

// The menu's button `item` with its click and, when given, its cover and
// uncover calls. A missing menu or item is logged by name and skipped; the
// dialog goes on with the buttons it has. The button, or empty.
zest::Gui::ButtonPtr bindMenuButton(const Dialog& d, const std::string& item,
                                    std::function<void()> click,
                                    std::function<void()> cover = nullptr,
                                    std::function<void()> uncover = nullptr);

// The button GUI[name] (one of its own, outside any menu) with its click,
// added under the dialog's window after what it already holds. A missing
// button has been logged by the lookup: the dialog goes on without it and
// the handle is empty.
zest::Gui::ButtonPtr addDialogButton(const Dialog& d, const std::string& name,
                                     std::function<void()> click);

// The window node of that name and the shadow behind it.
void createDialogNodes(Dialog& d, const std::string& windowNode);
// One button of a dialog's menu and its click.
struct MenuButton {
    std::string item;
    std::function<void()> click;
};
// The menu of that name with these buttons bound, added under the window
// after what it already holds. Without the menu the dialog has none and
// still closes by Escape.
void addDialogMenu(Dialog& d, const std::string& menuName, const std::vector<MenuButton>& buttons);

// False while the dialog ignores input: covered, appearing or closing.
bool takesInput(const Dialog& d);

// The shared update: nothing while it ignores input; Escape let go gives
// its escape step; otherwise the menu and its own input take the frame's.
void updateDialog(Dialog& d);
// The shared frame step: the appear advances when the window node's effect
// has finished (a node without an effect counts as finished); the close
// ends when the close effect has finished. True in the frame it closed.
bool stepDialog(Dialog& d);
// The shadow (`drawsShadow`), the window (unless hidden), then its own
// drawing.
void drawDialog(const Dialog& d);

// Starts closing: the close effect on the window, the shadow fades, the
// close sound. A second call while closing does nothing.
void beginClose(Dialog& d);
// Closes at once, as scene changes do: no effect, no sound; what every
// close gives back is given back and the nodes stay until the next open
// replaces them.
void closeNow(Dialog& d);

}  // namespace shell
