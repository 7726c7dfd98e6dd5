#include "frontend/a49_leave_unsaved.h"

#include "frontend/folder_line.h"
#include "level/level_flow.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_core.h"
#include "z_sound.h"

namespace frontend {

void quitGame(Leaving how) {
    if (how == Leaving::Fade) {
        shell::requestTransition(shell::TransitionKind::Quit);
        return;
    }
    zest::requestQuit();
    zest::stopMusic(zest::kDefaultFade);
}

bool saveTheGame() {
    level::rollBackLevelTotals();
    shell::writeOptions();
    shell::writePlayerList();
    shell::writeProfile();
    return !shell::saveFailing();
}

bool leaveGame(Leaving how) {
    if (!saveTheGame()) {
        A49_LEAVE_UNSAVED::open(how);
        return false;
    }
    quitGame(how);
    return true;
}

namespace A49_LEAVE_UNSAVED {

namespace {

// It may come over any screen: the cursor stays what that screen made it.
// Only its buttons answer it.
shell::Dialog questionDialog() {
    shell::Dialog d(shell::WindowId::A49_LEAVE_UNSAVED);
    d.setsCursor = false;
    d.steps.escape = shell::ignoreEscape;
    return d;
}
struct WindowState {
    shell::Dialog dialog = questionDialog();
    Leaving how = Leaving::AtOnce;
    std::string folder;
    zest::TextNodePtr folderText;
    zest::TextNodePtr stillFailing;
    bool leftUnsaved = false;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, "a49_win");
    s.folderText = addFolderLine(s.dialog, "nt_a49_folder", s.folder);
    s.stillFailing = shell::getTextNode("nt_a49_still_failing");
    s.stillFailing->setVisible(false);
    s.dialog.window->addChild(s.stillFailing, false);
    shell::addDialogMenu(s.dialog, "a49_leave_unsaved",
                         {{"a49_retry", onRetry}, {"a49_leave", onLeave}});
}

// Gone at once: the game ends under the screen as it stood.
void closeAndLeave() {
    WindowState& s = *g_state;
    shell::closeNow(s.dialog);
    quitGame(s.how);
}

}  // namespace

bool open(Leaving how) {
    WindowState& s = *g_state;
    s.how = how;
    s.folder = shell::failedSaveFolder();
    // This question tells it: the failed save's own notice does not come too.
    shell::markSaveFailureTold();
    return shell::openDialog(s.dialog, createNodes);
}

void onRetry() {
    if (saveTheGame()) {
        closeAndLeave();
        return;
    }
    shell::markSaveFailureTold();
    g_state->stillFailing->setVisible(true);
}

void onLeave() {
    g_state->leftUnsaved = true;
    closeAndLeave();
}

bool leftUnsaved() { return g_state->leftUnsaved; }

const shell::Dialog& dialog() { return g_state->dialog; }
zest::TextNodePtr folderText() { return g_state->folderText; }
zest::NodePtr stillFailingLine() { return g_state->stillFailing; }
zest::Gui::ButtonPtr button(const std::string& name) {
    return shell::getMenuItem<zest::Gui::Button>(g_state->dialog.menu, name);
}

}  // namespace A49_LEAVE_UNSAVED
}  // namespace frontend
