#include "city_windows/a38_festival.h"

#include "city/celebrations.h"
#include "city/city_scene.h"
#include "city_windows/a3_map.h"
#include "shell/module_state.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "z_sound.h"
#include "z_texture.h"

namespace city_windows {
namespace A38_FESTIVAL {

namespace {

using W = shell::WindowId;
// The festival's pictures have a group of their own. Its ok leads to the
// castle, whose upgrade choice opens (with a picture of the people window's
// group) before the festival's close ends: that end must free nothing the
// choice shows.
const int kGroup = 38;

void input();
void closed();
shell::Dialog festivalDialog() {
    shell::Dialog d(W::A38_FESTIVAL);
    d.covers = W::A3_MAP;
    d.steps.input = input;
    d.steps.escape = onOk;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = festivalDialog();
    zest::Gui::ButtonPtr ok;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, "a38_win");
    s.ok = shell::getButton("a38_ok");
    if (s.ok) {
        s.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
        s.dialog.window->addChild(s.ok, false);
    }
}

void input() {
    if (g_state->ok) g_state->ok->processInput();
}

void closed() { zest::freeTextureGroup(kGroup); }

}  // namespace

bool open() {
    shell::openDialog(g_state->dialog, createNodes);
    A3_MAP::hidePanels();
    city::M_MAP::startFestival();
    city::M_MAP::disableInput();
    zest::playSound("festival_app", zest::kDefaultFade);
    return true;
}

void onOk() {
    shell::beginClose(g_state->dialog);
    shell::requestTransition(shell::TransitionKind::MapToCastle);
}

shell::Dialog& dialog() { return g_state->dialog; }
zest::Gui::ButtonPtr okButton() { return g_state->ok; }

}  // namespace A38_FESTIVAL
}  // namespace city_windows
