/*
 * Runs the card that shows a person's name, action, opinion and face over the city. `open` empties
 * the card, opens the dialog and holds the screens and the city's input below it; `showPerson`
 * then fills the card, so it has to be called after `open`. `update` starts the closing, and the
 * dialog's `release` and `closed` steps undo the hold and clear the people's marks.
 */
#include "city/m_man_info.h"

#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "city/opinions.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"

namespace city {
namespace M_MAN_INFO {

namespace {

void update();
void release();
void closed();

shell::Dialog cardDialog() {
    shell::Dialog d(shell::WindowId::M_MAN_INFO);
    d.openSound = "";
    d.closeSound = "";
    d.closeFx = "win_maninfo_dis";
    d.steps.update = update;
    d.steps.release = release;
    d.steps.closed = closed;
    return d;
}

struct WindowState {
    shell::Dialog dialog = cardDialog();
    Card card;
};
shell::ModuleState<WindowState> g_state;

zest::TextNodePtr addText(const std::string& name) {
    zest::TextNodePtr t = shell::getTextNode(name);
    g_state->dialog.window->addChild(t, false);
    return t;
}

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    Card& c = g_state->card;
    // Has to come first, because the face, the texts and the menu are all added to `d.window`.
    shell::createDialogNodes(d, "m_man_info_win");
    // Stands in until `showPerson` puts the person's own face in its place.
    c.face = shell::createSceneNode("m_man_info_face_default");
    d.window->addChild(c.face, false);
    c.name = addText("nt_m_man_info_name");
    c.action = addText("nt_m_man_info_action");
    c.opinion = addText("nt_m_man_info_prop");
    d.menu = shell::createDialogMenu("m_man_info");
    if (d.menu) {
        shell::bindMenuButton(d, "m_man_info_ok", onOk);
        d.window->addChild(d.menu, false);
    }
}

// Any left click closes the card, the menu's ok button among them; Escape
// closes it before the menu sees the frame.
void update() {
    shell::Dialog& d = g_state->dialog;
    if (!shell::takesInput(d)) return;
    if (shell::keyEscape.isReleased()) {
        beginClose();
        return;
    }
    // The menu still gets this frame after the click, so its ok button can reach `beginClose` a
    // second time through `onOk`.
    if (shell::keyClick.isReleased()) beginClose();
    if (d.menu) d.menu->processInput();
}

void release() {
    // Undoes the two holds `open` took; without it the city would go on ignoring the mouse after
    // the card.
    uncoverScreensBelow();
    M_MAP::enableInput();
}

// Every person's marker goes, also that of a person hidden meanwhile.
void closed() { M_MAN::clearMarks(); }

}  // namespace

void open() {
    shell::Dialog& d = g_state->dialog;
    g_state->card = Card();
    shell::openDialog(d, createNodes);
    coverScreensBelow();
    M_MAP::disableInput();
}

void showPerson(const std::string& name, const std::string& action, const std::string& opinion,
                const std::string& faceNode) {
    shell::Dialog& d = g_state->dialog;
    Card& c = g_state->card;
    if (c.name) c.name->setText(name);
    if (c.action) c.action->setText(action);
    if (c.opinion) c.opinion->setText(opinion);
    if (!d.window) return;
    // The old face leaves the window before its handle is overwritten, or both faces would hang
    // there.
    if (c.face) d.window->removeChild(c.face, false);
    c.face = shell::createSceneNode(faceNode);
    d.window->addChild(c.face, false);
}

void onOk() { beginClose(); }
void beginClose() { shell::beginClose(g_state->dialog); }

bool isAppearing() {
    return shell::isWindowOpen(shell::WindowId::M_MAN_INFO) && g_state->dialog.appearing;
}

shell::Dialog& dialog() { return g_state->dialog; }
const Card& card() { return g_state->card; }

}  // namespace M_MAN_INFO
}  // namespace city
