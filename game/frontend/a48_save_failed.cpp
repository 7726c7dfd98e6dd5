#include "frontend/a48_save_failed.h"

#include <algorithm>

#include "shell/module_state.h"
#include "shell/save_data.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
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

// Below this the folder would be too small to read: its first folders go
// instead ("..." stands for them), the game's own folder last of all.
constexpr float kSmallestScale = 0.7f;

void setScale(const zest::NodePtr& node, float scale) {
    zest::NodeData data = node->getBase();
    data.hscale = data.vscale = scale;
    node->setNodeData(data);
}

// The folder on one line that fits the plate.
void fitFolder(zest::TextNode& text, const std::string& folder) {
    std::string shown = folder;
    text.setText(shown);
    while (text.getWidth() * kSmallestScale > kSaveFailedFolderWidth) {
        const std::string::size_type cut = shown.find('/', shown.compare(0, 3, "...") == 0 ? 4 : 1);
        if (cut == std::string::npos) break;
        shown = "..." + shown.substr(cut);
        text.setText(shown);
    }
}

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, "a48_win");
    s.folderText = shell::getTextNode("nt_a48_folder");
    fitFolder(*s.folderText, s.folder);
    const float width = s.folderText->getWidth();
    if (width > kSaveFailedFolderWidth)
        setScale(s.folderText, std::max(kSmallestScale, kSaveFailedFolderWidth / width));
    s.dialog.window->addChild(s.folderText, false);
    shell::addDialogMenu(s.dialog, "a48_save_failed", {{"a48_ok", onOk}});
}

}  // namespace

bool open(const std::string& folder) {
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
    if (!shell::saveFailureToTell() || shell::isTransitionRunning() ||
        shell::isWindowOpen(shell::WindowId::A48_SAVE_FAILED))
        return;
    shell::markSaveFailureTold();
    A48_SAVE_FAILED::open(shell::failedSaveFolder());
}

}  // namespace frontend
