// The timer panel's per-frame step: lands the flights, counts the level's
// winnings into the player, runs the start, end-count and level-end phases,
// and otherwise the level clock with its ranks, warning and time-out.
#include <algorithm>
#include <boost/format.hpp>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_geometry.h"
#include "z_random.h"
#include "z_sound.h"

namespace level {
namespace G_INT_TIMER {

namespace {

constexpr int kGoldSoundHoldMs = 1000;
constexpr int kTaskScore = 13;
constexpr int kTaskGold = 14;

int frameMs() { return zest::getFrameDeltaMs(); }

void stepGoldSoundHold() {
    Panel& p = panel();
    if (!p.goldSoundHeld) return;
    p.goldSoundClock += frameMs();
    if (p.goldSoundClock > kGoldSoundHoldMs) p.goldSoundHeld = false;
}

// True when the update ends here for this frame.
bool stepPuzzleTurnOut() {
    Panel& p = panel();
    if (!isPuzzleLevel() || p.turnsLeft != 0 || !p.turnOutTimer.update()) return false;
    levelContext().levelRunning = false;
    G_INTERFACE::State& s = G_INTERFACE::state();
    if (isLevelIdle() && !s.winRequested && !s.failureRequested) {
        // The last turn's score counts whole, as a clock's last second does.
        if (G_INT_TASK::settleCountedTasks()) return false;
        s.failureRequested = true;
        return true;
    }
    return false;
}

void launchGem(GoldFlight& f) {
    Panel& p = panel();
    f.landingState = 1;
    const zest::hgeVector pos = f.gemNode->getPosition();
    const float k = flightSpeedFactor(pos.x, pos.y, p.goldPos);
    f.flightKey = interfaceEffects().playCloneMoving(f.gemNode, "g_int_gold_add_gem_gf_1", pos.x,
                                                     pos.y, p.goldPos.x, p.goldPos.y);
    speedUpFlight(f.flightKey, k);
    f.gemNode.reset();
}

void stepGoldFlights() {
    Panel& p = panel();
    for (GoldFlight& f : p.goldFlights) {
        if (!f.busy) continue;
        if (f.source == kFromField && f.landingState == 0) {
            if (!f.gemNode || shell::isNodeFxFinished(f.gemNode)) {
                if (f.gemNode)
                    launchGem(f);
                else
                    f.landingState = 1;  // nothing to fly: lands next frame
            }
            continue;
        }
        if (!interfaceEffects().isFinished(f.flightKey)) continue;
        f.busy = false;
        p.nodes.goldIcon->setFx("g_int_icon_gold_add");
        p.nodes.goldText->setFx("g_int_text_gold_add");
        p.levelGold += f.amount;
        if (!p.goldSoundHeld) {
            zest::playSound("g_gold_add", zest::kDefaultFade);
            p.goldSoundHeld = true;
            p.goldSoundClock = 0;
        }
    }
}

void stepPhoenixFlights() {
    Panel& p = panel();
    for (PhoenixFlight& f : p.phoenixFlights) {
        if (!f.busy || !interfaceEffects().isFinished(f.flightKey)) continue;
        f.busy = false;
        p.nodes.phoenixIcon->setFx("g_int_icon_phoenix_add");
        p.nodes.phoenixText->setFx("g_int_text_phoenix_add");
        p.levelPhoenix += f.amount;
    }
}

void stepTimeFlights() {
    for (TimeFlight& f : panel().timeFlights) {
        if (!f.busy || !interfaceEffects().isFinished(f.flightKey)) continue;
        f.busy = false;
        addTime(f.amount);
    }
}

// One counter counted into the player's total, `step` at a time each time
// more than `stepTime` ms have gathered; the last step's overshoot is taken
// back.
struct Counting {
    int& counter;
    int& clock;
    int stepTime;
    int step;
    int& playerTotal;
    int* panelTotal;  // none for phoenixes
    int taskKind;     // 0: none
    zest::TextNodePtr text;
};

void count(const Counting& c) {
    if (c.counter <= 0) return;
    c.clock += frameMs();
    const auto show = [&c] { showNumber(c.text, c.panelTotal ? *c.panelTotal : c.playerTotal); };
    while (c.clock > c.stepTime) {
        c.clock -= c.stepTime;
        // The totals take no more than is left, and stop at their largest
        // value: a total near its limit must neither wrap nor be taken back
        // below what it was given.
        const int counted = std::min(c.step, c.counter);
        shell::addSaturating(c.playerTotal, counted);
        if (c.panelTotal) shell::addSaturating(*c.panelTotal, counted);
        if (c.taskKind) G_INT_TASK::addTaskProgress(c.taskKind, c.step, 0);
        c.counter -= c.step;
        show();
        if (c.counter <= 0) {
            if (c.taskKind) G_INT_TASK::addTaskProgress(c.taskKind, c.counter, 0);
            c.counter = 0;
            c.clock = 0;
            show();
            return;
        }
    }
}

void stepCounting() {
    Panel& p = panel();
    shell::PlayerProfile& pl = shell::playerProfile();
    count({p.levelScore, p.scoreClock, p.scoreStepTime, p.scoreStep, pl.score, &p.levelScoreTotal,
           kTaskScore, p.nodes.scoreText});
    count({p.levelGold, p.goldClock, p.goldStepTime, p.goldStep, pl.gold, &p.collectedGold,
           kTaskGold, p.nodes.goldText});
    count({p.levelPhoenix, p.phoenixClock, p.phoenixStepTime, p.phoenixStep, pl.phoenix, nullptr, 0,
           p.nodes.phoenixText});
}

void stepStartShow() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    if (isPuzzleLevel()) {
        n.fillHolder->setFx("nofx");
        p.rising = false;
        p.startShowRunning = false;
        return;
    }
    if (p.phaseStep == 0) {
        if (shell::isNodeFxFinished(n.main)) {
            p.phaseStep = 1;
            p.rising = true;
            n.fillHolder->setFx("nofx");
        }
        return;
    }
    if (p.phaseStep != 1) return;
    if (!p.loaded) {
        p.startShowRunning = false;
        return;
    }
    if (p.riseRate > 0)
        p.risenTime += static_cast<float>(frameMs()) * p.riseRate;
    else
        p.risenTime = static_cast<float>(p.ttime) + 1;  // no rise time: full at once
    const int shown = static_cast<int>(p.risenTime);
    if (shown > p.masterThreshold && p.masterSeparatorUsed && !p.masterSeparatorRisen) {
        p.masterSeparatorRisen = true;
        n.masterSeparator->setFx("g_int_separator_app");
    }
    if (shown > p.expertThreshold && p.expertSeparatorUsed && !p.expertSeparatorRisen) {
        p.expertSeparatorRisen = true;
        n.expertSeparator->setFx("g_int_separator_app");
    }
    if (shown > p.ttime) {
        p.rising = false;
        p.phaseStep = 2;
        p.startShowRunning = false;
    }
}

void stepLevelEndHide() {
    Panel& p = panel();
    if (p.phaseStep == 0 && p.phaseTimer.update()) {
        p.nodes.main->setFx("g_int_timer_hide");
        p.phaseStep = 1;
    }
}

void finishEndCount() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    p.phaseStep = 1;
    p.endCountShown = false;
    for (const zest::NodePtr& node : {n.fillHolder, n.fillTop, n.fillTop2}) node->setFx("noalpha");
    n.main->setFx("g_int_timer_hide");
}

// Whole bonus-time steps in the time that was left: the count never pays
// more, whatever the frame times.
int stepsInTimeLeft(const Panel& p) {
    if (p.bonusTimeStep <= 0 || p.timeLeft <= 0) return 0;
    return static_cast<int>(static_cast<double>(p.timeLeft) / p.bonusTimeStep);
}

// Counts w more ms, never past the time that was left.
void countMore(Panel& p, float w) {
    p.countedTime = std::min(p.countedTime + w, static_cast<float>(std::max(p.timeLeft, 0)));
}

// Takes one step's gold out of the count; false when every step is paid.
bool payNextStep(Panel& p, bool ending) {
    if (p.paidSteps >= stepsInTimeLeft(p)) return false;
    // While the count runs a step is paid once it has been passed; at the
    // end the last one is paid also when the count stopped exactly on it.
    if (!ending && !(p.countedTime - p.paidTime > p.bonusTimeStep)) return false;
    ++p.paidSteps;
    p.paidTime += p.bonusTimeStep;
    return true;
}

void stepEndCount() {
    Panel& p = panel();
    if (p.phaseStep != 0) return;
    if (!isRankedLevel()) {
        if (p.phaseTimer.update()) {
            p.phaseStep = 1;
            p.nodes.main->setFx("g_int_timer_hide");
        }
        return;
    }
    // A pay-out without a duration counts the whole rest at once.
    if (p.bonusNominalTime <= 0) {
        const int steps = stepsInTimeLeft(p);
        if (steps > 0) addLevelPrize(kPrizeBonusTime, steps * p.bonusStepGold, 0, 0, 0);
        p.paidSteps = steps;
        p.timeToCount = -1;
        finishEndCount();
        return;
    }
    // Nothing (left) to count: a level won with no time left ends here
    // instead of waiting for a count that never moves.
    if (p.countRate <= 0) {
        finishEndCount();
        return;
    }
    const float w = static_cast<float>(frameMs()) * p.countRate;
    if (w <= 0) return;  // a frame without time counts nothing
    const zest::hgeVector mainPos = p.nodes.main->getPosition();
    const zest::hgeVector fillPos = p.nodes.fill->getPosition();
    const float px = mainPos.x + fillPos.x;
    const float py = mainPos.y + fillPos.y;
    if (!p.fastCount) {
        countMore(p, w);
        p.timeToCount -= w;
        const bool ending = p.timeToCount < 0;
        while (payNextStep(p, ending)) {
            addLevelPrize(kPrizeBonusTime, p.bonusStepGold, px, py, 0);
            zest::playSound("g_time_bonus", zest::kDefaultFade);
        }
    } else if (p.paidSteps >= stepsInTimeLeft(p) ||
               p.countedTime + w - p.paidTime > p.bonusTimeStep) {
        while (p.timeToCount >= 0) {
            countMore(p, w);
            p.timeToCount -= w;
        }
        int gold = 0;
        while (payNextStep(p, true)) gold += p.bonusStepGold;
        if (gold > 0) addLevelPrize(kPrizeBonusTime, gold, px, py, 0);
    } else {
        countMore(p, w);
    }
    if (p.timeToCount < 0) finishEndCount();
}

// True when a phase ran (the update ends for the frame).
bool stepPhases() {
    Panel& p = panel();
    if (p.startShowRunning) {
        stepStartShow();
        return true;
    }
    if (p.levelEndHideRunning) {
        stepLevelEndHide();
        return true;
    }
    if (p.endCountRunning) {
        stepEndCount();
        return true;
    }
    return false;
}

void stepTimeAddPulse() {
    Panel& p = panel();
    if (p.timeAddPulse && shell::isNodeFxFinished(p.nodes.timeAddHolder)) {
        p.timeAddPulse = false;
        p.nodes.timeAddHolder->removeChildren(false);
    }
}

void stepTurnBar() {
    Panel& p = panel();
    if (p.turnBarHeight <= p.turnBarTarget) return;
    p.turnBarClock += frameMs();
    while (p.turnBarClock > p.turnBarStepTime) {
        p.turnBarClock -= p.turnBarStepTime;
        p.turnBarHeight -= 0.5f;
        if (p.turnBarHeight <= p.turnBarTarget) {
            p.turnBarHeight = p.turnBarTarget;
            p.turnBarClock = 0;
            return;
        }
    }
}

// The rank moves to `to`: the badge follows and the separator passed takes
// its effect.
void moveRank(int to, const zest::NodePtr& separator, const char* fx) {
    panel().rank = to;
    refreshRank();
    separator->setFx(fx);
}

// True when the rank changed.
bool stepTimeAdding() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    // A rate of 0 or less would never finish the award: it is added at once.
    float a = p.timeAddRate > 0 ? static_cast<float>(frameMs()) * p.timeAddRate : p.timeAddAmount;
    p.timeAddAmount -= a;
    if (p.timeAddAmount <= 0) {
        p.timeAdding = false;
        a += p.timeAddAmount;
    }
    p.remaining = std::min(p.remaining + a, static_cast<float>(p.ttime));
    bool changed = false;
    const int left = static_cast<int>(p.remaining);
    if (p.rank == 1 && p.expertSeparatorUsed && left >= p.expertThreshold) {
        moveRank(0, n.expertSeparator, "g_int_separator_app");
        changed = true;
    }
    if (p.rank == 2 && p.masterSeparatorUsed && left >= p.masterThreshold) {
        moveRank(1, n.masterSeparator, "g_int_separator_app");
        changed = true;
    }
    return changed;
}

bool stepClockRun() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    const int pct = static_cast<int>(p.remaining * 100 / static_cast<float>(p.ttime));
    float m = 1.0f;
    if (pct < p.greenPer) m = p.greenMult;
    if (pct < p.redPer) m = p.redMult;
    p.remaining -= static_cast<float>(frameMs()) * m;
    bool changed = false;
    const int left = static_cast<int>(p.remaining);
    if (p.rank == 0 && p.expertSeparatorUsed && left < p.expertThreshold) {
        moveRank(1, n.expertSeparator, "g_int_separator_dis");
        changed = true;
    }
    if (p.rank == 1 && p.masterSeparatorUsed && left < p.masterThreshold) {
        moveRank(2, n.masterSeparator, "g_int_separator_dis");
        changed = true;
    }
    return changed;
}

void warningOff() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    n.warningFill->setColor(zest::Color(0, 0, 0, 0));
    p.warningOn = false;
    n.warningLight->setVisible(false);
    for (const auto& ps : {n.steam, n.bubbleStream, n.bubbleStream2}) ps->stopParticles(false);
}

void warningOn() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    if (p.warningOn) return;
    p.warningOn = true;
    p.warningSoundClock = 0;
    zest::playSound("g_int_timer_warning", zest::kDefaultFade);
    constexpr float kOwnPos = zest::Fx::kDescriptorPos;
    p.warningPulse.startNamed("g_int_timer_warning", kOwnPos, kOwnPos, kOwnPos, kOwnPos);
    n.warningLight->setVisible(true);
    for (const auto& ps : {n.steam, n.bubbleStream, n.bubbleStream2}) ps->fire();
    if (!p.warningNoticeShown) {
        p.warningNoticeShown = true;
        interfaceTexts().add("nt_g_int_timer_warning_notify");
    }
}

void stepWarningAndTimeOut() {
    Panel& p = panel();
    G_INTERFACE::State& s = G_INTERFACE::state();
    if (s.failureRequested || s.winRequested) {
        if (p.warningOn) warningOff();
        return;
    }
    const int left = static_cast<int>(p.remaining);
    if (left < p.warningTime)
        warningOn();
    else
        warningOff();
    if (left > 0 || !isLevelIdle()) return;
    if (isRankedLevel()) {
        // What was earned in time counts whole, though still being counted:
        // a score or gold task it reaches is reached first, and the level
        // waits for it as for any task reached in time (the last obligatory
        // one has requested the win).
        if (G_INT_TASK::settleCountedTasks()) return;
        s.failureRequested = true;
        warningOff();
    } else if (levelContext().levelModeName == "bonus") {
        s.winRequested = true;
        warningOff();
    }
}

void stepClock() {
    Panel& p = panel();
    if (!p.clockRunning || !p.loaded || hasPendingLevelTip()) return;
    if (isPuzzleLevel()) {
        stepTurnBar();
        return;
    }
    bool changed = false;
    if (p.timeAdding)
        changed = stepTimeAdding();
    else if (!p.clockPaused)
        changed = stepClockRun();
    if (changed) {
        interfaceEffects().play("g_int_rank_change", "");
        zest::playSound("g_rank_change", zest::kDefaultFade);
    }
    stepWarningAndTimeOut();
}

void stepWarningRepeat() {
    Panel& p = panel();
    if (!p.warningOn) return;
    p.warningSoundClock += frameMs();
    if (p.warningSoundClock > p.warningSoundPeriod) {
        p.warningSoundClock = 0;
        zest::playSound("g_int_timer_warning", zest::kDefaultFade);
    }
    p.warningPulse.update(-1);
}

void stepBubbles() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    p.bubbleClock += frameMs();
    if (p.bubbleClock > p.nextBubbleDelay) {
        p.bubbleClock = 0;
        p.nextBubbleDelay = zest::randomInRange(p.bubbleDelayMin, p.bubbleDelayMax);
        for (int i = 0; i < p.bubbleCount; ++i) {
            const zest::NodePtr& b = n.bubbles[i];
            if (b->isVisible()) continue;
            b->setFx((boost::format("g_timer_bubble_%1%") % (zest::randomInRange(0, 3) + 1)).str());
            b->setVisible(true);
            const float x = static_cast<float>(zest::randomInRange(p.bubbleXMin, p.bubbleXMax));
            if (zest::FxPtr fx = b->getFx())
                fx->startWithEnd(x, static_cast<float>(p.bubbleStartY), x,
                                 static_cast<float>(p.bubbleEndY));
            break;
        }
        return;
    }
    for (int i = 0; i < p.bubbleCount; ++i) {
        const zest::NodePtr& b = n.bubbles[i];
        if (!b->isVisible()) continue;
        if (shell::isNodeFxFinished(b)) {
            b->setVisible(false);
        } else if (static_cast<float>(p.bubbleStartY) - b->getPosition().y >= p.fillHeight + 3) {
            const zest::hgeVector pos = b->getPosition();
            n.bubbleBurst->setPosition(pos.x, pos.y);
            n.bubbleBurst->fire();
            b->setVisible(false);
        }
    }
}

}  // namespace

void update() {
    Panel& p = panel();
    if (!p.loaded || !p.nodes.main) return;
    stepGoldSoundHold();
    refreshBusy();
    if (stepPuzzleTurnOut()) {
        refreshBusy();
        return;
    }
    stepGoldFlights();
    stepPhoenixFlights();
    stepTimeFlights();
    stepCounting();
    if (stepPhases()) {
        refreshBusy();
        return;
    }
    stepTimeAddPulse();
    refreshBusy();
    stepClock();
    stepWarningRepeat();
    stepBubbles();
    refreshBusy();
}

}  // namespace G_INT_TIMER
}  // namespace level
