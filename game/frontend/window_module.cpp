/*
 * Steps a dialog through opening, input and closing by the flags of its WindowModule record.
 * markOpened raises `appearing`, closeEnded lowers it when the window's effect is over, and from
 * then on updateDialog passes input on. beginClose raises `closing`, and a later closeEnded
 * answers true once. The modal flag is shared between dialogs, so a markOpened needs its
 * restoreModal, the last opened dialog first.
 */
#include "frontend/window_module.h"

#include <boost/format.hpp>

#include "level_windows/window_texts.h"
#include "shell/key_bindings.h"
#include "shell/node_fx.h"
#include "z_cursor.h"
#include "z_gui_button.h"
#include "z_gui_factory.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_sound.h"

namespace frontend {

namespace {

struct FormNames {
    const char* openSound;
    const char* closeFx;
    const char* closeSound;
};

FormNames namesOf(DialogForm form) {
    if (form == DialogForm::Small) return {"win_small_app", "win_dis_angle", "win_small_dis"};
    return {"win_normal_app", "win_dis_scale", "win_normal_dis"};
}

}  // namespace

MenuPtr createWindowMenu(const std::string& name) {
    // The factory made the element from a type-6 descriptor, so the class is
    // the engine's menu.
    return std::dynamic_pointer_cast<zest::Gui::Menu>(
        zest::createTypedGuiElement(zest::kGuiMenu, name));
}

// The callbacks keep their own copies of the functions, so the caller may pass temporaries.
// `click` is not tested and must be set, since calling an empty std::function throws.
void bindMenuButton(const WindowModule& w, const std::string& item, std::function<void()> click,
                    std::function<void()> cover, std::function<void()> uncover) {
    zest::Gui::ButtonPtr b = getMenuItem<zest::Gui::Button>(w.menu, item);
    if (!b) {
        ZLOGF(zest::kLogError,
              boost::format("window %1% has no button [%2%]") % shell::windowNumber(w.id) % item);
        return;
    }
    b->setClickCallback([click](zest::Gui::Button*) { click(); });
    if (cover) b->setCoverCallback([cover](zest::Gui::Element*) { cover(); });
    if (uncover) b->setUncoverCallback([uncover](zest::Gui::Element*) { uncover(); });
}

void markOpened(WindowModule& w) {
    w.appearing = true;
    w.closing = false;
    w.busy = false;
    zest::setCursor("cursor_menu");
    // Read before the flag is set: the other way round a dialog would find its own mark, draw()
    // would leave out the shadow and restoreModal would not clear the flag.
    w.savedModal = shell::modalFlag();
    shell::modalFlag() = true;
    zest::playSound(namesOf(w.form).openSound, kDefaultFade);
}

void updateDialog(WindowModule& w, const std::function<void()>& onEscape) {
    if (!takesInput(w)) return;
    // Escape ends the step, so no button of the menu can act in the frame in which `onEscape` ran.
    if (shell::keyEscape.isReleased()) {
        onEscape();
        return;
    }
    if (w.menu) w.menu->processInput();
}

bool closeEnded(WindowModule& w) {
    if (!w.appearing && !w.closing) return false;
    if (!shell::isNodeFxFinished(w.window)) return false;
    w.appearing = false;
    // With only `appearing` set, the end of the effect just opens the dialog for input; with
    // `closing` set too, one call clears both and reports the close.
    if (!w.closing) return false;
    w.closing = false;
    return true;
}

void beginClose(WindowModule& w, const char* closeFx) {
    if (w.closing) return;
    w.closing = true;
    const FormNames names = namesOf(w.form);
    if (w.window) w.window->setFx(closeFx ? closeFx : names.closeFx);
    if (w.shadow) w.shadow->setFx("windows_shadow_disappear_normal");
    zest::playSound(names.closeSound, kDefaultFade);
}

zest::Lua::StackValue configValue(const char* table, const char* key) {
    const zest::Lua::StackValue t = level_windows::configTable(table);
    if (!t.isTable())
        ZLOGF(zest::kLogError, boost::format("configuration table [%1%] not found") % table);
    return level_windows::field(t, key);
}

std::string frontText(const char* table, const char* key) {
    const zest::Lua::StackValue texts = zest::Lua::State::instance().global("texts");
    const zest::Lua::StackValue t = level_windows::field(texts, table);
    if (!t.isTable())
        ZLOGF(zest::kLogError, boost::format("display texts [texts.%1%] not found") % table);
    return zest::luaToString(level_windows::field(t, key));
}

void restoreModal(const WindowModule& w) { shell::modalFlag() = w.savedModal; }

void draw(const WindowModule& w) {
    if (!w.savedModal && w.shadow) zest::drawNode(w.shadow);
    if (w.window) zest::drawNode(w.window);
}

void drawShadowed(const WindowModule& w) {
    if (w.shadow) zest::drawNode(w.shadow);
    if (w.window) zest::drawNode(w.window);
}

}  // namespace frontend
