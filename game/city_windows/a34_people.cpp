/*
 * Shows the city's population beside the number of people the next castle upgrade needs, in a
 * dialog with one ok button. `open` passes `createNodes` to the dialog, which then runs the window
 * through its `input` and `closed` steps. Both the dialog and its nodes live in one module state.
 */
#include "city_windows/a34_people.h"

#include <boost/format.hpp>

#include "city/city_economy.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_texture.h"

namespace city_windows {
namespace A34_PEOPLE {

namespace {

const int kGroup = 34;

void input();
void closed();
shell::Dialog peopleDialog() {
    shell::Dialog d(shell::WindowId::A34_PEOPLE);
    // Names the castle as the window this dialog stands over.
    d.covers = shell::WindowId::A26_CASTLE;
    d.steps.input = input;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = peopleDialog();
    PeopleWindow window;
};
shell::ModuleState<WindowState> g_state;

std::string number(int n) { return (boost::format("%1%") % n).str(); }

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    PeopleWindow& w = g_state->window;
    shell::createDialogNodes(d, "a34_win");
    w.picture = shell::createSceneNode("a34_happy_people_2");
    d.window->addChild(w.picture, false);
    w.present = shell::getTextNode("nt_a34_manjoy_cur");
    w.needed = shell::getTextNode("nt_a34_manjoy_need");
    w.present->setText(number(city::cityEconomy().population));
    // The number depends on the castle upgrade the player has reached, so it is read from the
    // profile at each opening.
    w.needed->setText(number(city::castleMenNeeded(shell::playerProfile().castle_upgrade)));
    d.window->addChild(w.present, false);
    d.window->addChild(w.needed, false);
    w.ok = shell::getButton("a34_ok");
    if (w.ok) {
        w.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
        d.window->addChild(w.ok, false);
    }
}

void input() {
    // The button may be missing, as in `createNodes`.
    if (g_state->window.ok) g_state->window.ok->processInput();
}

// Frees this window's texture group once the close is over.
void closed() { zest::freeTextureGroup(kGroup); }

}  // namespace

bool open() { return shell::openDialog(g_state->dialog, createNodes); }
void onOk() { beginClose(); }
void beginClose() { shell::beginClose(g_state->dialog); }
shell::Dialog& dialog() { return g_state->dialog; }
const PeopleWindow& window() { return g_state->window; }

}  // namespace A34_PEOPLE
}  // namespace city_windows
