/*
 * Drives the level screen from loading to the end: it passes input, update and drawing on to the
 * panels and steps the timed start, win and failure sequences. Other code only raises the win or
 * failure request in the state; the level-end pass decides when a requested sequence begins and
 * then advances it one step at a time. The start phase and both sequences share one step number
 * and one timer, so they are never stepped in the same pass. Moves are off while any of them runs.
 * The level must be loaded before play is started, because loading resets all of this state.
 */
#include "level/interface_controller.h"

#include <cmath>
#include <string>

#include "field/chain_input.h"
#include "field/field_waves.h"
#include "level/heroes_panel.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/level_hooks.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/hover_popups.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/scene_layers.h"
#include "shell/trophy_ids.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_sound.h"

namespace level {

namespace G_INTERFACE {

namespace {

constexpr int kWinShowMs = 1000;
constexpr int kWinMusicDelayMs = 1000;
constexpr int kWinHideMs = 1000;
constexpr int kWinPayMs = 100;
constexpr int kDuckSlideMs = 500;
constexpr int kDuckHoldMs = 4500;
constexpr shell::TrophyContext kEndContext = shell::TrophyContext::LevelEnd;

struct Interface {
    State state;
    shell::SmallEffectPool effects;  // the sequences' texts
    shell::EffectPool effectPool{shell::LayerInterfaceEffects};
    shell::CoverNodeManager covers;  // the interface's hover popups
    shell::InputAction leftButton;
};
shell::ModuleState<Interface> g_interface;

const std::string& mode() { return levelContext().levelModeName; }
bool normalOrMed() { return mode() == "normal" || mode() == "med"; }

// Any mode other than bonus and puzzle, "med" included, takes the normal set.
const char* coverSetOfMode(const std::string& m) {
    if (m == "bonus") return "g_interface_bonus";
    if (m == "puzzle") return "g_interface_puzzle";
    return "g_interface_normal";
}

// The hover popups work only while nothing of the level's start or end runs
// and the interface is shown.
bool popupsActive() {
    return !state().startPhase && !state().winRequested && !state().failureRequested &&
           !G_INT_VIEW::panel().interfaceHidden;
}

// Reads a number of `g_interface`: with index 0 the key itself, with a positive index that element
// of the list under the key, counted from 1. A missing table or list gives 0, so a prize computed
// from it is 0 too.
double interfaceNumber(const char* key, int index) {
    zest::Lua::StackValue t = shell::gameConfigLua().global("g_interface");
    if (!t.isTable()) return 0;
    zest::Lua::StackValue v = t[key];
    if (index > 0) {
        if (!v.isTable()) return 0;
        return v[index].toNumber();
    }
    return v.toNumber();
}

// Called as either end sequence begins. It also drops the chain the player is drawing, since moves
// are off from then on.
void hidePopupsAtOnce() {
    g_interface->covers.hideAll();
    G_INT_HERO::panel().covers.hideAll();
    G_INT_TASK::resetTaskPopups();
    field::clearChainSelection();
}

// The failure hides the timer panel with the rest; the win passes false and leaves it out.
void levelEndHides(bool withTimer) {
    G_INT_MENU::hide();
    G_INT_VIEW::hide();
    G_INT_UP::hide();
    if (withTimer) G_INT_TIMER::levelEndHide();
    G_INT_TASK::hide();
    G_INT_HERO::hide();
}

// Moves what the level has earned into the profile, then adds the prizes. The order matters: the
// score must join the level's total before it is zeroed, because the score prize is a share of
// that total. With 1000 in the total, 200 not yet paid and a factor of 0.25, the prize is 0.25 *
// 1200 = 300.
void payLevel() {
    shell::PlayerProfile& p = shell::playerProfile();
    shell::addSaturating(p.score, G_INT_TIMER::panel().levelScore);
    shell::addSaturating(p.gold, G_INT_TIMER::panel().levelGold);
    shell::addSaturating(p.phoenix, G_INT_TIMER::panel().levelPhoenix);
    G_INT_TIMER::panel().levelScoreTotal += G_INT_TIMER::panel().levelScore;
    G_INT_TIMER::panel().collectedGold += G_INT_TIMER::panel().levelGold;
    // Zeroed once paid, so the same amounts cannot be paid again.
    G_INT_TIMER::panel().levelScore = 0;
    G_INT_TIMER::panel().levelGold = 0;
    G_INT_TIMER::panel().levelPhoenix = 0;

    int scorePrize = 0;
    // Difficulties 0..2 read list elements 1..3; any other difficulty leaves the prize at 0.
    if (p.dif >= 0 && p.dif <= 2)
        scorePrize = static_cast<int>(interfaceNumber("score_prize_k", p.dif + 1) *
                                      G_INT_TIMER::panel().levelScoreTotal);
    G_INT_TIMER::addLevelPrize(G_INT_TIMER::kPrizeScore, scorePrize, 0, 0, 0);
    if (mode() == "bonus")
        G_INT_TIMER::addLevelPrize(G_INT_TIMER::kPrizeChests,
                                   static_cast<int>(interfaceNumber("chest_prize_k", 0) *
                                                    LevelStats::bonusChestsCollected()),
                                   0, 0, 0);
    if (normalOrMed())
        G_INT_TIMER::addLevelPrize(G_INT_TIMER::kPrizeRank,
                                   G_INT_TIMER::rankPrizeGold(G_INT_TIMER::panel().rank), 0, 0, 0);
}

// Checks the trophies of a finished level, none when the medallion panel is active. The three
// chest trophies go in order, and one that is queued stops the checks of those after it.
void checkEndTrophies() {
    if (G_MED::panel().active) return;
    using shell::TrophyId;
    for (TrophyId id : LevelStats::kWinTrophies) LevelTrophies::check(id, kEndContext);
    if (mode() != "bonus") return;
    LevelTrophies::check(TrophyId::BonusChests1, kEndContext);
    if (!LevelTrophies::isQueued(TrophyId::BonusChests1))
        LevelTrophies::check(TrophyId::BonusChests2, kEndContext);
    if (!LevelTrophies::isQueued(TrophyId::BonusChests1) &&
        !LevelTrophies::isQueued(TrophyId::BonusChests2))
        LevelTrophies::check(TrophyId::BonusChests3, kEndContext);
}

// Each step starts the timer that the next one waits for: 1500 ms before the text, 3500 ms with
// it, 2000 ms for the wave, so the failure window opens about 7 seconds after the sequence began.
void stepFailure() {
    if (!state().stepTimer.update()) return;
    switch (state().step) {
        case 0:
            state().step = 1;
            state().stepTimer.start(kFailureShowMs);
            g_interface->effects.add(mode() == "puzzle" ? "nt_g_int_failed_puzzle"
                                                        : "nt_g_int_failed_normal");
            g_interface->effects.add("g_int_timer_failed");
            G_INT_TIMER::showFailed();
            zest::playSound("g_level_failed", zest::kDefaultFade);
            break;
        case 1:
            state().step = 2;
            state().stepTimer.start(kFailureWaveMs);
            levelEndHides(true);
            field::startLevelFailedWave();
            break;
        case 2:
            // Ends the stepping. `failureBegun` stays set, which keeps both sequences from
            // starting again in this level.
            state().failureRunning = false;
            state().stepTimer.clear();
            openLevelFailed();
            break;
        default:
            break;
    }
}

// The timer is tested inside the steps, not up front as in the failure, because step 2 waits for
// the timer panel's count and not for a time.
void stepWin() {
    switch (state().step) {
        case 0: {
            if (!state().stepTimer.update()) return;
            state().step = 1;
            state().stepTimer.start(kWinShowMs);
            g_interface->effects.add("nt_g_int_level_win");
            field::startLevelFailedWave();
            zest::playSound("g_level_win", zest::kDefaultFade);
            const int duck = winMusicDuckVolume(shell::gameOptions().soundVolume,
                                                shell::gameOptions().musicVolume);
            // 0 is a valid volume to slide to; only -1 means that the music is left alone.
            if (duck >= 0)
                zest::slideSoundVolumeAndBack(levelContext().levelMusic, duck, kDuckSlideMs,
                                              kDuckHoldMs);
            break;
        }
        case 1:
            if (!state().stepTimer.update()) return;
            state().step = 2;
            G_INT_TIMER::startEndCount();
            levelContext().levelCalls.add(
                [] { zest::playSound("g_level_win_music", zest::kDefaultFade); }, kWinMusicDelayMs);
            break;
        case 2:
            // A click during the count speeds it up; the flag is not taken back here.
            if (g_interface->leftButton.isReleased()) G_INT_TIMER::panel().fastCount = true;
            if (G_INT_TIMER::endCountDone()) {
                state().step = 3;
                state().stepTimer.start(kWinHideMs);
                levelEndHides(false);
            }
            break;
        case 3:
            if (!state().stepTimer.update()) return;
            // Paid before the trophies are checked, and only once, since the step moves on in the
            // same pass.
            payLevel();
            state().step = 4;
            state().stepTimer.start(kWinPayMs);
            checkEndTrophies();
            break;
        case 4:
            // The next screen waits for the end trophies as well as the timer, so it does not open
            // while one is still queued.
            if (!state().stepTimer.update() || LevelTrophies::hasQueuedFor(kEndContext)) return;
            // Step 5 has no case, so the sequence rests here. `winRunning` stays true, which also
            // keeps the win from beginning a second time.
            state().step = 5;
            if (G_MED::panel().active)
                G_MED::start();
            else
                openLevelSummary();
            break;
        default:
            break;
    }
}

}  // namespace

// Integer division: a sound volume of 90 gives 30, which is returned for a music volume of 80 but
// becomes -1 for one of 30. A sound volume of 2 gives 0, still a real volume.
int winMusicDuckVolume(int soundVolume, int musicVolume) {
    if (soundVolume <= 0 || musicVolume <= 0) return -1;
    const int v = soundVolume / 3;
    return v < musicVolume ? v : -1;
}

State& state() { return g_interface->state; }
shell::CoverNodeManager& covers() { return g_interface->covers; }

bool load() {
    shell::assignFresh(*g_interface);
    // Must follow the reset above, which would otherwise wipe the key binding.
    g_interface->leftButton.addKey(zest::kLeftButton);
    G_INT_MENU::load();
    G_INT_VIEW::load();
    G_INT_UP::load();
    G_INT_TIMER::load();
    LevelStats::init();
    G_MED::load();
    G_INT_HERO::load();
    g_interface->covers.load(coverSetOfMode(mode()));
    return true;
}

// Shows the panels and starts the field's appearance with moves still off. The level-end pass
// turns them on when the 2000 ms of the start phase are over; the "go" sound comes 1250 ms in.
void startPlay() {
    levelContext().levelRunning = false;
    state().startPhase = true;
    state().step = 0;
    state().stepTimer.start(kStartPhaseMs);
    G_INT_MENU::show();
    G_INT_VIEW::show();
    G_INT_UP::show();
    G_INT_TIMER::startShow();
    G_INT_TASK::show();
    G_INT_HERO::show();
    field::startFieldAppearance();
    shell::EffectSpec go;
    go.nodeName = "nt_g_int_level_start_go";
    g_interface->effectPool.add(go);
    zest::playSound("g_start_start", zest::kDefaultFade);
    levelContext().levelCalls.add([] { zest::playSound("g_start_go", zest::kDefaultFade); },
                                  kStartGoDelayMs);
}

void input() {
    G_INT_MENU::input();
    G_INT_VIEW::input();
    G_INT_TIMER::input();
    G_INT_TASK::input();
    G_INT_HERO::input();
    if (popupsActive()) g_interface->covers.update();
}

void update() {
    G_INT_TASK::update();
    G_INT_TIMER::update();
    LevelStats::update();
    G_INT_HERO::update();
}

// Begins a requested sequence, then advances whichever of the start phase, the failure or the win
// is running.
void stepLevelEnd() {
    G_MED::update();
    // The win waits until the level is idle, so chips in flight, busy heroes and waiting tips
    // finish first.
    if (!state().winRunning && state().winRequested && !state().failureBegun && isLevelIdle())
        beginWin();
    // The failure does not wait for an idle level, but any win request blocks it, even one still
    // waiting to begin. If the last task is reached in the pass in which the time runs out, the
    // player wins.
    if (!state().failureRunning && state().failureRequested && !state().winRequested &&
        !state().failureBegun) {
        beginFailure();
        return;
    }
    // Neither sequence is stepped until the start phase is over. One that begins during the phase
    // restarts the shared timer, and the phase then ends by that timer.
    if (state().startPhase) {
        if (state().step == 0 && state().stepTimer.update()) {
            state().startPhase = false;
            // A sequence that began during the start phase keeps the moves
            // off.
            levelContext().levelRunning = !state().winRunning && !state().failureRunning;
            if (levelContext().levelMusicVolume > 0)
                zest::slideSoundVolume(levelContext().levelMusic, levelContext().levelMusicVolume,
                                       kMusicBackMs);
        }
        return;
    }
    if (state().failureRunning)
        stepFailure();
    else if (state().winRunning)
        stepWin();
}

// The order is the stacking of the calls: panels first, then the effects and texts, then the
// medallion panel, with the hover popups last.
void render() {
    G_INT_MENU::render();
    G_INT_VIEW::render();
    G_INT_UP::render();
    G_INT_TIMER::render();
    G_INT_TASK::render();
    G_INT_HERO::render();
    g_interface->effectPool.render();
    g_interface->effects.render();
    G_MED::render();
    if (popupsActive()) g_interface->covers.render();
}

// Unlike the start of play, this brings the panels back without a start phase, sounds or any
// change to the sequences.
void showAll() {
    G_INT_MENU::show();
    G_INT_VIEW::show();
    G_INT_UP::show();
    G_INT_TIMER::show();
    G_INT_TASK::show();
    G_INT_HERO::show();
}

void hideAll() {
    G_INT_MENU::hide();
    G_INT_VIEW::hide();
    G_INT_UP::hide();
    G_INT_TIMER::hide();
    G_INT_TASK::hide();
    G_INT_HERO::hide();
}

// Releases the hero textures and empties both effect pools, so no effect of this level is left in
// them.
void leave() {
    G_MED::leave();
    G_INT_HERO::freeTextures();
    g_interface->effects.clear();
    g_interface->effectPool.clear();
}

// The wins are counted here, at the start of the sequence, and not when the level is paid. Bonus
// levels count none of them.
void beginWin() {
    levelContext().levelRunning = false;
    if (mode() == "puzzle") {
        LevelStats::countPuzzleWin();
    } else if (normalOrMed()) {
        if (G_INT_TIMER::panel().rank == 0) LevelStats::countHeroRankWin();
        if (LevelStats::zeusCount() == 0) LevelStats::countNoZeusWin();
    }
    state().winRunning = true;
    state().step = 0;
    // With no delay, unlike the failure's 1500 ms: the level was already idle when the win was
    // allowed to begin.
    state().stepTimer.start(0);
    hidePopupsAtOnce();
}

void beginFailure() {
    levelContext().levelRunning = false;
    rollBackLevelTotals();
    // Set for the rest of the level: from here on a win request is ignored.
    state().failureBegun = true;
    state().failureRunning = true;
    state().step = 0;
    state().stepTimer.start(kFailureFirstMs);
    hidePopupsAtOnce();
}

bool winRunning() { return state().winRunning; }

}  // namespace G_INTERFACE

shell::EffectPool& interfaceEffects() { return G_INTERFACE::g_interface->effectPool; }
shell::SmallEffectPool& interfaceTexts() { return G_INTERFACE::g_interface->effects; }

// Stricter than a quiet field: flights, tasks being completed, tips and trophies of play must be
// done too. Trophies of the level's end do not count here; the win's own steps wait for those.
bool isLevelIdle() {
    return LevelStats::isFieldSettled() && !G_INT_TIMER::panel().flightsBusy &&
           !G_INT_TASK::isTaskCompleting() && !G_INT_HERO::isHeroChipFlying() &&
           !LevelTrophies::hasQueuedFor(shell::TrophyContext::LevelPlay) &&
           !G_INT_HERO::isHeroBusy() && !isTipWindowOpen() && !hasPendingLevelTip();
}

// A chain the player is drawing leaves the field quiet: whatever waits for
// a quiet field (a tip, a trophy of play) takes the field and cancels it.
bool isFieldQuiet() { return LevelStats::isFieldSettled() && !G_INT_HERO::isHeroBusy(); }

}  // namespace level
