/*
 * Runs dialogs from opening to close through one table indexed by window number. Registering a
 * Dialog files its record there and gives the window handlers that look the record up at each
 * call. Opening raises `appearing`, beginning a close raises `closing`, and the frame step lowers
 * them once the window's effect has run out; input is taken only while both are down and the
 * window is not covered. A dialog that names a window in `covers` keeps it marked covered until
 * its own close.
 */
#include "shell/dialog.h"

#include <array>
#include <boost/format.hpp>
#include <cstdint>
#include <utility>

#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "z_cursor.h"
#include "z_gui_factory.h"
#include "z_log.h"
#include "z_sound.h"

namespace shell {

namespace {

// Which record each window's handlers run, which windows are covered, and
// in which order the dialogs last opened (a larger number opened later).
struct Dialogs {
    // Plain pointers, not owned: a registered Dialog must outlive every call of its window's
    // handlers. Null means nothing is registered.
    std::array<Dialog*, kWindowTableSize> records{};
    std::array<bool, kWindowTableSize> covered{};
    std::array<std::uint64_t, kWindowTableSize> openedAt{};
    std::uint64_t opened = 0;
};
ModuleState<Dialogs> g_dialogs;

// Slot 0 counts as outside, which is why the loops over the table start at 1.
bool inTable(WindowId id) { return windowNumber(id) > 0 && windowNumber(id) < kWindowTableSize; }

Dialog* recordOf(WindowId id) {
    return inTable(id) ? g_dialogs->records[windowNumber(id)] : nullptr;
}

// The dialog's own name, else its form's; "" names nothing.
const char* chosen(const char* own, const Dialog& d, const char* normal, const char* small) {
    if (own) return own;
    return d.form == DialogForm::Small ? small : normal;
}

void play(const char* sound) {
    if (*sound) zest::playSound(sound, zest::kDefaultFade);
}

void run(void (*step)()) {
    if (step) step();
}

// The appear is over the moment its effect has run out, which the drawing
// of the last frame saw; the frame step that clears the flag comes only after
// this frame's input, and the input must not wait for it.
void endFinishedAppear(Dialog& d) {
    if (!d.appearing || d.closing || !d.window) return;
    const zest::FxPtr fx = d.window->getFx();
    if (!fx || !fx->isFinished()) return;
    // The first effect has ended but the second has not begun. Clearing the flag here would make
    // `stepDialog` return early and never start it.
    if (d.appear == DialogAppear::TwoStep && !d.secondAppear) return;
    d.appearing = false;
}

// The handlers take no argument, so each window number gets its own instance with the number built
// in.
template <int n>
bool updateOf() {
    if (Dialog* d = recordOf(static_cast<WindowId>(n))) {
        endFinishedAppear(*d);
        if (d->steps.update)
            d->steps.update();
        else
            updateDialog(*d);
    }
    return true;
}

template <int n>
bool frameOf() {
    if (Dialog* d = recordOf(static_cast<WindowId>(n))) {
        if (d->steps.frame)
            d->steps.frame();
        else
            stepDialog(*d);
    }
    return true;
}

template <int n>
bool renderOf() {
    if (const Dialog* d = recordOf(static_cast<WindowId>(n))) drawDialog(*d);
    return true;
}

template <int... n>
std::array<DialogHandlers, sizeof...(n)> handlerTable(std::integer_sequence<int, n...>) {
    // Expands to one triple per number, in order, so that entry 5 holds updateOf<5>, frameOf<5>
    // and renderOf<5>.
    return {DialogHandlers{updateOf<n>, frameOf<n>, renderOf<n>}...};
}

const std::array<DialogHandlers, kWindowTableSize> kHandlers =
    handlerTable(std::make_integer_sequence<int, kWindowTableSize>());

// What every close gives back, the effect's end and the immediate one alike.
void giveBack(const Dialog& d) {
    if (d.covers != WindowId::NONE) setCovered(d.covers, false);
    run(d.steps.release);
}

}  // namespace

// Set as a dialog's escape step, it makes the key do nothing; a null step would close the dialog.
void ignoreEscape() {}

MenuPtr createDialogMenu(const std::string& name) {
    // The factory made the element from a type-6 descriptor, so the class is
    // the engine's menu.
    return std::dynamic_pointer_cast<zest::Gui::Menu>(
        zest::createTypedGuiElement(zest::kGuiMenu, name));
}

bool isCovered(WindowId id) { return inTable(id) && g_dialogs->covered[windowNumber(id)]; }

void setCovered(WindowId id, bool covered) {
    if (inTable(id)) g_dialogs->covered[windowNumber(id)] = covered;
}

// A modal dialog still counts while it plays its closing effect, unlike in `standsOverAnother`.
bool isModalDialogOpen() {
    for (int n = 1; n < kWindowTableSize; ++n) {
        if (!isWindowOpen(static_cast<WindowId>(n))) continue;
        const Dialog* d = g_dialogs->records[n];
        if (d && d->modal) return true;
    }
    return false;
}

bool standsOverAnother(const Dialog& d) {
    if (!inTable(d.id)) return false;
    const std::uint64_t mine = g_dialogs->openedAt[windowNumber(d.id)];
    for (int n = 1; n < kWindowTableSize; ++n) {
        if (n == windowNumber(d.id) || !isWindowOpen(static_cast<WindowId>(n))) continue;
        const Dialog* other = g_dialogs->records[n];
        // With A opened as number 3 and B as number 5, B stands over A but A does not stand over
        // B. Once A begins to close, B no longer counts as standing over it.
        if (other && other->modal && !other->closing && g_dialogs->openedAt[n] < mine) return true;
    }
    return false;
}

bool drawsShadow(const Dialog& d) { return d.form == DialogForm::Small || !standsOverAnother(d); }

DialogHandlers dialogHandlers(WindowId id) {
    return inTable(id) ? kHandlers[windowNumber(id)] : DialogHandlers{nullptr, nullptr, nullptr};
}

void registerDialog(Dialog& d) {
    if (!inTable(d.id)) {
        ZLOGF(zest::kLogError,
              boost::format("dialog id %1% is outside the window table") % windowNumber(d.id));
        return;
    }
    g_dialogs->records[windowNumber(d.id)] = &d;
    const DialogHandlers h = dialogHandlers(d.id);
    registerWindowHandlers(d.id, h.update, h.frame, h.render);
}

void openDialog(Dialog& d) {
    registerDialog(d);
    openWindow(d.id);
}

bool openDialog(Dialog& d, void (*createNodes)()) {
    openDialog(d);
    createNodes();
    markOpened(d);
    return true;
}

void markOpened(Dialog& d) {
    d.appearing = true;
    d.closing = false;
    d.secondAppear = false;
    setCovered(d.id, false);
    if (d.setsCursor) zest::setCursor("cursor_menu");
    // Counted up before it is stored, so the first opening gets 1 and 0 stays the mark of a dialog
    // never opened.
    if (inTable(d.id)) g_dialogs->openedAt[windowNumber(d.id)] = ++g_dialogs->opened;
    if (d.covers != WindowId::NONE) setCovered(d.covers, true);
    play(chosen(d.openSound, d, "win_normal_app", "win_small_app"));
}

zest::Gui::ButtonPtr bindMenuButton(const Dialog& d, const std::string& item,
                                    std::function<void()> click, std::function<void()> cover,
                                    std::function<void()> uncover) {
    zest::Gui::ButtonPtr b = getMenuItem<zest::Gui::Button>(d.menu, item);
    if (!b) {
        ZLOGF(zest::kLogError,
              boost::format("window %1% has no button [%2%]") % windowNumber(d.id) % item);
        return b;
    }
    // `click` is called untested, so it must hold a function; the two cover callbacks may be
    // empty.
    b->setClickCallback([click](zest::Gui::Button*) { click(); });
    if (cover) b->setCoverCallback([cover](zest::Gui::Element*) { cover(); });
    if (uncover) b->setUncoverCallback([uncover](zest::Gui::Element*) { uncover(); });
    return b;
}

zest::Gui::ButtonPtr addDialogButton(const Dialog& d, const std::string& name,
                                     std::function<void()> click) {
    zest::Gui::ButtonPtr b = getButton(name);
    if (!b) return b;
    b->setClickCallback([click](zest::Gui::Button*) { click(); });
    if (d.window) d.window->addChild(b, false);
    return b;
}

void createDialogNodes(Dialog& d, const std::string& windowNode) {
    d.window = createSceneNode(windowNode);
    d.shadow = createSceneNode("windows_shadow");
}

// The window node must exist by now, or the menu is kept in the record without being attached to
// it.
void addDialogMenu(Dialog& d, const std::string& menuName, const std::vector<MenuButton>& buttons) {
    d.menu = createDialogMenu(menuName);
    if (!d.menu) return;
    for (const MenuButton& b : buttons) bindMenuButton(d, b.item, b.click);
    if (d.window) d.window->addChild(d.menu, false);
}

bool takesInput(const Dialog& d) { return !isCovered(d.id) && !d.appearing && !d.closing; }

void updateDialog(Dialog& d) {
    if (!takesInput(d)) return;
    if (keyEscape.isReleased()) {
        if (d.steps.escape)
            d.steps.escape();
        else
            beginClose(d);
        // Escape uses up the frame's input: the menu must not also act on a dialog that may just
        // have begun to close.
        return;
    }
    if (d.menu) d.menu->processInput();
    run(d.steps.input);
}

bool stepDialog(Dialog& d) {
    if (!d.appearing && !d.closing) return false;
    if (!isNodeFxFinished(d.window)) return false;
    // Tested before the appear, so a close begun while the dialog was still appearing wins.
    if (d.closing) {
        d.appearing = false;
        d.closing = false;
        giveBack(d);
        // Runs after the covered window is freed and the release step is done, but before
        // `closeWindow`.
        run(d.steps.closed);
        closeWindow(d.id);
        return true;
    }
    // A two-step appear passes here twice: the first effect's end starts the second and keeps
    // `appearing` up, the second's end falls through and lowers it.
    if (d.appear == DialogAppear::TwoStep && !d.secondAppear) {
        d.secondAppear = true;
        if (d.window) d.window->setFx("win_app_scrool2");
        return false;
    }
    d.appearing = false;
    return false;
}

void drawDialog(const Dialog& d) {
    if (d.shadow && drawsShadow(d)) zest::drawNode(d.shadow);
    // A hidden dialog skips its window and its render step, but its shadow is already drawn.
    if (d.steps.hidden && d.steps.hidden()) return;
    if (d.window) zest::drawNode(d.window);
    run(d.steps.render);
}

void beginClose(Dialog& d) {
    // A repeated call must not restart the effect and the sound.
    if (d.closing) return;
    d.closing = true;
    const char* fx = chosen(d.closeFx, d, "win_dis_scale", "win_dis_angle");
    if (d.window && *fx) d.window->setFx(fx);
    if (d.shadow) d.shadow->setFx("windows_shadow_disappear_normal");
    play(chosen(d.closeSound, d, "win_normal_dis", "win_small_dis"));
}

// Closes without effect or sound, and without the `closed` step. The flags stay as they are until
// `markOpened` resets them.
void closeNow(Dialog& d) {
    giveBack(d);
    closeWindow(d.id);
}

}  // namespace shell
