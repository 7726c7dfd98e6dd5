// STAND-INS: see standins_level.h.
#include "shell/standins_level.h"

#include <boost/format.hpp>

#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/standins_panels.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_node.h"
#include "z_sound.h"

namespace shell {

namespace {
void note(const char* name) { standInCalls().push_back(name); }

zest::NodePtr summaryCard;
zest::TextNodePtr summaryText;

// Opens a level window: its handlers, its card, and the level's pause.
void openLevelWindow(WindowId id, zest::NodePtr& card, const char* cardNode, WindowHandler update,
                     WindowHandler frame, WindowHandler render) {
    registerWindowHandlers(id, update, frame, render);
    openWindow(id);
    card = createSceneNode(cardNode);
    level::levelContext.levelPaused = true;
}

void closeLevelWindow(const char* name, WindowId id, zest::NodePtr& card) {
    note(name);
    closeWindow(id);
    card.reset();
}

bool drawCard(const zest::NodePtr& card) {
    if (card) zest::drawNode(card);
    return true;
}

bool clicked() { return !isTransitionRunning() && keyClick.isReleased(); }
}  // namespace

void unlockHelpPages(const std::string&) { note("unlockHelpPages"); }

void A7_LEVEL_SUMMARY::open() {
    note("A7_LEVEL_SUMMARY::open");
    // Without the prize slot machine there is nothing to wait for: the level
    // counts as completed as soon as its summary shows.
    level::completeLevel();
    openLevelWindow(WindowId::A7_LEVEL_SUMMARY, summaryCard, "a7_level_summary_card", update,
                    nullptr, render);
    summaryText = getTextNode("a7_level_summary_results");
    summaryText->setText(resultsText());
}

void A7_LEVEL_SUMMARY::closeNow() {
    closeLevelWindow("A7_LEVEL_SUMMARY::closeNow", WindowId::A7_LEVEL_SUMMARY, summaryCard);
    summaryText.reset();
}

std::string A7_LEVEL_SUMMARY::resultsText() {
    const level::G_INT_TIMER::Panel& T = level::G_INT_TIMER::panel;
    return (boost::format("Score %1%   Gold %2%   People %3%\n"
                          "Rank %4%: %5% gold   Time left %6% s: %7% gold\n"
                          "Score prize %8% gold   Chest prize %9% gold") %
            T.levelScoreTotal % T.collectedGold % level::levelContext.levelMen % T.finalRank %
            T.rankGold % (T.timeLeft / 1000) % T.bonusTimeGold % T.scorePrizeGold %
            T.chestPrizeGold)
        .str();
}

bool A7_LEVEL_SUMMARY::update() {
    if (!clicked()) return true;
    const PlayerProfile& p = playerProfile;
    TransitionKind way = TransitionKind::LevelToMap;
    if (level::wallPending)
        way = TransitionKind::LevelToWall;
    else if (p.is_game_ending)
        way = TransitionKind::SummaryToFinalComic;
    else if (p.chapter == 0 && (p.level_common == 1 || p.level_common == 2))
        way = TransitionKind::EarlyLevelToMap;
    requestTransition(way);
    return true;
}

bool A7_LEVEL_SUMMARY::render() {
    drawCard(summaryCard);
    return drawCard(summaryText);
}

void A44_GAME_HELP::open() {
    note("A44_GAME_HELP::open");
    registerWindowHandlers(WindowId::A44_GAME_HELP, update, nullptr, nullptr);
    openWindow(WindowId::A44_GAME_HELP);
}
void A44_GAME_HELP::closeNow() {
    note("A44_GAME_HELP::closeNow");
    closeWindow(WindowId::A44_GAME_HELP);
}
bool A44_GAME_HELP::update() {
    if (clicked()) closeNow();
    return true;
}

}  // namespace shell
