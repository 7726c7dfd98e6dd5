// The rows of the level summary (window 7) in normal, med and bonus levels:
// the nodes each layout places from `a7_levelsummary`, the values and texts
// they show, and their reveal: each value appears when its own countdown
// ends, with a sparkle and a sound, the rank is stamped a moment after its
// row, and a random hint closes the sequence. A click or Escape shows the
// rest at once. The window (a7_level_summary) owns one `SummaryRows` and
// drives it from its update and frame passes.
#pragma once

#include <array>
#include <string>

#include "shell/effect_pool.h"
#include "shell/timers.h"
#include "z_node.h"
#include "z_text_node.h"

namespace level_windows {

// Which set of nodes the summary builds, by the level's mode name: "bonus"
// the bonus rows, "puzzle" the slot machine, any other the normal rows.
enum class SummaryLayout { Normal, Bonus, Puzzle };
SummaryLayout summaryLayoutOf(const std::string& mode);

// What the rows show, read once when the window opens.
struct SummaryValues {
    int levelGold = 0;
    int levelScore = 0;
    int rankPrizeGold = 0;
    int finalRank = 0;  // 0 hero, 1 expert, 2 master
    int timeGold = 0;
    int remainingAtWin = 0;  // ms
    int scorePrizeGold = 0;
    int chestPrizeGold = 0;
    int goldTotal = 0;
    int chestCount = 0;
};

// The revealed rows, in the fixed order of the reveal.
enum class SummaryRow : int {
    GoldNum,
    ScoreName,
    ScoreNum,
    ChestName,
    ChestNum,
    RankName,
    RankNum,
    TimeName,
    TimeNum,
    LevelResult,
    Hint,
    Count
};
constexpr int kSummaryRowCount = static_cast<int>(SummaryRow::Count);

// The rank's display name: hero, expert, master; empty for any other value.
std::string summaryRankName(int finalRank);

class SummaryRows {
public:
    // Forgets the last opening: no rows, no timers, revealed, hint state -1,
    // no stamp pending, fast reveal off.
    void reset();
    // Adds the layout's nodes to `window` (its spots, labels, icons, values
    // and hint), sets the values' texts and starts the row timers. Only the
    // normal and bonus layouts have rows.
    void build(SummaryLayout layout, const zest::NodePtr& window, const SummaryValues& values,
               const std::string& hint);

    // The update pass's reveal step: rows whose countdown ended (all of
    // them under fast reveal) appear, then the hint.
    void revealStep(shell::EffectPool& pool);
    // The frame pass's stamp step: the rank seal a while after the rank row.
    void stampStep(shell::EffectPool& pool);

    void startFastReveal() { fastReveal_ = true; }
    bool fastReveal() const { return fastReveal_; }
    bool revealDone() const { return revealDone_; }

    // What tests read.
    zest::NodePtr node(SummaryRow row) const { return nodes_[static_cast<int>(row)]; }
    bool timerRunning(SummaryRow row) const { return timers_[static_cast<int>(row)].running; }
    bool stampPending() const { return stampPending_; }
    int hintState() const { return hintState_; }

private:
    void showRow(int row, shell::EffectPool& pool);

    zest::NodePtr window_;
    std::array<zest::NodePtr, kSummaryRowCount> nodes_;
    std::array<shell::CountdownTimer, kSummaryRowCount> timers_;
    std::string hint_;
    int finalRank_ = 0;
    bool fastReveal_ = false;
    bool revealDone_ = true;
    int hintState_ = -1;
    bool stampPending_ = false;
    int stampElapsed_ = 0;
    int stampDelay_ = 0;
};

}  // namespace level_windows
