#include "frontend/a49_leave_unsaved.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "frontend/folder_line.h"
#include "level/level_flow.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_config.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_sound.h"
#include "z_system.h"

namespace frontend {

namespace {

// A profile's lines that change by the visit alone, played or not.
const char* const kVisitKeys[] = {"stat_playtime", "intro_reel_skip"};
// A profile's lines that are the player's settings: the options' Tips, the
// help's "show again", and the copies of the options (the prefix).
const char* const kSettingsKeys[] = {"is_show_tips", "is_show_help"};
const std::string kOptionsPrefix = "options_";

// Each line of a saved file by what it sets: "key = value;" by its key, any
// other line (a table's braces) by itself.
std::map<std::string, std::string> linesByKey(const std::string& text) {
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string::size_type eq = line.find(" = ");
        lines[eq == std::string::npos ? line : line.substr(0, eq)] = line;
    }
    return lines;
}

// The keys whose lines differ between the two texts, or stand in one only.
std::set<std::string> changedKeys(const std::string& text, const std::string& onDisk) {
    const std::map<std::string, std::string> now = linesByKey(text), was = linesByKey(onDisk);
    std::set<std::string> keys;
    for (const auto& [key, line] : now) {
        const auto it = was.find(key);
        if (it == was.end() || it->second != line) keys.insert(key);
    }
    for (const auto& entry : was)
        if (!now.count(entry.first)) keys.insert(entry.first);
    return keys;
}

bool isProfilePath(const std::string& path) {
    for (int file = 0; file < shell::kPlayerSlots; ++file)
        if (path == shell::profileFilePath(file)) return true;
    return false;
}

// The files that were not on the disk as the game started, each with what it
// would have been written with then.
struct FilesAtStart {
    std::map<std::string, std::string> texts;
};
shell::ModuleState<FilesAtStart> g_atStart;

Unsaved profileKeyKind(const std::string& key) {
    for (const char* visit : kVisitKeys)
        if (key == visit) return Unsaved::Visit;
    for (const char* setting : kSettingsKeys)
        if (key == setting) return Unsaved::Settings;
    if (key.compare(0, kOptionsPrefix.size(), kOptionsPrefix) == 0) return Unsaved::Settings;
    return Unsaved::Game;
}

}  // namespace

Unsaved unsavedIn(const std::string& path, const std::string& text, const std::string* onDisk) {
    const std::set<std::string> keys = changedKeys(text, onDisk ? *onDisk : std::string());
    if (keys.empty()) return Unsaved::Nothing;
    if (path == zest::configFilePath() || path == shell::optionsFilePath())
        return Unsaved::Settings;
    if (path == shell::playerListFilePath()) return Unsaved::Players;
    // The high scores, and any file not named here, are what was played.
    if (!isProfilePath(path)) return Unsaved::Game;
    Unsaved kind = Unsaved::Nothing;
    for (const std::string& key : keys) kind = std::max(kind, profileKeyKind(key));
    return kind;
}

Unsaved whatIsUnsaved() {
    Unsaved kind = Unsaved::Nothing;
    for (const auto& [path, text] : shell::waitingSaves()) {
        std::string onDisk, why;
        const std::string* before = nullptr;
        if (zest::Lua::readWholeFile(path, onDisk, why)) {
            before = &onDisk;
        } else {
            const auto start = g_atStart->texts.find(path);
            if (start != g_atStart->texts.end()) before = &start->second;
        }
        kind = std::max(kind, unsavedIn(path, text, before));
    }
    return kind;
}

void noteFilesAtStart() {
    const std::pair<std::string, std::string> files[] = {
        {shell::optionsFilePath(), shell::optionsText()},
        {shell::playerListFilePath(), shell::playerListText()},
        {zest::configFilePath(), zest::configText()},
    };
    std::map<std::string, std::string>& texts = g_atStart->texts;
    texts.clear();
    for (const auto& [path, text] : files)
        if (!path.empty() && !zest::fileExists(path)) texts[path] = text;
}

const char* unsavedKey(Unsaved kind) {
    switch (kind) {
        case Unsaved::Visit:
            return "visit";
        case Unsaved::Settings:
            return "settings";
        case Unsaved::Players:
            return "players";
        case Unsaved::Game:
            return "game";
        case Unsaved::Nothing:
            break;
    }
    return "";
}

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
    // The engine writes it again as it shuts down; written here too, a
    // setting that could not be saved is told with the rest.
    shell::writePlayerFile(zest::configFilePath(), zest::configText());
    return !shell::saveFailing() || whatIsUnsaved() == Unsaved::Nothing;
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

const char* const kTexts = "a49_leave_unsaved";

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
    zest::TextNodePtr title;
    zest::TextNodePtr folderText;
    zest::TextNodePtr unsaved;
    zest::TextNodePtr stillFailing;
    int tries = 0;  // the saves tried since the player chose to leave
    bool leftUnsaved = false;
};
shell::ModuleState<WindowState> g_state;

zest::TextNodePtr addText(const char* name) {
    zest::TextNodePtr t = shell::getTextNode(name);
    g_state->dialog.window->addChild(t, false);
    return t;
}

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, "a49_win");
    s.title = addText("nt_a49_title");
    s.folderText = addFolderLine(s.dialog, "nt_a49_folder", s.folder);
    s.unsaved = addText("nt_a49_unsaved");
    s.stillFailing = addText("nt_a49_still_failing");
    s.stillFailing->setVisible(false);
    showWords(whatIsUnsaved());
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
    s.tries = 1;
    // This question tells it: the failed save's own notice does not come too.
    shell::markSaveFailureTold();
    return shell::openDialog(s.dialog, createNodes);
}

void onRetry() {
    if (saveTheGame()) {
        closeAndLeave();
        return;
    }
    WindowState& s = *g_state;
    shell::markSaveFailureTold();
    ++s.tries;
    // A new count each time, flashed in with a sound: a try that failed
    // again is never mistaken for a click that did nothing.
    s.stillFailing->setText(
        shell::formatText(shell::displayText(kTexts, "still_failing"), s.tries));
    s.stillFailing->setVisible(true);
    s.stillFailing->setFx("a49_still_failing_app");
    zest::playSound("a49_still_failing", zest::kDefaultFade);
    showWords(whatIsUnsaved());
}

void onLeave() {
    g_state->leftUnsaved = true;
    closeAndLeave();
}

void showWords(Unsaved kind) {
    WindowState& s = *g_state;
    const std::string key = unsavedKey(kind);
    if (s.title) s.title->setText(shell::displayText(kTexts, "title_" + key));
    if (s.unsaved) s.unsaved->setText(shell::displayText(kTexts, "lost_" + key));
}

bool leftUnsaved() { return g_state->leftUnsaved; }

const shell::Dialog& dialog() { return g_state->dialog; }
zest::TextNodePtr folderText() { return g_state->folderText; }
zest::TextNodePtr titleText() { return g_state->title; }
zest::TextNodePtr unsavedText() { return g_state->unsaved; }
zest::TextNodePtr stillFailingLine() { return g_state->stillFailing; }
zest::Gui::ButtonPtr button(const std::string& name) {
    return shell::getMenuItem<zest::Gui::Button>(g_state->dialog.menu, name);
}

}  // namespace A49_LEAVE_UNSAVED
}  // namespace frontend
