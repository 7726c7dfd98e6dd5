// Window 7, the level summary: shown over a won level. In normal, med and
// bonus levels it reveals row by row what the level earned and a hint (the
// rows are a7_summary_rows); in puzzle levels it shows the prize slot
// machine (a7_slot_machine) instead. It completes the level once (at open,
// or after the machine's last reel), pays nothing itself, and its ok button
// or Escape leaves the level by the scene change that fits what the level
// completed. It never closes itself: the scene change closes it.
#pragma once

#include <string>

#include "level/timer_panel.h"
#include "level_windows/a7_slot_machine.h"
#include "level_windows/a7_summary_rows.h"
#include "level_windows/level_window.h"
#include "shell/transitions.h"

namespace level_windows {

// The gold total shown in the level result row: normal and med levels the
// gold collected plus the score, remaining-time and rank prizes; bonus
// levels the gold collected plus the score and chest prizes; puzzle 0.
int summaryGoldTotal(const std::string& mode, const level::G_INT_TIMER::Panel& results);

// The way out of a summary, the first that applies: the hero wall when the
// completed chapter's hero waits there, the final comic at the campaign's
// end, the early way back to the map after chapter 0's second and third
// levels, else back to the map.
shell::TransitionKind summaryExit(bool wallPending, bool gameEnding, int chapter, int levelCommon);

namespace A7_LEVEL_SUMMARY {
// Opens the summary over the paused level; always true.
bool open();
// The ok buttons and Escape: before the reveal is done it only shows the
// rest at once; in a puzzle level nothing until the machine has finished.
void leave();
// The spin button.
void onTwist();
// Called by the scene change that leaves the level.
void closeNow();

// What tests read.
const shell::Dialog& dialog();
const SummaryRows& rows();
const SlotMachine& machine();
int goldTotal();
int chestCount();
int hintIndex();
const shell::EffectPool& pool();
// The menu's buttons (ok; in puzzle levels also the spin button).
zest::Gui::ButtonPtr okButton();
zest::Gui::ButtonPtr twistButton();
}  // namespace A7_LEVEL_SUMMARY

}  // namespace level_windows
