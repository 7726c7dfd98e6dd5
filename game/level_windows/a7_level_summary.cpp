#include "level_windows/a7_level_summary.h"

#include <boost/format.hpp>

#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/standins_trophies.h"
#include "level_windows/window_texts.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_log.h"
#include "z_random.h"
#include "z_sound.h"

namespace level_windows {

namespace {

using zest::Lua::StackValue;

constexpr int kDefaultFade = -1000;
constexpr int kPoolLayer = 80;

LevelWindow g_window(shell::WindowId::A7_LEVEL_SUMMARY);
SummaryLayout g_layout = SummaryLayout::Normal;
frontend::MenuPtr g_menu;
zest::Gui::ButtonPtr g_ok, g_twist;
shell::EffectPool g_pool;
SummaryRows g_rows;
SlotMachine g_machine;
int g_goldTotal = 0;
int g_chestCount = 0;
int g_hintIndex = 0;
// The level is completed once per opening, whoever asks.
bool g_completed = false;

void completeOnce() {
    if (g_completed) return;
    g_completed = true;
    level::completeLevel();
}

// A number from the level's `levels_hints` range; 0 (and a logged Error)
// for a level without one.
int drawHintIndex(const std::string& level) {
    const StackValue range = field(configTable("levels_hints"), level.c_str());
    if (!range.isTable()) {
        ZLOGF(
            zest::kLogError,
            boost::format("level [%1%] has no entry in [levels_hints]: the summary shows hint 0") %
                level);
        return 0;
    }
    return zest::randomInRange(field(range, 1).toInt(), field(range, 2).toInt());
}

SummaryValues valuesOfLevel() {
    const level::G_INT_TIMER::Panel& t = level::G_INT_TIMER::panel;
    SummaryValues v;
    v.levelGold = t.collectedGold;
    v.levelScore = t.levelScoreTotal;
    v.rankPrizeGold = t.rankGold;
    v.finalRank = t.finalRank;
    v.timeGold = t.bonusTimeGold;
    v.remainingAtWin = t.timeLeft;
    v.scorePrizeGold = t.scorePrizeGold;
    v.chestPrizeGold = t.chestPrizeGold;
    v.goldTotal = g_goldTotal;
    v.chestCount = g_chestCount;
    return v;
}

zest::Gui::ButtonPtr menuButton(const std::string& name, void (*callback)()) {
    zest::Gui::ButtonPtr b = frontend::getMenuItem<zest::Gui::Button>(g_menu, name);
    // A missing item has been logged when the menu was made; Escape still
    // leads on.
    if (b) b->setClickCallback([callback](zest::Gui::Button*) { callback(); });
    return b;
}

void addChild(const std::string& node, bool visible = true) {
    zest::NodePtr n = node.compare(0, 3, "nt_") == 0 ? zest::NodePtr(shell::getTextNode(node))
                                                     : shell::createSceneNode(node);
    n->setVisible(visible);
    g_window.window->addChild(n, false);
}

void buildPuzzle() {
    g_window.window = shell::createSceneNode("a7_win_puzzle");
    g_menu = frontend::createWindowMenu("a7_levelsummary_puzzle");
    g_ok = menuButton("a7_puzzle_ok", A7_LEVEL_SUMMARY::leave);
    if (g_ok) g_ok->setVisible(false);
    g_twist = menuButton("a7_twist", A7_LEVEL_SUMMARY::onTwist);
    for (int i = 1; i <= SlotMachine::kReels; ++i)
        addChild((boost::format("a7_puzzle_slot_mat_%1%") % i).str());
    g_machine.addReelNodes(g_window.window);
    addChild("a7_puzzle_slots_cover");
    zest::TextNodePtr text1 = shell::getTextNode("nt_a7_puzzle_text_1");
    zest::TextNodePtr text2 = shell::getTextNode("nt_a7_puzzle_text_2");
    text2->setVisible(false);
    g_window.window->addChild(text1, false);
    g_window.window->addChild(text2, false);
    g_machine.bind(g_twist, g_ok, text1, text2, &g_pool, completeOnce);
}

void createNodes() {
    g_menu.reset();
    g_ok.reset();
    g_twist.reset();
    if (g_layout == SummaryLayout::Puzzle) {
        buildPuzzle();
    } else {
        g_window.window = shell::createSceneNode("a7_win_normal");
        g_menu = frontend::createWindowMenu("a7_levelsummary_normal");
        g_ok = menuButton("a7_ok", A7_LEVEL_SUMMARY::leave);
        const std::string hint =
            displayText("a7_hints", (boost::format("hint_%1%") % g_hintIndex).str());
        g_rows.build(g_layout, g_window.window, valuesOfLevel(), hint);
    }
    g_window.shadow = shell::createSceneNode("windows_shadow");
    if (g_menu) g_window.window->addChild(g_menu, false);
    addChild(g_layout == SummaryLayout::Puzzle ? "a7_button_gem_m2" : "a7_button_gem_m1");
}

bool machineBlocksInput() { return g_layout == SummaryLayout::Puzzle && g_machine.running(); }

}  // namespace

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

shell::TransitionKind summaryExit(bool wallPending, bool gameEnding, int chapter, int levelCommon) {
    using K = shell::TransitionKind;
    if (wallPending) return K::LevelToWall;
    if (gameEnding) return K::SummaryToFinalComic;
    if (chapter == 0 && (levelCommon == 1 || levelCommon == 2)) return K::EarlyLevelToMap;
    return K::LevelToMap;
}

bool A7_LEVEL_SUMMARY::open() {
    shell::openWindow(g_window.id);
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    const level::LevelContext& c = level::levelContext;
    g_layout = summaryLayoutOf(c.levelModeName);
    g_goldTotal = summaryGoldTotal(c.levelModeName, level::G_INT_TIMER::panel);
    g_chestCount = level::LevelStats::bonusChestsCollected();
    g_rows.reset();
    g_pool.reset(kPoolLayer);
    g_completed = false;
    if (g_layout != SummaryLayout::Puzzle) completeOnce();
    g_hintIndex = drawHintIndex(c.levelName);
    g_machine.reset();
    createNodes();
    markOpened(g_window);
    pauseLevel();
    zest::playSound("ls_app", kDefaultFade);
    return true;
}

bool A7_LEVEL_SUMMARY::update() {
    if (shell::isTransitionRunning() || g_window.appearing) return true;
    if (!machineBlocksInput()) {
        if (shell::keyEscape.isReleased()) {
            leave();
            return true;
        }
        if (g_menu) g_menu->processInput();
    }
    if (!g_rows.revealDone() && (shell::keyEscape.isReleased() || shell::keyClick.isReleased())) {
        g_rows.startFastReveal();
        return true;
    }
    g_rows.revealStep(g_pool);
    return true;
}

bool A7_LEVEL_SUMMARY::frame() {
    if (shell::isTransitionRunning()) return true;
    stepAppear(g_window, false);
    g_rows.stampStep(g_pool);
    g_machine.step();
    return true;
}

bool A7_LEVEL_SUMMARY::render() {
    draw(g_window);
    g_pool.render();
    return true;
}

void A7_LEVEL_SUMMARY::leave() {
    if (g_layout == SummaryLayout::Puzzle && !g_machine.finished()) return;
    if (!g_rows.revealDone()) {
        g_rows.startFastReveal();
        return;
    }
    const shell::PlayerProfile& p = shell::playerProfile;
    shell::requestTransition(
        summaryExit(level::wallPending, p.is_game_ending, p.chapter, p.level_common));
}

void A7_LEVEL_SUMMARY::onTwist() { g_machine.onTwist(); }

void A7_LEVEL_SUMMARY::closeNow() {
    restoreLevel(g_window);
    g_pool.clear();
    shell::closeWindow(g_window.id);
}

const LevelWindow& A7_LEVEL_SUMMARY::window() { return g_window; }
const SummaryRows& A7_LEVEL_SUMMARY::rows() { return g_rows; }
const SlotMachine& A7_LEVEL_SUMMARY::machine() { return g_machine; }
int A7_LEVEL_SUMMARY::goldTotal() { return g_goldTotal; }
int A7_LEVEL_SUMMARY::chestCount() { return g_chestCount; }
int A7_LEVEL_SUMMARY::hintIndex() { return g_hintIndex; }
const shell::EffectPool& A7_LEVEL_SUMMARY::pool() { return g_pool; }
zest::Gui::ButtonPtr A7_LEVEL_SUMMARY::okButton() { return g_ok; }
zest::Gui::ButtonPtr A7_LEVEL_SUMMARY::twistButton() { return g_twist; }

}  // namespace level_windows
