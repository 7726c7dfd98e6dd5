/*
 * Shows one trophy in a popup over the treasures hall, borrowing the hall's trophy names and text
 * table. `open` stores which trophy and why, opens the dialog, and lets `createNodes` build
 * everything from those two values. Ok starts the shared close, and the dialog calls `onClosed`
 * when that is done, which frees the icons and moves a running award on.
 */
#include "frontend/a37_trophy.h"

#include <boost/format.hpp>

#include "frontend/a25_treasures.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/trophy_ids.h"
#include "shell/typed_lookups.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "z_sound.h"
#include "z_texture.h"

namespace frontend {
namespace A37_TROPHY {

namespace {

const char* const kTexts = "a25_treasures";

// Declared ahead because `trophyDialog` stores it as a step, while its body needs `g_state`, whose
// type is built with `trophyDialog`.
void buttonInput();
// The popup plays its own opening sound, by its form, and none at the close.
shell::Dialog trophyDialog() {
    shell::Dialog d(shell::WindowId::A37_TROPHY);
    d.openSound = "";
    d.closeSound = "";
    d.covers = shell::WindowId::A25_TREASURES;
    d.steps.input = buttonInput;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = trophyDialog();
    zest::Gui::ButtonPtr ok;
    zest::NodePtr icon;
    zest::TextNodePtr title, name, description;
    // -1 stands for no trophy, and fails the range test in `createNodes`.
    int shownId = -1;
    bool isAward = false;
};
shell::ModuleState<WindowState> g_state;

void buttonInput() {
    if (g_state->ok) g_state->ok->processInput();
}

zest::TextNodePtr textNode(const char* node, const std::string& key) {
    zest::TextNodePtr t = shell::getTextNode(node);
    t->setText(shell::frontText(kTexts, key.c_str()));
    return t;
}

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, "a37_win");
    s.ok = shell::getButton("a37_ok");
    if (s.ok) s.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
    // The range test guards the list of names: an id outside 0 to `kTrophyCount` - 1 gives an
    // empty name and does not index the list.
    const std::string trophy = s.shownId >= 0 && s.shownId < shell::kTrophyCount
                                   ? A25_TREASURES::hall().trophyNames[s.shownId]
                                   : std::string();
    s.icon = shell::createSceneNode("a25_trophy_icon_" + trophy);
    s.title = textNode("nt_a25_title_trophy_window", s.isAward ? "new_trophy" : "your_trophy");
    s.name = textNode("nt_a25_info_trophy_name", "trophy_name_" + trophy);
    // Ids count from 0 but the description keys from 1, so trophy 0 reads "trophy_desc_1". The
    // name and the icon go by the trophy's name instead.
    s.description = textNode("nt_a25_info_trophy_desc",
                             (boost::format("trophy_desc_%1%") % (s.shownId + 1)).str());
    if (s.ok) s.dialog.window->addChild(s.ok, false);
    s.dialog.window->addChild(s.icon, false);
    s.dialog.window->addChild(s.title, false);
    s.dialog.window->addChild(s.name, false);
    s.dialog.window->addChild(s.description, false);
}

}  // namespace

bool open(int id, bool award) {
    WindowState& s = *g_state;
    // Both values must be stored before `createNodes` runs, since it picks the title, icon and
    // texts by them.
    s.shownId = id;
    s.isAward = award;
    shell::openDialog(s.dialog);
    createNodes();
    shell::markOpened(s.dialog);
    A25_TREASURES::hall().popups.showAll(false);
    zest::playSound(award ? "treasures_win_new" : "treasures_win_app", zest::kDefaultFade);
    return true;
}

void beginClose() { shell::beginClose(g_state->dialog); }

void onOk() { beginClose(); }

// The shared close has given back the hall's input.
void onClosed() {
    // Goes through every trophy's group, from 600 to 600 + `kTrophyCount` - 1, without asking
    // which one was shown.
    for (int g = 0; g < shell::kTrophyCount; ++g) zest::freeTextureGroup(kIconGroupBase + g);
    // Each closed award popup counts one stage, so this must run once per close; a second run
    // would skip a stage. A popup opened from a click leaves the count alone.
    if (g_state->isAward) A25_TREASURES::hall().awardStage += 1;
}

shell::Dialog& dialog() { return g_state->dialog; }
int shownId() { return g_state->shownId; }
bool isAward() { return g_state->isAward; }
zest::NodePtr icon() { return g_state->icon; }
zest::TextNodePtr title() { return g_state->title; }
zest::TextNodePtr name() { return g_state->name; }
zest::TextNodePtr description() { return g_state->description; }

}  // namespace A37_TROPHY
}  // namespace frontend
