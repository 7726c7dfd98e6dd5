/*
 * Runs the prize machine of a puzzle level: three reels of looping symbols, each stopped on a
 * prize drawn beforehand. The summary calls reset(), addReelNodes() and bind() in that order; a
 * press of the spin button then leads to start(), which reads the level's prizes, deals the
 * symbols and draws the targets. step() runs once a frame and takes each reel from spinning
 * through its stop effect to payment. When all three are paid, end() swaps the buttons and texts
 * and calls back to the summary. The outcome rests on the kinds stored in the symbols, not on the
 * nodes that show them.
 */
#include "level_windows/a7_slot_machine.h"

#include <boost/format.hpp>

#include "level/level_context.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_log.h"
#include "z_random.h"
#include "z_sound.h"

namespace level_windows {

namespace {

// Positions within the window, 156 apart.
constexpr float kReelX[SlotMachine::kReels] = {-132, 24, 180};
// Milliseconds from the start until a reel begins to slow down. The steps of 2000 make the reels
// stop one after another from left to right.
constexpr int kStopTimeMs[SlotMachine::kReels] = {500, 2500, 4500};
// The first four places are 118 apart, each higher than the one before, so place 0 leads the way
// down and is the only one in sight at first.
constexpr float kStartY[SlotMachine::kPlaces] = {-231, -349, -467, -585, 0, 0};
constexpr bool kStartShown[SlotMachine::kPlaces] = {true, false, false, false, false, false};
// Speed lost per millisecond of slowing down: 100 ms take off 0.035.
constexpr float kSlowDownPerMs = 0.00035f;

// Indexed by prize kind, so the order must match the values in puzzlePrizeValues().
const char* const kIconTemplates[kPuzzlePrizeKinds] = {
    "a7_puzzle_icon_no",    "a7_puzzle_icon_man1",  "a7_puzzle_icon_man2",
    "a7_puzzle_icon_gold1", "a7_puzzle_icon_gold2", "a7_puzzle_icon_gold3"};

bool isMenPrize(int kind) { return kind == kPrizeMen || kind == kPrizeHalfMen; }

// The caught symbol's stop effect has run its course. No effect, or one that
// can never end by itself (its descriptor missing or without stop flags),
// counts as ended: a caught reel always pays.
bool stopEffectEnded(const zest::NodePtr& node) {
    const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
    return !fx || fx->isFinished() || fx->stopflags() == 0;
}

}  // namespace

// Indexed by prize kind, with whole-number division: 5 men and 150 gold give 0, 5, 2, 150, 75 and
// 37. A prize of 1 man therefore has a half prize of 0.
std::array<int, kPuzzlePrizeKinds> puzzlePrizeValues(int men, int gold) {
    return {0, men, men / 2, gold, gold / 2, gold / 4};
}

// The value is used twice: countedKey() picks the text's key by it, and formatText() then puts it
// into that text.
std::string puzzlePrizeText(int kind, int value) {
    const char* key = isMenPrize(kind) ? "puzzle_prize_man" : "puzzle_prize_gold";
    const std::string counted = shell::countedKey(
        shell::field(zest::Lua::State::instance().global("texts"), "a7_levelsummary"), key, value);
    return shell::formatText(shell::displayText("a7_levelsummary", counted), value);
}

// Draws the three results under two limits: at most one reel shows nothing and at most one shows
// men. With three reels, at least one is therefore left for a gold kind. The upper bound of each
// draw is not included, so 0 to 6 yields the kinds 0 to 5.
std::array<int, 3> drawReelTargets() {
    std::array<int, 3> targets{};
    bool nothingDrawn = false;
    bool menDrawn = false;
    for (int& target : targets) {
        if (!menDrawn) {
            int v = zest::randomInRange(0, 6);
            if (v == kPrizeNothing) {
                if (!nothingDrawn) {
                    nothingDrawn = true;
                } else {
                    // The one empty result is used up, so the draw is repeated among the kinds
                    // that pay.
                    v = zest::randomInRange(1, 6);
                }
            }
            target = v;
            if (isMenPrize(v)) menDrawn = true;
        } else {
            // Men are already won, so full men is left out and a drawn half men stands in for
            // nothing. For example, draws of 1, 2 and 2 give men, then nothing, then a new draw
            // among the gold kinds 3 to 5.
            int v = zest::randomInRange(2, 6);
            if (v == kPrizeHalfMen) {
                if (!nothingDrawn) {
                    nothingDrawn = true;
                    v = kPrizeNothing;
                } else {
                    v = zest::randomInRange(3, 6);
                }
            }
            target = v;
        }
    }
    return targets;
}

// Returns the machine to its state before any spin and lets go of the nodes, pool and callback of
// an earlier opening. Clearing finished_ is what permits a new spin.
void SlotMachine::reset() {
    for (int r = 0; r < kReels; ++r) {
        Reel& reel = reels_[r];
        reel = Reel();
        reel.x = kReelX[r];
        reel.stopTime = kStopTimeMs[r];
        for (int j = 0; j < kPlaces; ++j) {
            reel.symbols[j].x = reel.x;
            reel.symbols[j].y = kStartY[j];
            reel.symbols[j].shown = kStartShown[j];
        }
    }
    for (zest::NodePtr& t : templates_) t.reset();
    for (zest::NodePtr& t : prizeTexts_) t.reset();
    values_ = {};
    window_.reset();
    twist_.reset();
    ok_.reset();
    text1_.reset();
    text2_.reset();
    pool_ = nullptr;
    onFinished_ = nullptr;
    running_ = false;
    finished_ = false;
}

// Needs the positions set by reset(). Each reel gets a cover on the pay line, then one empty
// holder node per place; the icons are hung into the holders when the spin starts.
void SlotMachine::addReelNodes(const zest::NodePtr& window) {
    window_ = window;
    for (Reel& reel : reels_) {
        reel.cover = shell::createSceneNode("a7_puzzle_icon_start");
        reel.cover->setPosition(reel.x, kPayLineY, true);
        window->addChild(reel.cover, false);
    }
    for (Reel& reel : reels_) {
        for (int j = 0; j < kPlaces; ++j) {
            Symbol& s = reel.symbols[j];
            s.node = shell::createSceneNode("empty");
            s.node->setPosition(s.x, s.y, true);
            s.node->setVisible(j == 0);
            window->addChild(s.node, false);
        }
    }
    // Templates are not attached to the window; dealIcon() copies them.
    for (int k = 0; k < kPuzzlePrizeKinds; ++k)
        templates_[k] = shell::createSceneNode(kIconTemplates[k]);
}

void SlotMachine::bind(const zest::Gui::ButtonPtr& twist, const zest::Gui::ButtonPtr& ok,
                       const zest::NodePtr& text1, const zest::NodePtr& text2,
                       shell::EffectPool* pool, std::function<void()> onFinished) {
    twist_ = twist;
    ok_ = ok;
    text1_ = text1;
    text2_ = text2;
    pool_ = pool;
    onFinished_ = std::move(onFinished);
}

void SlotMachine::onTwist() {
    // One spin per opening: a press during the spin or after it has no effect, so the prizes
    // cannot be won twice.
    if (running_ || finished_) return;
    start(level::levelContext().levelName);
}

// The kind is stored even without a node or template, because catching and paying go by it. Each
// place gets its own copy of the icon, as the same kind can stand in several places at once.
void SlotMachine::dealIcon(Symbol& s, int kind) {
    s.kind = kind;
    if (!s.node) return;
    s.node->removeChildren(false);
    s.icon = templates_[kind] ? templates_[kind]->copy(true) : zest::NodePtr();
    if (s.icon) s.node->addChild(s.icon, false);
}

// Puts every reel back to its starting places with full speed and random symbols. The symbols
// dealt here are only for show; what a reel pays is settled by its target.
void SlotMachine::start(const std::string& levelName) {
    running_ = true;
    const zest::Lua::StackValue prizes =
        shell::field(shell::configTable("levels_puzzleprizes"), levelName.c_str());
    if (!prizes.isTable())
        ZLOGF(zest::kLogError,
              boost::format("level [%1%] has no entry in [levels_puzzleprizes]: its slot machine "
                            "pays nothing") %
                  levelName);
    values_ = puzzlePrizeValues(shell::field(prizes, "man").toInt(),
                                shell::field(prizes, "gold").toInt());

    // Kind 0 pays nothing and needs no text, so the loop starts at the first kind with a prize.
    for (int k = kPrizeMen; k < kPuzzlePrizeKinds; ++k) {
        zest::TextNodePtr text = shell::getTextNode("nt_a7_puzzle_prize");
        text->setText(puzzlePrizeText(k, values_[k]));
        prizeTexts_[k] = text;
    }

    for (Reel& reel : reels_) {
        reel.speed = kFullSpeed;
        reel.move = 0;
        reel.elapsed = 0;
        reel.done = reel.stopping = reel.stopped = false;
        reel.coverY = kPayLineY;
        if (reel.cover) reel.cover->setPosition(reel.x, kPayLineY, true);
        for (int j = 0; j < kPlaces; ++j) {
            Symbol& s = reel.symbols[j];
            s.x = reel.x;
            s.y = kStartY[j];
            s.shown = kStartShown[j];
            dealIcon(s, zest::randomInRange(0, kPuzzlePrizeKinds));
            if (s.node) {
                s.node->setPosition(s.x, s.y, true);
                s.node->setVisible(s.shown);
            }
        }
    }

    // The results are fixed before the reels move. Frame times and the symbols passing by do not
    // change them.
    const std::array<int, 3> targets = drawReelTargets();
    for (int r = 0; r < kReels; ++r) reels_[r].target = targets[r];
    zest::playSound("ls_puzzle_start", zest::kDefaultFade);
}

// A reel caught in this frame is looked at for payment in the next one at the earliest. Paid reels
// are skipped, and the spin ends in the same frame in which the last one is paid.
void SlotMachine::step() {
    if (!running_) return;
    for (Reel& reel : reels_) {
        if (reel.done) continue;
        if (reel.stopped)
            pay(reel);
        else
            stepSpinning(reel);
    }
    bool allDone = true;
    for (const Reel& reel : reels_) allDone = allDone && reel.done;
    if (allDone) end();
}

// Moves one reel by a frame: set the speed, move the cover and the symbols, catch the target if it
// is due, then send the symbols that left the bottom back to the top.
void SlotMachine::stepSpinning(Reel& reel) {
    const int dt = zest::getFrameDeltaMs();
    reel.elapsed += dt;
    // Three phases by elapsed time: full speed up to the stop time, a steady slow-down for
    // kSlowDownMs, then the fixed catching speed. Only in the last one can a symbol be caught, so
    // the first reel turns for more than 500 ms plus the slow-down.
    if (reel.elapsed > reel.stopTime + kSlowDownMs) {
        reel.speed = kCatchSpeed;
        reel.stopping = true;
    } else if (reel.elapsed > reel.stopTime) {
        reel.speed = kFullSpeed - kSlowDownPerMs * static_cast<float>(reel.elapsed - reel.stopTime);
    }
    reel.move = static_cast<float>(dt) * reel.speed;

    // The starting cover rides down with the symbols once and does not come back after it has left
    // the bottom.
    if (reel.cover && reel.cover->isVisible()) {
        reel.coverY += reel.move;
        reel.cover->setPosition(reel.x, reel.coverY, true);
        if (reel.coverY > kWrapBelowY) reel.cover->setVisible(false);
    }

    // Wraps are only noted during the move and carried out afterwards, so each symbol is placed by
    // a neighbour that has already moved in this frame.
    std::array<bool, kPlaces> wraps{};
    for (int j = 0; j < kPlaces; ++j) {
        Symbol& s = reel.symbols[j];
        s.y += reel.move;
        if (s.node) s.node->setPosition(s.x, s.y, true);
        if (!s.shown && s.y > kShowBelowY) {
            s.shown = true;
            if (s.node) s.node->setVisible(true);
        }
        if (reel.stopping && s.kind == reel.target && s.y > kPayLineY) {
            // The target is caught on the pay line: it alone stays in sight
            // while its stop effect plays.
            s.y = kPayLineY;
            // From the next frame on step() calls pay() for this reel; the place is kept so that
            // pay() finds the caught symbol. Leaving the loop here also keeps that symbol from
            // being wrapped and dealt anew.
            reel.stopped = true;
            reel.stoppedPlace = j;
            for (Symbol& other : reel.symbols)
                if (other.node) other.node->setVisible(false);
            if (s.node) {
                s.node->setPosition(s.x, kPayLineY, true);
                s.node->setFx("a7_slot_stop");
                if (s.node->getFx()) s.node->getFx()->start(s.x, kPayLineY);
                s.node->setVisible(true);
            }
            break;
        }
        if (s.y > kWrapBelowY) {
            wraps[j] = true;
            zest::playSound("ls_puzzle_spin", zest::kDefaultFade);
        }
    }

    for (int j = 0; j < kPlaces; ++j) {
        if (!wraps[j]) continue;
        Symbol& s = reel.symbols[j];
        s.shown = false;
        // Once the reel is stopping, each returning symbol carries the target, so the target is
        // sure to reach the pay line even if none was on the reel.
        dealIcon(s, reel.stopping ? reel.target : zest::randomInRange(0, kPuzzlePrizeKinds));
        // The place before this one is the next higher number's opposite: place 0 follows place 5,
        // the last of the six, and goes one gap above it.
        s.y = reel.symbols[(j + kPlaces - 1) % kPlaces].y - kSymbolGap;
        if (s.node) {
            s.node->setVisible(false);
            s.node->setPosition(s.x, s.y, true);
        }
    }
}

// Called each frame for a caught reel until its stop effect has ended, then pays once; done keeps
// step() from calling it again.
void SlotMachine::pay(Reel& reel) {
    Symbol& s = reel.symbols[reel.stoppedPlace];
    if (!stopEffectEnded(s.node)) return;
    s.y = kPayLineY;
    float px = s.x, py = kPayLineY;
    if (s.node) {
        s.node->setFx("nofx");
        s.node->setPosition(s.x, kPayLineY, true);
        const zest::hgeVector at = s.node->getPosition();
        px = at.x;
        py = at.y;
    }
    // The symbol's position is relative to the window, while the pool plays outside the window's
    // nodes, so the window's own position is added.
    if (window_) {
        const zest::hgeVector w = window_->getPosition();
        px += w.x;
        py += w.y;
    }
    const int kind = reel.target;
    const int value = values_[kind];
    if (kind == kPrizeNothing) {
        zest::playSound("ls_puzzle_lose", zest::kDefaultFade);
        if (pool_) pool_->playAt("a7_puzzle_effect_empty", "", px, py);
    } else {
        const bool men = isMenPrize(kind);
        // Men are added to the level's count only. Gold goes to the player's purse, to the gold
        // statistic and to the level's prize gold, so the three must be kept in step.
        if (men) {
            level::levelContext().levelMen += value;
        } else {
            shell::addSaturating(shell::playerProfile().gold, value);
            shell::addSaturating(shell::playerProfile().stat_gold, value);
            shell::addSaturating(level::levelContext().levelPrizeGold, value);
        }
        if (pool_) {
            if (prizeTexts_[kind])
                pool_->playCloneMoving(prizeTexts_[kind], "a7_puzzle_prize_text", px, py, 0, 0);
            pool_->playAt(men ? "a7_puzzle_effect_man" : "a7_puzzle_effect_gold", "", px, py);
        }
        zest::playSound("ls_puzzle_win", zest::kDefaultFade);
    }
    reel.done = true;
}

// Runs when each reel has paid. finished_ opens the way out through leave(), and the ok button
// appears as the spin button is dimmed.
void SlotMachine::end() {
    finished_ = true;
    running_ = false;
    if (ok_) {
        ok_->setVisible(true);
        ok_->setFx("a7_puzzle_but_app");
    }
    if (twist_) twist_->setFx("a7_puzzle_but_dis");
    if (text1_) text1_->setFx("a7_puzzle_but_dis");
    if (text2_) {
        text2_->setVisible(true);
        text2_->setFx("a7_puzzle_but_app");
    }
    // Comes last, so the level is completed with the men and gold of all three reels already
    // added.
    if (onFinished_) onFinished_();
}

}  // namespace level_windows
