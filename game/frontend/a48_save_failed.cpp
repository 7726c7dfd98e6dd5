/*
 * Opens a small notice about a failed save. `tellFailedSave` decides when, `open` keeps the
 * folder, and `createNodes` puts it into the window with a single Ok button.
 */
#include "frontend/a48_save_failed.h"

#include "frontend/folder_line.h"
#include "shell/module_state.h"
#include "shell/save_data.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace frontend {
namespace A48_SAVE_FAILED {

namespace {

// It may come over any screen: the cursor stays what that screen made it.
shell::Dialog noticeDialog() {
    shell::Dialog d(shell::WindowId::A48_SAVE_FAILED);
    d.setsCursor = false;
    return d;
}
struct WindowState {
    shell::Dialog dialog = noticeDialog();
    std::string folder;
    zest::TextNodePtr folderText;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, "a48_win");
    s.folderText = addFolderLine(s.dialog, "nt_a48_folder", s.folder);
    shell::addDialogMenu(s.dialog, "a48_save_failed", {{"a48_ok", onOk}});
}

}  // namespace

bool open(const std::string& folder) {
    // Stored before the dialog opens, because `createNodes` reads it to fill the folder line.
    g_state->folder = folder;
    return shell::openDialog(g_state->dialog, createNodes);
}

void beginClose() { shell::beginClose(g_state->dialog); }

void onOk() { beginClose(); }

const shell::Dialog& dialog() { return g_state->dialog; }
zest::TextNodePtr folderText() { return g_state->folderText; }
zest::Gui::ButtonPtr okButton() {
    return shell::getMenuItem<zest::Gui::Button>(g_state->dialog.menu, "a48_ok");
}

}  // namespace A48_SAVE_FAILED

void tellFailedSave() {
    // A failure met during a transition is not marked as told, so it is not lost: a later call
    // finds it still waiting.
    if (!shell::saveFailureToTell() || shell::isTransitionRunning() ||
        shell::isWindowOpen(shell::WindowId::A48_SAVE_FAILED))
        return;
    // Marks the failure as told, so that later calls do not open the notice again for it after Ok.
    shell::markSaveFailureTold();
    A48_SAVE_FAILED::open(shell::failedSaveFolder());
}

}  // namespace frontend
