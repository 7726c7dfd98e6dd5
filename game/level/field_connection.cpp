/*
 * Plugs the level's functions into the hook table through which the field reports events and asks
 * questions. Nothing but assignments runs here: the lambdas that use a panel look it up at each
 * call, so they see its state at that moment.
 */
#include "level/field_connection.h"

#include "field/field_reports.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"

namespace level {

void connectField() {
    field::FieldHooks& h = field::fieldHooks();
    h.addScore = G_INT_TIMER::addScore;
    h.addGold = G_INT_TIMER::addGold;
    // The hook carries no hero slot, so the last argument, where a hero's fire passes its slot
    // index, is 0.
    h.addTime = [](int source, int amount, float x, float y) {
        G_INT_TIMER::addTimeFromField(source, amount, x, y, 0);
    };
    h.showPrizeText = [](int source, int amount, float x, float y) {
        G_INT_TIMER::showPrizeText(source, amount, x, y, 0);
    };
    h.addCombo = G_INT_TIMER::addCombo;
    h.addTaskProgress = G_INT_TASK::addTaskProgress;
    h.monolithsDone = G_INT_TASK::completeMonolithProgress;
    h.medallionPiecePlaced = [] { G_MED::panel().hasMedallion = true; };
    h.medallionPieceCollected = G_MED::addMedallionPart;
    h.chainCommitted = [](int length, int combo, int bombs) {
        LevelStats::countChain();
        LevelStats::recordChainLength(length);
        LevelStats::recordCombo(combo);
        LevelStats::recordChainBombs(bombs);
    };
    h.fieldSettled = LevelStats::markFieldSettled;
    h.puzzleOutOfMoves = LevelStats::forfeitPuzzleTurns;
    h.offerChipToHeroes = G_INT_HERO::offerChipToHeroes;
    h.heroTargetPicked = G_INT_HERO::fireTargetedHero;

    h.interfaceHidden = [] { return G_INT_VIEW::panel().interfaceHidden; };
    h.hasOpenTask = G_INT_TASK::hasOpenTaskOfKind;
    h.openTaskRemaining = G_INT_TASK::openTaskRemaining;
    // Both must hold: with an open task and 1 turn left the puzzle goes on; with 0 turns, or with
    // all tasks reached, it does not.
    h.puzzleGoesOn = [] {
        return !G_INT_TASK::areAllTasksReached() && G_INT_TIMER::panel().turnsLeft > 0;
    };
    // The written return type keeps this a reference; a deduced one would copy the string.
    h.medallionPieceNode = []() -> const std::string& { return G_MED::panel().pieceNodeName; };

    h.playedLevel = []() -> field::PlayedLevel& { return levelContext(); };
    h.interfaceEffects = interfaceEffects;
}

}  // namespace level
