/*
 * Builds the value rows of the level summary for one opening and reveals them over time. build()
 * creates the nodes from lists of specs, hides the value texts and starts one countdown per value;
 * revealStep() then shows each row whose countdown has ended, and stampStep() plays the rank seal
 * some time after the rank name appeared. Both steps work on arrays indexed by SummaryRow, and
 * fastReveal_ shortens the waits in both. reset() has to come before each build(), because build()
 * does not clear what an earlier opening left behind.
 */
#include "level_windows/a7_summary_rows.h"

#include <boost/format.hpp>
#include <vector>

#include "level_windows/a35_level_start.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_log.h"
#include "z_sound.h"

namespace level_windows {

namespace {

using zest::Lua::StackValue;

// How many entries of spot_pos are read for each layout; an entry beyond the count is ignored, a
// missing one is logged.
constexpr int kSpotsNormal = 6;
constexpr int kSpotsBonus = 5;
// The wait between the rank name's appearance and its seal, in normal and in fast reveal.
constexpr int kStampDelayMs = 3000;
constexpr int kFastStampDelayMs = 500;
// Values of finalRank that have a seal. The third rank, 2, has a name but plays no seal in
// stampStep().
constexpr int kRankHero = 0;
constexpr int kRankExpert = 1;

// How a node's position key places it: at the point, its text starting
// there (left), or its text ending there (right).
enum class Place { At, Left, Right };

// One child node of the summary and the keys for it in the layout's table. A spec with a real row
// needs a delayKey, since build() reads its countdown from there; a spec with kNoRow leaves it
// null.
struct NodeSpec {
    const char* node;
    const char* posKey;
    Place place;
    SummaryRow row;  // SummaryRow::Count: a node that is not revealed
    const char* delayKey;
};

// Count is also the size of nodes_ and timers_, so it must not be used as an index; build()
// compares against it before it stores a row.
constexpr SummaryRow kNoRow = SummaryRow::Count;

// The rows common to both layouts before their own, in child order.
const std::vector<NodeSpec> kGoldAndScore = {
    {"nt_a7_gold_text", "gold_text_pos", Place::At, kNoRow, nullptr},
    {"a7_icon_gold", "icon_gold_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_gold_num", "gold_num_pos", Place::Left, SummaryRow::GoldNum, "stimer_gold_num"},
    {"nt_a7_score_text", "score_text_pos", Place::At, kNoRow, nullptr},
    {"a7_icon_score", "icon_score_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_score_num", "score_num_pos", Place::Left, SummaryRow::ScoreNum, "stimer_score_num"},
    {"nt_a7_score_name", "score_name_pos", Place::Right, SummaryRow::ScoreName,
     "stimer_score_name"},
};
// The middle block of the normal layout. The bonus layout leaves these rows without node or timer,
// so revealStep() passes over them and no rank seal follows.
const std::vector<NodeSpec> kRankAndTime = {
    {"a7_icon_rank", "icon_rank_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_rank_text", "rank_text_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_rank_num", "rank_num_pos", Place::Left, SummaryRow::RankNum, "stimer_rank_num"},
    {"nt_a7_rank_name", "rank_name_pos", Place::Right, SummaryRow::RankName, "stimer_rank_name"},
    {"a7_icon_time_remain", "icon_time_remain_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_timeremain_text", "timeremain_text_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_timeremain_num", "timeremain_num_pos", Place::Left, SummaryRow::TimeNum,
     "stimer_timeremain_num"},
    {"nt_a7_timeremain_name", "timeremain_name_pos", Place::Right, SummaryRow::TimeName,
     "stimer_timeremain_name"},
};
// The middle block of the bonus layout, in the place where the normal one has rank and time.
const std::vector<NodeSpec> kChests = {
    {"a7_icon_chest", "icon_chest_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_chest_text", "chest_text_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_chest_num", "chest_num_pos", Place::Left, SummaryRow::ChestNum, "stimer_chest_num"},
    {"nt_a7_chest_name", "chest_name_pos", Place::Right, SummaryRow::ChestName,
     "stimer_chest_name"},
};
// The closing block of both layouts, appended after the middle one.
const std::vector<NodeSpec> kLevelResult = {
    {"a7_icon_levelresult_gold", "icon_levelresult_gold_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_levelresult_text", "levelresult_text_pos", Place::At, kNoRow, nullptr},
    {"nt_a7_levelresult_gold", "levelresult_gold_pos", Place::Left, SummaryRow::LevelResult,
     "stimer_levelresult_gold"},
};

// The sign in plusNumber() is fixed text, so a prize of 0 reads "+0".
std::string number(int n) { return (boost::format("%1%") % n).str(); }
std::string plusNumber(int n) { return (boost::format("+%1%") % n).str(); }

// For score, chests, rank and time the Name row shows what was reached and the Num row the gold it
// earned; the two gold totals stand without a plus. Hint falls to the default and gives an empty
// text, because revealStep() sets the hint's words itself.
std::string valueText(SummaryRow row, const SummaryValues& v) {
    switch (row) {
        case SummaryRow::GoldNum:
            return number(v.levelGold);
        case SummaryRow::ScoreName:
            return number(v.levelScore);
        case SummaryRow::ScoreNum:
            return plusNumber(v.scorePrizeGold);
        case SummaryRow::ChestName:
            return number(v.chestCount);
        case SummaryRow::ChestNum:
            return plusNumber(v.chestPrizeGold);
        case SummaryRow::RankName:
            return summaryRankName(v.finalRank);
        case SummaryRow::RankNum:
            return plusNumber(v.rankPrizeGold);
        case SummaryRow::TimeName:
            return cardTime(v.remainingAtWin);
        case SummaryRow::TimeNum:
            return plusNumber(v.timeGold);
        case SummaryRow::LevelResult:
            return number(v.goldTotal);
        default:
            return std::string();
    }
}

// A node's position from the layout; a missing key is logged and gives
// (0, 0) rather than ending the program.
zest::PointF positionOf(const StackValue& table, const char* tableName, const char* key) {
    const StackValue p = shell::field(table, key);
    if (!p.isTable()) {
        // A missing layout table has been logged once already.
        if (table.isTable())
            ZLOGF(zest::kLogError,
                  boost::format("[a7_levelsummary.%1%] has no position [%2%]: the node sits at "
                                "(0, 0)") %
                      tableName % key);
        return zest::PointF();
    }
    return shell::pointOf(p);
}

// Decides which factory build() uses, getTextNode or createSceneNode. A name shorter than three
// characters simply does not match.
bool isTextNodeName(const std::string& name) { return name.compare(0, 3, "nt_") == 0; }

// Rows are children of the window and hold positions relative to it, while the effect pool is
// given screen positions. A node at (100, 50) in a window at (200, 80) gives (300, 130); without a
// window the node's own position is used.
zest::PointF screenPosition(const zest::NodePtr& node, const zest::NodePtr& window) {
    const zest::hgeVector n = node->getPosition();
    const zest::hgeVector w = window ? window->getPosition() : zest::hgeVector(0, 0);
    return zest::PointF(n.x + w.x, n.y + w.y);
}

}  // namespace

// The match is exact and case-sensitive; an unknown or empty mode gets the normal rows.
SummaryLayout summaryLayoutOf(const std::string& mode) {
    if (mode == "bonus") return SummaryLayout::Bonus;
    if (mode == "puzzle") return SummaryLayout::Puzzle;
    return SummaryLayout::Normal;
}

// The range check guards the array index, so the order of the keys has to follow the rank numbers
// 0 to 2.
std::string summaryRankName(int finalRank) {
    static const char* const kKeys[] = {"rank_hero", "rank_expert", "rank_master"};
    if (finalRank < 0 || finalRank > 2) return std::string();
    return shell::displayText("common", kKeys[finalRank]);
}

// Without this a bonus summary after a normal one would keep the rank rows' nodes and timers, and
// an earlier fast reveal would still be on. revealDone_ starts true so that nothing waits for a
// reveal until build() has made rows.
void SummaryRows::reset() {
    window_.reset();
    for (zest::NodePtr& n : nodes_) n.reset();
    for (shell::CountdownTimer& t : timers_) t.clear();
    hint_.clear();
    finalRank_ = 0;
    fastReveal_ = false;
    revealDone_ = true;
    hintState_ = -1;
    stampPending_ = false;
    stampElapsed_ = 0;
    stampDelay_ = 0;
}

void SummaryRows::build(SummaryLayout layout, const zest::NodePtr& window,
                        const SummaryValues& values, const std::string& hint) {
    // The puzzle layout leaves the state of reset() untouched, including revealDone_ being true.
    if (layout == SummaryLayout::Puzzle || !window) return;
    window_ = window;
    hint_ = hint;
    finalRank_ = values.finalRank;
    const bool bonus = layout == SummaryLayout::Bonus;
    const char* tableName = bonus ? "bonus" : "normal";
    const StackValue config = shell::configTable("a7_levelsummary");
    const StackValue table = shell::field(config, tableName);
    // Logged once here; the checks further down stay quiet when the whole table is missing,
    // instead of logging each position.
    if (!table.isTable())
        ZLOGF(zest::kLogError,
              boost::format("[a7_levelsummary.%1%] is missing: the summary's nodes sit at (0, 0)") %
                  tableName);

    const StackValue spots = shell::field(table, "spot_pos");
    const int spotCount = bonus ? kSpotsBonus : kSpotsNormal;
    // Lua lists count from 1, hence the loop bounds.
    for (int i = 1; i <= spotCount; ++i) {
        zest::NodePtr spot = shell::createSceneNode("a7_spot");
        const StackValue p = shell::field(spots, i);
        if (!p.isTable() && table.isTable())
            ZLOGF(zest::kLogError,
                  boost::format("[a7_levelsummary.%1%.spot_pos] has no entry %2%: the spot sits "
                                "at (0, 0)") %
                      tableName % i);
        const zest::PointF at = shell::pointOf(p);
        spot->setPosition(at.x, at.y, true);
        window->addChild(spot, false);
    }

    // A copy, because the shared list must stay as it is for the next opening. The order of
    // insertion is the order in which the nodes become children.
    std::vector<NodeSpec> specs = kGoldAndScore;
    const std::vector<NodeSpec>& middle = bonus ? kChests : kRankAndTime;
    specs.insert(specs.end(), middle.begin(), middle.end());
    specs.insert(specs.end(), kLevelResult.begin(), kLevelResult.end());
    for (const NodeSpec& s : specs) {
        const zest::PointF at = positionOf(table, tableName, s.posKey);
        if (!isTextNodeName(s.node)) {
            zest::NodePtr icon = shell::createSceneNode(s.node);
            icon->setPosition(at.x, at.y, true);
            window->addChild(icon, false);
            continue;
        }
        zest::TextNodePtr text = shell::getTextNode(s.node);
        float x = at.x;
        // Texts without a row are plain labels: they keep the text they came with and are visible
        // from the start.
        if (s.row != kNoRow) {
            // The text first: its laid-out width places the node.
            text->setText(valueText(s.row, values));
            const float halfWidth = text->getWidth() / 2;
            // The node is placed by its middle, so half the width is added or taken off. With x =
            // 400 and a width of 60, Left puts the node at 430 and the text covers 400 to 460;
            // Right puts it at 370 and the text covers 340 to 400.
            if (s.place == Place::Left) x += halfWidth;
            if (s.place == Place::Right) x -= halfWidth;
            // showRow() makes it visible again. The node and the timer are stored together, so a
            // running timer means that the row has a node.
            text->setVisible(false);
            const int row = static_cast<int>(s.row);
            nodes_[row] = text;
            timers_[row].start(shell::field(table, s.delayKey).toInt());
        }
        text->setPosition(x, at.y, true);
        window->addChild(text, false);
    }

    // The hint's position is shared by both layouts and comes from the top of the config, but its
    // delay comes from the layout's own table.
    zest::TextNodePtr hintNode = shell::getTextNode("nt_a7_hint");
    const StackValue hintPos = shell::field(config, "hint_pos");
    if (!hintPos.isTable())
        ZLOG(zest::kLogError, "[a7_levelsummary.hint_pos] is missing: the hint sits at (0, 0)");
    const zest::PointF at = shell::pointOf(hintPos);
    hintNode->setPosition(at.x, at.y, true);
    window->addChild(hintNode, false);
    const int hintRow = static_cast<int>(SummaryRow::Hint);
    nodes_[hintRow] = hintNode;
    timers_[hintRow].start(shell::field(table, "stimer_hint").toInt());

    // Opens the reveal: from now on revealStep() has a hint to show, and revealDone_ turns true
    // once it has.
    revealDone_ = false;
    hintState_ = -1;
}

// Needs a row that build() filled, as the node is used unchecked. Fast reveal leaves out the
// sparkle and the sound, since many rows can appear in the same frame.
void SummaryRows::showRow(int row, shell::EffectPool& pool) {
    const zest::NodePtr& node = nodes_[row];
    node->setVisible(true);
    if (fastReveal_) {
        node->setFx("a7_fast_appear");
        // The countdown may still have time left here; a timer left running would show the row
        // again on the next step.
        timers_[row].finish();
    } else {
        node->setFx("a7_test_app");
        const bool result = row == static_cast<int>(SummaryRow::LevelResult);
        const zest::PointF p = screenPosition(node, window_);
        pool.playAt(result ? "a7_app_effect_test2" : "a7_app_effect_test_point", "", p.x, p.y);
        zest::playSound(result ? "ls_result_app_2" : "ls_result_app_1", zest::kDefaultFade);
    }
    // Starts the wait that stampStep() counts. Only the normal layout has this row.
    if (row == static_cast<int>(SummaryRow::RankName)) {
        stampPending_ = true;
        stampElapsed_ = 0;
        stampDelay_ = fastReveal_ ? kFastStampDelayMs : kStampDelayMs;
    }
}

void SummaryRows::revealStep(shell::EffectPool& pool) {
    // Hint is the last row before Count, so the loop covers the value rows alone. Rows due in the
    // same frame appear in enum order.
    for (int row = 0; row < static_cast<int>(SummaryRow::Hint); ++row) {
        shell::CountdownTimer& t = timers_[row];
        if (!t.running) continue;
        // update() comes first in the condition so that the countdown advances in either mode. A
        // row with 1500 ms left waits in normal reveal, but is shown now under fast reveal.
        if (!t.update() && !fastReveal_) continue;
        showRow(row, pool);
    }

    // hintState_ goes from -1 to 0 when the countdown ends, and the code below acts on it in the
    // same call.
    shell::CountdownTimer& hintTimer = timers_[static_cast<int>(SummaryRow::Hint)];
    if (hintTimer.running && hintTimer.update()) {
        hintState_ = 0;
        zest::playSound("ls_result_app_tip", zest::kDefaultFade);
    }
    const zest::NodePtr& hintNode = nodes_[static_cast<int>(SummaryRow::Hint)];
    // There is no hint node in the puzzle layout or before build(), and a hint already shown must
    // not be set again.
    if (revealDone_ || !hintNode) return;
    auto hintText = std::dynamic_pointer_cast<zest::TextNode>(hintNode);
    if (fastReveal_) {
        if (hintText) hintText->setText(hint_);
        revealDone_ = true;
        if (hintState_ == -1) hintNode->setFx("a7_fast_appear");
    } else if (hintState_ == 0) {
        if (hintText) hintText->setText(hint_);
        revealDone_ = true;
        hintNode->setFx("a7_fast_appear");
    }
}

// Runs on frame time, apart from the row timers, and plays the seal at most once for each showing
// of the rank name.
void SummaryRows::stampStep(shell::EffectPool& pool) {
    if (!stampPending_) return;
    // Applied on each call, so a fast reveal that starts during the long wait cuts it short: with
    // 1200 ms already counted against 3000, the limit drops to 500 and the seal plays in this
    // frame.
    if (fastReveal_) stampDelay_ = kFastStampDelayMs;
    stampElapsed_ += zest::getFrameDeltaMs();
    // The limit itself still waits: at exactly 500 of 500 ms the seal comes with the next frame
    // that adds time.
    if (stampElapsed_ <= stampDelay_) return;
    stampPending_ = false;
    const zest::NodePtr& rankName = nodes_[static_cast<int>(SummaryRow::RankName)];
    if (!rankName) return;
    const zest::PointF p = screenPosition(rankName, window_);
    if (finalRank_ == kRankExpert) pool.playAt("a7_rank_expert", "", p.x, p.y);
    if (finalRank_ == kRankHero) pool.playAt("a7_rank_hero", "", p.x, p.y);
}

}  // namespace level_windows
