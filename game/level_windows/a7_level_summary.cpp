/*
 * Shows what a won level earned and leads the player out of it. open() fixes the layout and the
 * totals, completes the level unless it is a puzzle, then builds the nodes for that layout. After
 * that update() takes input and reveals the rows, while frame() advances the dialog, the stamps
 * and the reels, all on the one g_state. In a puzzle level the machine calls completeOnce() after
 * its last reel, and leave() holds the player back until then. The exit depends on the results of
 * the completion, so completion has to come before leaving.
 */
#include "level_windows/a7_level_summary.h"

#include <boost/format.hpp>

#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_layers.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_random.h"
#include "z_sound.h"

namespace level_windows {

namespace {

using zest::Lua::StackValue;

// What the summary keeps while it is open; the game's reset makes it afresh.
void update();
void frame();
void renderPool();
// Its rows reveal and its reels turn by its own steps; it stays until the
// scene changes.
shell::Dialog summaryDialog() {
    // WindowState runs this as the initializer of its dialog, so a newly made state already
    // carries the three steps. That is why they are declared ahead of it.
    shell::Dialog d = levelDialog(shell::WindowId::A7_LEVEL_SUMMARY);
    d.openSound = "ls_app";
    d.steps.update = update;
    d.steps.frame = frame;
    d.steps.render = renderPool;
    return d;
}
struct WindowState {
    shell::Dialog dialog = summaryDialog();
    SummaryLayout layout = SummaryLayout::Normal;
    zest::Gui::ButtonPtr ok, twist;
    // The machine keeps a bare pointer to this pool once it is bound, so the pool has to live as
    // long as the machine does.
    shell::EffectPool pool;
    SummaryRows rows;
    SlotMachine machine;
    int goldTotal = 0;
    int chestCount = 0;
    int hintIndex = 0;
    // The level is completed once per opening, whoever asks.
    bool completed = false;
};
shell::ModuleState<WindowState> g_state;

// Reached from open() or from the machine's end, depending on the layout. The flag is set before
// the call, so a second request made during completeLevel() would also return at once.
void completeOnce() {
    if (g_state->completed) return;
    g_state->completed = true;
    level::completeLevel();
}

// A number from the level's `levels_hints` range. The hints are the
// content's choice: a level without a range shows none (there is no hint 0),
// which is no fault of the level.
int drawHintIndex(const std::string& level) {
    // Lua lists count from 1: entry 1 holds the lower bound and entry 2 the upper one.
    const StackValue range = shell::field(shell::configTable("levels_hints"), level.c_str());
    if (!range.isTable()) return 0;
    return zest::randomInRange(shell::field(range, 1).toInt(), shell::field(range, 2).toInt());
}

// Gathers the figures for the rows. The gold total and chest count come from g_state, where open()
// stored them before the level was completed; the rest is read from the timer panel at this
// moment.
SummaryValues valuesOfLevel() {
    const level::G_INT_TIMER::Panel& t = level::G_INT_TIMER::panel();
    SummaryValues v;
    v.levelGold = t.collectedGold;
    v.levelScore = t.levelScoreTotal;
    v.rankPrizeGold = t.rankGold;
    v.finalRank = t.finalRank;
    v.timeGold = t.bonusTimeGold;
    v.remainingAtWin = t.timeLeft;
    v.scorePrizeGold = t.scorePrizeGold;
    v.chestPrizeGold = t.chestPrizeGold;
    v.goldTotal = g_state->goldTotal;
    v.chestCount = g_state->chestCount;
    return v;
}

// A missing item is logged; Escape still leads on.
zest::Gui::ButtonPtr menuButton(const std::string& name, void (*callback)()) {
    return shell::bindMenuButton(g_state->dialog, name, callback);
}

// The prefix "nt_" selects a text node; other names, such as "a7_button_gem_m1", become scene
// nodes. The window must exist already, as the child is attached to it.
void addChild(const std::string& node, bool visible = true) {
    zest::NodePtr n = node.compare(0, 3, "nt_") == 0 ? zest::NodePtr(shell::getTextNode(node))
                                                     : shell::createSceneNode(node);
    n->setVisible(visible);
    g_state->dialog.window->addChild(n, false);
}

void buildPuzzle() {
    g_state->dialog.window = shell::createSceneNode("a7_win_puzzle");
    g_state->dialog.menu = shell::createDialogMenu("a7_levelsummary_puzzle");
    g_state->ok = menuButton("a7_puzzle_ok", A7_LEVEL_SUMMARY::leave);
    // leave() refuses until the machine has finished, so the button stays hidden until
    // SlotMachine::end() shows it.
    if (g_state->ok) g_state->ok->setVisible(false);
    g_state->twist = menuButton("a7_twist", A7_LEVEL_SUMMARY::onTwist);
    for (int i = 1; i <= SlotMachine::kReels; ++i)
        addChild((boost::format("a7_puzzle_slot_mat_%1%") % i).str());
    // The machine puts its own nodes between the slot mats and the slots cover, so this call has
    // to keep its place among the children.
    g_state->machine.addReelNodes(g_state->dialog.window);
    addChild("a7_puzzle_slots_cover");
    zest::TextNodePtr text1 = shell::getTextNode("nt_a7_puzzle_text_1");
    zest::TextNodePtr text2 = shell::getTextNode("nt_a7_puzzle_text_2");
    text2->setVisible(false);
    g_state->dialog.window->addChild(text1, false);
    g_state->dialog.window->addChild(text2, false);
    // The machine shares these nodes to swap them at its end: the spin button and first text fade
    // for ok and the second text. completeOnce goes along as the callback that completes the level
    // after the prizes are paid.
    g_state->machine.bind(g_state->twist, g_state->ok, text1, text2, &g_state->pool, completeOnce);
}

// Each layout sets its own window and menu first; the shadow, the menu's attachment and the gem
// below are common to both and rely on that window.
void createNodes() {
    g_state->dialog.menu.reset();
    g_state->ok.reset();
    g_state->twist.reset();
    if (g_state->layout == SummaryLayout::Puzzle) {
        buildPuzzle();
    } else {
        g_state->dialog.window = shell::createSceneNode("a7_win_normal");
        g_state->dialog.menu = shell::createDialogMenu("a7_levelsummary_normal");
        g_state->ok = menuButton("a7_ok", A7_LEVEL_SUMMARY::leave);
        const std::string hint =
            shell::displayText("a7_hints", (boost::format("hint_%1%") % g_state->hintIndex).str());
        g_state->rows.build(g_state->layout, g_state->dialog.window, valuesOfLevel(), hint);
    }
    g_state->dialog.shadow = shell::createSceneNode("windows_shadow");
    if (g_state->dialog.menu) g_state->dialog.window->addChild(g_state->dialog.menu, false);
    addChild(g_state->layout == SummaryLayout::Puzzle ? "a7_button_gem_m2" : "a7_button_gem_m1");
}

// While the reels turn, neither Escape nor the buttons are read. Before the spin and after it
// input works as usual.
bool machineBlocksInput() {
    return g_state->layout == SummaryLayout::Puzzle && g_state->machine.running();
}

void update() {
    if (shell::isTransitionRunning() || g_state->dialog.appearing) return;
    if (!machineBlocksInput()) {
        // Escape returns at once, so the same key release is not used a second time by the fast
        // reveal check below.
        if (shell::keyEscape.isReleased()) {
            A7_LEVEL_SUMMARY::leave();
            return;
        }
        if (g_state->dialog.menu) g_state->dialog.menu->processInput();
    }
    if (!g_state->rows.revealDone() &&
        (shell::keyEscape.isReleased() || shell::keyClick.isReleased())) {
        g_state->rows.startFastReveal();
        return;
    }
    g_state->rows.revealStep(g_state->pool);
}

// Unlike update(), this also runs while the dialog is still appearing. A scene change halts it, so
// no reel moves or pays during one. The machine's step returns at once unless it is running, so it
// can be called in every layout.
void frame() {
    if (shell::isTransitionRunning()) return;
    shell::stepDialog(g_state->dialog);
    g_state->rows.stampStep(g_state->pool);
    g_state->machine.step();
}

void renderPool() { g_state->pool.render(); }

}  // namespace

// With 100 gold collected and prizes of 20 for score, 30 for time, 50 for rank and 40 for chests,
// a normal level gives 200, a bonus level 160 and a puzzle level 0.
int summaryGoldTotal(const std::string& mode, const level::G_INT_TIMER::Panel& r) {
    switch (summaryLayoutOf(mode)) {
        case SummaryLayout::Bonus:
            return r.collectedGold + r.scorePrizeGold + r.chestPrizeGold;
        case SummaryLayout::Puzzle:
            return 0;
        default:
            return r.collectedGold + r.scorePrizeGold + r.bonusTimeGold + r.rankGold;
    }
}

// The order of the tests is the priority: a waiting wall wins even when the game is ending.
// Chapter 0 with a common level of 2 takes the early way, chapter 1 with the same 2 the ordinary
// one.
shell::TransitionKind summaryExit(bool wallPending, bool gameEnding, int chapter, int levelCommon) {
    using K = shell::TransitionKind;
    if (wallPending) return K::LevelToWall;
    if (gameEnding) return K::SummaryToFinalComic;
    if (chapter == 0 && (levelCommon == 1 || levelCommon == 2)) return K::EarlyLevelToMap;
    return K::LevelToMap;
}

bool A7_LEVEL_SUMMARY::open() {
    shell::assignFresh(*g_state);  // nothing of an earlier opening stays
    // No builder is passed here, because the nodes depend on the layout, totals and hint worked
    // out below; markOpened() follows once they exist.
    shell::openDialog(g_state->dialog);
    const level::LevelContext& c = level::levelContext();
    g_state->layout = summaryLayoutOf(c.levelModeName);
    g_state->goldTotal = summaryGoldTotal(c.levelModeName, level::G_INT_TIMER::panel());
    g_state->chestCount = level::LevelStats::bonusChestsCollected();
    g_state->rows.reset();
    g_state->pool.reset(shell::LayerSummaryEffects);
    g_state->completed = false;
    // A puzzle level still has its prizes to win, so its completion waits for the machine.
    if (g_state->layout != SummaryLayout::Puzzle) completeOnce();
    g_state->hintIndex = drawHintIndex(c.levelName);
    // Must precede createNodes(): the reset drops the machine's nodes and callback and sets the
    // places at which the new nodes are put.
    g_state->machine.reset();
    createNodes();
    shell::markOpened(g_state->dialog);
    pauseLevel();
    return true;
}

// Two gates come before the exit: a puzzle needs a finished machine, and rows still being revealed
// are only hurried, so a further call is needed to leave. Past them the level has been completed,
// and the results read here are those of this level.
void A7_LEVEL_SUMMARY::leave() {
    if (g_state->layout == SummaryLayout::Puzzle && !g_state->machine.finished()) return;
    if (!g_state->rows.revealDone()) {
        g_state->rows.startFastReveal();
        return;
    }
    const shell::PlayerProfile& p = shell::playerProfile();
    shell::requestTransition(summaryExit(level::completionResults().wallPending, p.is_game_ending,
                                         p.chapter, p.level_common));
}

void A7_LEVEL_SUMMARY::onTwist() { g_state->machine.onTwist(); }

void A7_LEVEL_SUMMARY::closeNow() {
    // The effects are drawn from the pool and not from the window's nodes, so they are dropped
    // separately.
    g_state->pool.clear();
    shell::closeNow(g_state->dialog);
}

const shell::Dialog& A7_LEVEL_SUMMARY::dialog() { return g_state->dialog; }
const SummaryRows& A7_LEVEL_SUMMARY::rows() { return g_state->rows; }
const SlotMachine& A7_LEVEL_SUMMARY::machine() { return g_state->machine; }
int A7_LEVEL_SUMMARY::goldTotal() { return g_state->goldTotal; }
int A7_LEVEL_SUMMARY::chestCount() { return g_state->chestCount; }
int A7_LEVEL_SUMMARY::hintIndex() { return g_state->hintIndex; }
const shell::EffectPool& A7_LEVEL_SUMMARY::pool() { return g_state->pool; }
zest::Gui::ButtonPtr A7_LEVEL_SUMMARY::okButton() { return g_state->ok; }
zest::Gui::ButtonPtr A7_LEVEL_SUMMARY::twistButton() { return g_state->twist; }

}  // namespace level_windows
