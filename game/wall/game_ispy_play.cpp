// The play of the hidden-object game: clicks on the parts, the hidden
// objects under the mouse and the drop of a carried object on them, the
// tutorial tips that narrow what reacts, and the win with its short
// ceremony and what it changes in the profile.
#include <boost/format.hpp>
#include <string>

#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/scene_nodes.h"
#include "wall/a21_wall.h"
#include "wall/game_ispy.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "wall/wall_hooks.h"
#include "z_cursor.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_readers.h"
#include "z_sound.h"

namespace wall {

namespace {

namespace lw = level_windows;

// Group name for the mouse tests in overArea. finishWin spells the same name out when it sets up
// the hover texts again.
const char* const kAreaGroup = "a21_wall";

// While one of these tips shows, only the part or hidden object it names
// reacts (-1: nothing of that kind), and doing it offers the next tip.
struct TutorialFilter {
    int tip;
    int object, part;  // 0-based
    int hidden;
    int next;
};
// The rows follow the order of the tutorial. With IspyTipPart1 up, only part 0 of object 0 can be
// clicked, and that click offers IspyTipPart2, which asks for part 1 of the same object.
// IspyTipObject and IspyTipGo are offered from here but have no row of their own, so while their
// window is open input() finds no filter and lets nothing react.
const TutorialFilter kFilters[] = {
    {IspyTipPart1, 0, 0, -1, IspyTipPart2},
    {IspyTipPart2, 0, 1, -1, IspyTipObject},
    {IspyTipUse, -1, -1, 0, IspyTipNewPart},
    {IspyTipNewPart, 1, 1, -1, IspyTipGo},
};

// Null means that no tip of the table is on screen. The caller must still ask whether some other
// tip window is open.
const TutorialFilter* shownFilter() {
    for (const TutorialFilter& f : kFilters)
        if (lw::isTipShowing(f.tip)) return &f;
    return nullptr;
}

// The tip done: its window closes and the next one is offered.
void advanceTutorial(const TutorialFilter* filter) {
    // Play outside the tutorial arrives here with a null filter and changes nothing.
    if (!filter) return;
    lw::A8_TIPS::beginClose();
    lw::TipManager::offerTip(filter->next, lw::TipContextHeroWall);
}

// What opening a hidden object plays, per hero; the other heroes' openings
// are silent.
struct Opening {
    const char* hero;
    int hidden;  // 0-based
    const char* sound;
    // Entries left out of a row below are null, and playOpening skips them.
    const char* effects[2];
};
const Opening kOpenings[] = {
    {"prometheus",
     0,
     "w_ispy_hidden_prometheus_idol",
     {"w_ispy_prometheus_effect_idol_1", "w_ispy_prometheus_effect_idol_2"}},
    {"prometheus",
     1,
     "w_ispy_hidden_prometheus_waterfall",
     {"w_ispy_prometheus_effect_2", "w_ispy_prometheus_effect_1"}},
    {"prometheus", 2, "w_ispy_hidden_prometheus_colon", {"w_ispy_prometheus_effect_pillar_1"}},
    {"prometheus", 3, "w_ispy_hidden_prometheus_fire", {"w_ispy_prometheus_effect_torch_1"}},
    {"athena", 0, "w_ispy_hidden_athena_relief", {"w_ispy_athena_effect_relief_1"}},
    {"athena",
     1,
     "w_ispy_hidden_athena_spear",
     {"w_ispy_athena_effect_spear_2", "w_ispy_athena_effect_spear_1"}},
    {"athena", 2, "w_ispy_hidden_athena_bowl", {"w_ispy_athena_effect_leo_1"}},
    {"athena", 3, "w_ispy_hidden_athena_door", {"w_ispy_athena_effect_door_1"}},
    {"cyclop", 0, "w_ispy_hidden_cyclop_stone", {"w_ispy_cyclop_effect_stone_1"}},
    {"cyclop", 1, "w_ispy_hidden_cyclop_cyclop", {}},
    {"cyclop", 2, "w_ispy_hidden_cyclop_water", {"w_ispy_cyclop_effect_watering_1"}},
    {"cyclop", 3, "w_ispy_hidden_cyclop_runo", {"w_ispy_cyclop_effect_shearing_1"}},
    {"odysseus", 0, "w_ispy_hidden_odysseus_ship", {"w_ispy_odysseus_effect_ship_1"}},
    {"odysseus", 1, "w_ispy_hidden_odysseus_horse", {"w_ispy_odysseus_effect_horse_1"}},
    {"odysseus",
     2,
     "w_ispy_hidden_odysseus_wind",
     {"w_ispy_odysseus_effect_wind_2", "w_ispy_odysseus_effect_wind_1"}},
    {"odysseus", 3, "w_ispy_hidden_odysseus_spade", {"w_ispy_odysseus_effect_pit_1"}},
    {"aphrodite", 0, "w_ispy_hidden_aphrodite_bird", {}},
    {"aphrodite", 1, "w_ispy_hidden_aphrodite_hare", {}},
    {"aphrodite", 2, "w_ispy_hidden_aphrodite_deer", {}},
    {"aphrodite", 3, "w_ispy_hidden_aphrodite_rose", {}},
};

void playOpening(const std::string& hero, int hidden) {
    // A hero and hidden object without a row play nothing. The loop does not stop at a match, so a
    // second row for the same pair would play as well.
    for (const Opening& o : kOpenings) {
        if (hero != o.hero || hidden != o.hidden) continue;
        zest::playSound(o.sound, zest::kDefaultFade);
        for (const char* effect : o.effects)
            if (effect) wallShared().effectPool.play(effect, "");
    }
}

// Indices are 0-based in the code and 1-based in the resource names: hidden object 0 of athena is
// "hidden_athena_1".
std::string hoverName(const std::string& hero, int hidden) {
    return (boost::format("hidden_%1%_%2%") % hero % (hidden + 1)).str();
}

bool overArea(const std::string& area) {
    return shell::isMouseInArea(kAreaGroup, area, shell::kNoAreaPosition, shell::kNoAreaPosition);
}

// Last step of the win, reached from stepWin when the banner time is over. It swaps the game's
// tube for the hero tube, gives back the input that win() took away and writes the result to the
// profile.
void finishWin() {
    GameIspy& g = W_GAME_ISPY::record();
    g.finished = true;
    g.winStage = IspyWinDone;
    W_TUBE_ISPY::hide();
    W_TUBE_HERO::show();
    shell::PlayerProfile& profile = shell::playerProfile();
    // The slot state is written before refreshGameMark and showSelectedHero run, so that both come
    // after the slot counts as completed. A slot outside the range leaves the state alone, but the
    // reward below is still paid.
    if (g.slot >= 0 && g.slot < kWallSlots) profile.heroinfo_state[g.slot] = WallSlotCompleted;
    wallInputEnabled() = true;
    if (g.slot >= 0 && g.slot < kWallSlots) W_TUBE_HERO::refreshGameMark(g.slot);
    shell::addSaturating(profile.gold, g.reward);
    shell::addSaturating(profile.stat_gold, g.reward);
    W_TUBE_HERO::showSelectedHero();
    g.hoverTexts.init("a21_wall");
    W_TUBE_ISPY::clearHoverTexts();
    if (wallShared().lightNode) wallShared().lightNode->setFx("w_game_effect_light_1");
    lw::TipManager::offerTip(IspyTipWallpaperOpen, lw::TipContextHeroWall);
    checkTrophy(shell::TrophyId::WallCompleted, shell::TrophyContext::HeroWall);
}

}  // namespace

void W_GAME_ISPY::update() {
    GameIspy& g = record();
    // A tip waiting to be shown holds up the whole game, the play button included.
    if (!g.shown || lw::TipManager::hasPendingTip(lw::TipContextHeroWall)) return;
    // Debug shortcut to the win. The winRunning test keeps a second press from starting the
    // ceremony, and with it the reward, over again.
    if (g.running && !g.winRunning && shell::debugChord(shell::keyA, shell::keyArrowRight)) {
        win();
        return;
    }
    // The play button listens only until it has been pressed: afterwards either the start
    // countdown or the game itself is running.
    if (!g.running && !g.startTimer.running && !lw::isTipWindowOpen() && g.playButton)
        g.playButton->processInput();
    input();
}

void W_GAME_ISPY::input() {
    GameIspy& g = record();
    if (!g.running) return;
    const TutorialFilter* filter = shownFilter();
    // A tip window without a filter row blocks all play. One with a row lets through the single
    // action it asks for.
    if (!filter && lw::isTipWindowOpen()) return;
    if (!lw::TipManager::hasPendingTip(lw::TipContextHeroWall) && !lw::isTipWindowOpen())
        g.hoverTexts.update();

    // Parts are taken on the press and objects are dropped on the release, so one click cannot do
    // both in the same frame. No part can be taken while an object is carried.
    if (!g.dragging && shell::keyClick.isPressed()) {
        for (int o = 0; o < kIspyObjects; ++o)
            for (int p = 0; p < g.numParts[o]; ++p) {
                // A row with object and part -1 matches nothing here, so no part can be taken
                // while IspyTipUse shows.
                if (filter && (filter->object != o || filter->part != p)) continue;
                if (!partAvailable(o, p) || !overArea(g.parts[o][p].name)) continue;
                advanceTutorial(filter);
                partFound(o, p);
                // One press takes one part. Where areas overlap, the lower object index wins, then
                // the lower part index.
                return;
            }
    }

    for (int n = 0; n < kIspyObjects; ++n) {
        IspyHidden& h = g.hiddenObjects[n];
        // Opened and unreachable hidden objects do not react to the mouse. A filter row with
        // hidden -1 shuts out all of them.
        if ((filter && filter->hidden != n) || h.opened || !hiddenReachable(n)) continue;
        if (overArea(h.name)) {
            // The flag limits the cursor and cover changes to the frames in which the mouse enters
            // or leaves. Without it the cover effect would be set again in every frame.
            if (!h.hovered) {
                zest::setCursor("cursor_spy");
                h.coverNode->setFx("w_ispy_hidden_cover");
                h.hovered = true;
            }
            if (shell::keyClick.isReleased() && g.dragging) {
                advanceTutorial(filter);
                dropOnHidden(n);
                return;
            }
        } else if (h.hovered) {
            zest::setCursor("cursor_menu");
            h.coverNode->setFx("noalpha");
            h.hovered = false;
        }
    }
}

void W_GAME_ISPY::partFound(int object, int part) {
    // Marked at once, before the flight has ended.
    record().parts[object][part].found = true;
    W_TUBE_ISPY::startPartFlight(object, part);
    zest::playSound("w_ispy_spy", zest::kDefaultFade);
}

// Puts the picture of the carried object at the mouse and tells the tube that the object has left
// it. The node name counts objects from 1, so object 0 of athena uses "w_part_athena_1_int".
void W_GAME_ISPY::startDrag(int object) {
    GameIspy& g = record();
    g.dragging = true;
    g.dragObject = object;
    g.dragNode = shell::createSceneNode(
        (boost::format("w_part_%1%_%2%_int") % g.heroName % (object + 1)).str());
    const zest::PointF mouse = zest::mousePosition();
    g.dragNode->setPosition(mouse.x, mouse.y);
    W_TUBE_ISPY::onObjectTaken(object);
}

// Ends a drag without using the object, which goes back to the tube. dragObject keeps its value,
// as the call below needs it.
void W_GAME_ISPY::endDrag() {
    GameIspy& g = record();
    g.dragging = false;
    W_TUBE_ISPY::onObjectBack(g.dragObject);
}

void W_GAME_ISPY::dropOnHidden(int hidden) {
    GameIspy& g = record();
    // An object opens just the one hidden object that objectToHidden gives it. Over a different
    // one nothing changes and the drag goes on.
    if (hidden != g.objectToHidden[g.dragObject]) return;
    g.dragging = false;
    zest::setCursor("cursor_menu");
    W_TUBE_ISPY::onObjectUsed(g.dragObject);
    IspyHidden& h = g.hiddenObjects[hidden];
    h.opened = true;
    h.coverNode->setFx("noalpha");
    h.closedNode->setFx("w_ispy_hidden_change_dis");
    h.openNode->setFx("w_ispy_hidden_change_app");
    W_TUBE_ISPY::clearSlotTexts(g.dragObject);
    // The hover text of the opened place goes, and the places that depended on it gain theirs. If
    // place 2 has dependsOn 0, its text is added when place 0 opens.
    g.hoverTexts.remove(hoverName(g.heroName, hidden));
    for (int n = 0; n < kIspyObjects; ++n)
        if (g.hiddenObjects[n].dependsOn == hidden) g.hoverTexts.add(hoverName(g.heroName, n));
    playOpening(g.heroName, hidden);
    // The log shows the 0-based index, one less than the number in the resource names.
    shell::writeGameplayLog((boost::format("--- hidden (%1%)") % hidden).str());
    zest::playSound("w_ispy_use", zest::kDefaultFade);
    // The win starts with the drop that opens the last hidden object. One that is still closed
    // ends the method here.
    for (const IspyHidden& other : g.hiddenObjects)
        if (!other.opened) return;
    win();
}

// Starts the ceremony that stepWin carries on. The wall's input stays off from here until
// finishWin.
void W_GAME_ISPY::win() {
    GameIspy& g = record();
    g.winRunning = true;
    g.winTimer.start(kIspyWinPauseMs);
    g.winStage = IspyWinPause;
    wallInputEnabled() = false;
    shell::writeGameplayLog(
        (boost::format("========== hero ispy WIN - %1% (time = %2%) ==========") % g.heroName %
         ispyPlayTime(g.elapsedMs))
            .str());
}

// Moves the ceremony on by at most one stage per call: pause, win object, short pause, banner,
// then finishWin. Each stage sets up the timer or effect that the next one waits for, so the order
// of the stages matters.
void W_GAME_ISPY::stepWin() {
    GameIspy& g = record();
    if (!g.winRunning) return;
    switch (g.winStage) {
        case IspyWinPause:
            if (!g.winTimer.update()) return;
            {
                g.winStage = IspyWinObject;
                const zest::PointF at = wallPoint("ispy_win_object_end_pos");
                g.winObject->setFx("w_ispy_win_object");
                if (const zest::FxPtr fx = g.winObject->getFx()) fx->start(at.x, at.y);
                // The gold text starts 20 to the left of the win object and 50 less in y: for an
                // object at (400, 300) that is (380, 250).
                wallShared().effectPool.playCloneMoving(g.goldText, "nt_w_win_gold", at.x - 20,
                                                        at.y - 50, 0, 0);
                zest::playSound("w_ispy_win_gold", zest::kDefaultFade);
            }
            return;
        case IspyWinObject:
            // This stage lasts as long as the object's own effect and uses no timer.
            if (!shell::isNodeFxFinished(g.winObject)) return;
            g.winStage = IspyWinShortPause;
            g.winTimer.start(kIspyWinShortPauseMs);
            return;
        case IspyWinShortPause:
            if (!g.winTimer.update()) return;
            g.winStage = IspyWinBanner;
            g.winTimer.start(kIspyWinBannerMs);
            wallShared().effectPool.play("nt_w_ispy_win", "");
            zest::playSound("w_ispy_win", zest::kDefaultFade);
            return;
        case IspyWinBanner:
            // finishWin sets IspyWinDone, which falls to the default branch. The reward is
            // therefore paid once, although winRunning stays set.
            if (g.winTimer.update()) finishWin();
            return;
        default:
            return;
    }
}

}  // namespace wall
