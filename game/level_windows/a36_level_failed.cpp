/*
 * Runs the window shown over a lost level and carries out the choice made there. Opening resets
 * the shared state, works out the variant from the mode and the player's position, and builds the
 * window from it; the variant then decides the buttons and whether a skip is allowed. The button
 * handlers ask for a scene change and log the choice. A skip also settles the profile and the
 * level's completion before it asks for the change.
 */
#include "level_windows/a36_level_failed.h"

#include <boost/format.hpp>

#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/task_panel.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_gui_button.h"
#include "z_readers.h"
#include "z_text_node.h"

namespace level_windows {

namespace {

using V = LevelFailedVariant;

// What the failed card keeps while it is open; the game's reset makes it afresh.
void buttonInput();
// Only its buttons lead on; it stays until the scene changes.
shell::Dialog failedDialog() {
    // Escape is swallowed and no closed step is set, so leaving goes through the scene change that
    // a button requests.
    shell::Dialog d = levelDialog(shell::WindowId::A36_LEVEL_FAILED);
    d.steps.escape = shell::ignoreEscape;
    d.steps.input = buttonInput;
    return d;
}
struct WindowState {
    shell::Dialog dialog = failedDialog();
    V variant = V::Normal;
    zest::Gui::ButtonPtr menu, restart, skip;
};
shell::ModuleState<WindowState> g_state;

const std::string& mode() { return level::levelContext().levelModeName; }

// The one test of whether a skip may happen, shared by buttonInput() and onSkip(). It reads the
// profile on each call, so it follows the current number of skips.
bool skipLive() {
    if (g_state->variant == V::Puzzle) return true;
    return g_state->variant == V::Normal && shell::playerProfile().skips > 0;
}

zest::Gui::ButtonPtr makeButton(const std::string& name, void (*callback)()) {
    return shell::addDialogButton(g_state->dialog, name, callback);
}

// Med layouts also serve the normal levels that cannot be skipped, since the prefix follows the
// variant and not the mode.
void bindButtons() {
    const char* prefix = g_state->variant == V::Normal   ? "a36_normal_"
                         : g_state->variant == V::NoSkip ? "a36_med_"
                                                         : "a36_puzzle_";
    const std::string p = prefix;
    g_state->menu = makeButton(p + "menu", A36_LEVEL_FAILED::onMenu);
    g_state->restart = makeButton(p + "restart", A36_LEVEL_FAILED::onRestart);
    g_state->skip = g_state->variant == V::NoSkip
                        ? zest::Gui::ButtonPtr()
                        : makeButton(p + "skip", A36_LEVEL_FAILED::onSkip);
    // The greyed button stays visible; skipLive() keeps it from taking input while no skips are
    // left.
    if (g_state->variant == V::Normal && g_state->skip && shell::playerProfile().skips <= 0) {
        g_state->skip->setColor(zest::readConfigColor(
            shell::field(shell::configTable("a21_wall"), "color_set_no_active")));
    }
}

// Any button may be null, and in the NoSkip variant `skip` always is.
void buttonInput() {
    if (g_state->menu) g_state->menu->processInput();
    if (g_state->restart) g_state->restart->processInput();
    if (g_state->skip && skipLive()) g_state->skip->processInput();
}

// Reads the variant, so open() must have set it. The window node has to exist before bindButtons()
// adds to the dialog.
void createNodes() {
    switch (g_state->variant) {
        case V::Normal: {
            g_state->dialog.window = shell::createSceneNode("a36_win_normal");
            zest::TextNodePtr skips = shell::getTextNode("nt_a36_normal_skip");
            skips->setText(
                shell::formatText(shell::displayText("a36_levelfailed", "normal_skip_text"),
                                  shell::playerProfile().skips));
            g_state->dialog.window->addChild(skips, false);
            break;
        }
        case V::NoSkip:
            g_state->dialog.window = shell::createSceneNode("a36_win_med");
            break;
        case V::Puzzle:
            g_state->dialog.window = shell::createSceneNode("a36_win_puzzle");
            break;
    }
    g_state->dialog.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
}

}  // namespace

// Levels count from 0: normal, chapter 0, level 2 gives NoSkip, while level 1 there, or level 0 of
// chapter 1, gives Normal. Other modes, such as "bonus", also fall to Normal.
LevelFailedVariant levelFailedVariant(const std::string& mode, int chapter, int levelCommon) {
    if (mode == "normal" && chapter == 0 && (levelCommon == 0 || levelCommon == 2))
        return V::NoSkip;
    if (mode == "med") return V::NoSkip;
    if (mode == "puzzle") return V::Puzzle;
    return V::Normal;
}

bool A36_LEVEL_FAILED::open() {
    shell::assignFresh(*g_state);  // nothing of an earlier opening stays
    shell::openDialog(g_state->dialog);
    const shell::PlayerProfile& p = shell::playerProfile();
    // Set after the reset, which would put it back to Normal, and before createNodes(), which
    // builds from it.
    g_state->variant = levelFailedVariant(mode(), p.chapter, p.level_common);
    createNodes();
    shell::markOpened(g_state->dialog);
    shell::writeGameplayLog((boost::format("========== LEVEL - %1% FAILED, mode: %2% ==========") %
                             level::levelContext().levelName % mode())
                                .str());
    pauseLevel();
    return true;
}

void A36_LEVEL_FAILED::closeNow() { shell::closeNow(g_state->dialog); }

void A36_LEVEL_FAILED::onMenu() {
    shell::requestTransition(shell::TransitionKind::FailedLevelToMainMenu);
    shell::writeGameplayLog("*** main menu ***");
}

void A36_LEVEL_FAILED::onRestart() {
    shell::requestTransition(shell::TransitionKind::RestartLevel);
    shell::writeGameplayLog("*** restart ***");
}

// The guards come before any change to the profile.
void A36_LEVEL_FAILED::onSkip() {
    // A skip while a scene change runs would be spent (and the level
    // completed) again without the window ever leaving.
    if (shell::isTransitionRunning() || !skipLive()) return;
    // Tests the mode, not the variant: a bonus level also has the Normal variant and spends a
    // skip, but gets no people prizes here.
    if (mode() == "normal") level::G_INT_TASK::creditPeoplePrizesOnSkip();
    if (g_state->variant == V::Normal) {
        shell::PlayerProfile& p = shell::playerProfile();
        // With one skip left the test above passes and the count becomes 0; it cannot drop below
        // that.
        p.skips = p.skips - 1 < 0 ? 0 : p.skips - 1;
        level::completeLevel(level::LevelOutcome::Skipped);
        shell::requestTransition(shell::TransitionKind::LevelToMap);
        shell::writeGameplayLog("*** skip normal ***");
    } else if (g_state->variant == V::Puzzle) {
        level::completeLevel(level::LevelOutcome::Skipped);
        shell::requestTransition(shell::TransitionKind::LevelToMap);
        shell::writeGameplayLog("*** skip puzzle ***");
    }
}

const shell::Dialog& A36_LEVEL_FAILED::dialog() { return g_state->dialog; }
LevelFailedVariant A36_LEVEL_FAILED::variant() { return g_state->variant; }
zest::Gui::ButtonPtr A36_LEVEL_FAILED::menuButton() { return g_state->menu; }
zest::Gui::ButtonPtr A36_LEVEL_FAILED::skipButton() { return g_state->skip; }

}  // namespace level_windows
