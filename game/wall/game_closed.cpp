/*
 * Shows the closed picture of a locked hero slot and runs the timed opening that replaces it with
 * the slot's game. openHero() builds the medallion and takes input from the wall; frame() then
 * moves one shared record through fly-in, turn, pause and dissolve. The new game is built as the
 * dissolve starts, so that it is there to be uncovered. Both the natural end and a press that cuts
 * the dissolve short go through finishOpening(), which gives input back and readies the panel for
 * another locked slot.
 */
#include "wall/game_closed.h"

#include <boost/format.hpp>

#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "wall/a21_wall.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "z_sound.h"

namespace wall {

namespace {

shell::ModuleState<GameClosed> g_closed;

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

}  // namespace

void W_GAME_CLOSED::init() {
    GameClosed& c = *g_closed;
    c.shown = false;
    c.slot = -1;
    c.heroName.clear();
    c.opening = false;
    c.stage = OpeningFlyIn;
    c.drawPos = wallPoint("ispy_init_draw_pos");
    // Whole pixels: the closed picture lines up with the game panels.
    c.drawPos = {static_cast<float>(static_cast<int>(c.drawPos.x)),
                 static_cast<float>(static_cast<int>(c.drawPos.y))};
    c.closedBack = shell::createSceneNode("w_game_closed_back");
    c.closedBack->setPosition(c.drawPos.x, c.drawPos.y);
    c.lockedText = shell::createSceneNode("w_game_closed_text");
    // As a child of the closed picture, the text needs no position or draw call of its own here.
    c.closedBack->addChild(c.lockedText, false);
}

void W_GAME_CLOSED::show() { g_closed->shown = true; }

void W_GAME_CLOSED::hideWallPanel() { g_closed->shown = false; }

void W_GAME_CLOSED::render() {
    if (g_closed->shown && g_closed->closedBack) zest::drawNode(g_closed->closedBack);
}

// This does not set `shown`, and frame() stands still without it, so the opening also needs show()
// before it can advance and give the wall its input back.
void W_GAME_CLOSED::openHero(int slot) {
    GameClosed& c = *g_closed;
    c.slot = slot;
    c.heroName = slotHeroName(slot);
    c.medallion = shell::createSceneNode("empty");
    c.medBack = shell::createSceneNode("g_med_back");
    c.medRing = shell::createSceneNode("g_med_ring");
    c.medFull = shell::createSceneNode((boost::format("g_med_%1%_full") % c.heroName).str());
    c.medallion->addChild(c.medBack, false);
    c.medallion->addChild(c.medFull, false);
    c.medallion->addChild(c.medRing, false);
    c.opening = true;
    c.stage = OpeningFlyIn;
    // Input stays off through all stages until finishOpening() turns it on again.
    wallInputEnabled() = false;
    // The slot is no longer locked: its words go while the medallion comes.
    setFx(c.lockedText, "w_game_closed_text_dis");
    const zest::PointF start = wallPoint("open_hero_med_start_pos");
    c.medallion->setPosition(start.x, start.y);
    c.medallion->setFx("w_med_open_1");
    W_TUBE_HERO::beginMedallionOpening(slot);
    zest::playSound("w_med_open", zest::kDefaultFade);
    shell::writeGameplayLog(
        (boost::format("========== hero med open - %1% ==========") % c.heroName).str());
}

void W_GAME_CLOSED::frame() {
    GameClosed& c = *g_closed;
    // Hiding the panel in the middle of an opening freezes its stage rather than ending it.
    if (!c.shown || !c.opening) return;
    // The stages are separate tests, not an else chain, so a frame may pass through more than one.
    // Each step therefore starts its effect or timer before the next test asks whether that has
    // finished.
    if (c.stage == OpeningFlyIn && shell::isNodeFxFinished(c.medallion)) {
        c.stage = OpeningTurn;
        c.medallion->setFx("w_med_open_2");
        wallShared().effectPool.play("w_open_hero_effect_1", "w_open_hero_effect_1");
        wallShared().effectPool.play("w_open_hero_effect_2", "w_open_hero_effect_2");
    }
    if (c.stage == OpeningTurn && shell::isNodeFxFinished(c.medallion)) {
        c.stage = OpeningPause;
        c.timer.start(kOpeningPauseMs);
    }
    if (c.stage == OpeningPause && c.timer.update()) {
        c.stage = OpeningDissolve;
        setFx(wallShared().lightNode, "w_game_effect_light_1");
        setFx(c.medallion, "w_open_hero_closed_dis");
        setFx(c.closedBack, "w_open_hero_closed_dis");
        // The slot's state is read now and picks the game; any other state builds none.
        // W_GAME_ISPY::build() works on the hero tube's selected slot, not on c.slot, so the slot
        // being opened must be the selected one.
        const int state = slotState(c.slot);
        if (state == WallSlotPuzzle) W_GAME_PUZZLE::build();
        if (state == WallSlotHiddenObjects) W_GAME_ISPY::build();
    }
    if (c.stage == OpeningDissolve && shell::isNodeFxFinished(c.closedBack)) {
        c.stage = OpeningDone;
        finishOpening();
    }
}

bool W_GAME_CLOSED::cutDissolveShort() {
    GameClosed& c = *g_closed;
    // Earlier stages are refused because the game under the closed picture is built only when the
    // dissolve begins.
    if (!c.shown || !c.opening || c.stage != OpeningDissolve) return false;
    c.stage = OpeningDone;
    finishOpening();
    return true;
}

void W_GAME_CLOSED::finishOpening() {
    GameClosed& c = *g_closed;
    c.opening = false;
    // This replaces the OpeningDone that both callers set just before, so the record rests at its
    // first stage between openings.
    c.stage = OpeningFlyIn;
    wallInputEnabled() = true;
    // The node is kept for later locked slots, so its dissolve effect has to be removed. The
    // medallion needs no such step, as openHero() creates a new one each time.
    setFx(c.closedBack, "nofx");
    // Another locked slot selected later shows its words again.
    setFx(c.lockedText, "nofx");
    c.shown = false;
    W_TUBE_HERO::onMedallionOpened();
}

const GameClosed& W_GAME_CLOSED::state() { return *g_closed; }

}  // namespace wall
