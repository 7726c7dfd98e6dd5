/*
 * Runs the side tube of the hidden-object game: found parts fly into their object's slot, a full
 * slot can be picked up and dragged, and a hint recharges after use. `build` creates the nodes
 * once, and `show` resets them for the selected hero. `startPartFlight` starts a flight, `frame`
 * advances it, and `addPart` books the part when it lands. Dragging is shared with W_GAME_ISPY,
 * whose record tells what is held, while this side keeps which parts are collected and which
 * objects are complete or used.
 */
#include "wall/tube_ispy.h"

#include <algorithm>
#include <boost/format.hpp>

#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/a42_wall_message.h"
#include "wall/tube_hero.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_readers.h"
#include "z_sound.h"

namespace wall {

namespace {

namespace lw = level_windows;

shell::ModuleState<TubeIspy> g_tube;

const char* const kAreaGroup = "a21_wall";

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

void setVisible(const zest::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

zest::PointF positionOf(const zest::NodePtr& node) {
    // A missing node gives a default point, so callers can add positions without testing first.
    if (!node) return {};
    const zest::hgeVector v = node->getPosition();
    return {v.x, v.y};
}

zest::PointF operator+(const zest::PointF& a, const zest::PointF& b) {
    return {a.x + b.x, a.y + b.y};
}

std::string slotArea(int object) {
    // Objects count from 0 but the area names from 1: object 0 has "tube_ispy_slot_1".
    return (boost::format("tube_ispy_slot_%1%") % (object + 1)).str();
}

std::string slotText(const std::string& hero, int object) {
    // For a hero "x" and object 2 this gives "slot_x_3".
    return (boost::format("slot_%1%_%2%") % hero % (object + 1)).str();
}

void playSound(const char* name) { zest::playSound(name, zest::kDefaultFade); }

// The recharge has run: the button is back with its hover text.
void hintRecharged() {
    TubeIspy& t = *g_tube;
    t.hintReady = true;
    setVisible(t.hintButton, true);
    setVisible(t.barBack, false);
    setVisible(t.bar, false);
    t.hoverTexts.remove("help_loading");
    t.hoverTexts.add("help_ready");
    wallShared().effectPool.play("w_ispy_help_active_fx", "");
    playSound("w_ispy_hint_active");
}

void stepRecharge() {
    TubeIspy& t = *g_tube;
    if (t.hintReady) return;
    t.loadElapsed += zest::getFrameDeltaMs();
    // The test avoids a division by zero; without a duration the bar counts as full. With 1500 of
    // 6000 ms gone it gives 25 percent, which is 50 pixels of a 200 pixel bar.
    t.loadPercent = t.loadDuration > 0 ? t.loadElapsed * 100.f / t.loadDuration : 100.f;
    t.barWidth = static_cast<int>(t.barFullWidth * t.loadPercent * 0.01f);
    // The last frame may run past the duration, so the width is capped at the full bar. The
    // minimum is applied last and wins over the cap.
    t.barWidth = std::max(std::min(t.barWidth, t.barFullWidth), kIspyBarMinWidth);
    if (t.bar)
        t.bar->image().setTextureRect(t.barRectX, t.barRectY, static_cast<float>(t.barWidth),
                                      t.barRectH);
    if (t.loadElapsed >= t.loadDuration) hintRecharged();
}

// A flight has two stages, each ended by its node effect: stage 0 leads into the move to the slot,
// and the end of stage 1 books the part.
void stepFlights() {
    TubeIspy& t = *g_tube;
    for (int k = 0; k < kIspyFlights; ++k) {
        IspyFlight& f = t.flights[k];
        // `used` is tested first because a free record has no node to ask.
        if (!f.used || !shell::isNodeFxFinished(f.node)) continue;
        if (f.stage == 0) {
            f.stage = 1;
            f.node->setFx("w_ispy_part_fly_2");
            // The new effect gets the end points stored at take-off, so both stages and the
            // trailing effect share one path.
            if (const zest::FxPtr fx = f.node->getFx())
                fx->startWithEnd(f.start.x, f.start.y, f.end.x, f.end.y);
            wallShared().flightPool.playMoving("w_ispy_part_fly_fx", "w_ispy_part_fly_2", f.start.x,
                                               f.start.y, f.end.x, f.end.y);
        } else {
            // This clears the record, so `f` must not be read afterwards as the same flight.
            W_TUBE_ISPY::addPart(k);
        }
    }
}

// The slots the mouse may use: hover marks, and a click on a complete one
// picks its object up. With the object tip showing only the first slot
// reacts.
void slotsInput(bool objectTip) {
    TubeIspy& t = *g_tube;
    for (int i = 0; i < kIspyObjects; ++i) {
        // A used object's slot no longer reacts at all.
        if ((objectTip && i != 0) || t.used[i]) continue;
        if (shell::isMouseInArea(kAreaGroup, slotArea(i), shell::kNoAreaPosition,
                                 shell::kNoAreaPosition)) {
            if (!t.slotHover[i]) {
                t.slotHover[i] = true;
                // The hover flag is kept for every slot, but the cover effect belongs to complete
                // ones.
                if (t.complete[i]) setFx(t.slotObject[i], "w_ispy_slot_object_cover");
            }
            if (t.complete[i] && shell::keyClick.isReleased()) {
                if (objectTip) {
                    // Picking the object up answers the object tip, so it closes and the tip about
                    // using the object is offered next.
                    lw::A8_TIPS::beginClose();
                    lw::TipManager::offerTip(IspyTipUse, lw::TipContextHeroWall);
                }
                W_GAME_ISPY::startDrag(i);
                playSound("w_ispy_object_fromslot");
                // Stops after one pick-up, so the same click cannot reach another slot.
                return;
            }
        } else if (t.slotHover[i]) {
            t.slotHover[i] = false;
            if (t.complete[i]) setFx(t.slotObject[i], "w_ispy_slot_object_uncover");
        }
    }
}

// A hint's target: the first part the player can find, else a complete
// object not yet used whose hidden object can take it. False when there is
// none (the last parts still in flight).
bool showHintTarget() {
    const TubeIspy& t = *g_tube;
    const GameIspy& g = W_GAME_ISPY::state();
    // Parts are tried in object order, then part order, so the hint stays on the same part until
    // that one is no longer available.
    for (int o = 0; o < kIspyObjects; ++o)
        for (int p = 0; p < g.numParts[o]; ++p)
            if (W_GAME_ISPY::partAvailable(o, p)) {
                const zest::PointF at = positionOf(g.parts[o][p].sceneNode);
                wallShared().effectPool.playAt("w_help_spy", "", at.x, at.y);
                return true;
            }
    for (int o = 0; o < kIspyObjects; ++o) {
        // Objects and hidden objects are numbered separately; this table leads from one to the
        // other.
        const int target = g.objectToHidden[o];
        if (!t.complete[o] || t.used[o] || !W_GAME_ISPY::hiddenReachable(target)) continue;
        const zest::PointF hidden = positionOf(g.hiddenObjects[target].closedNode);
        const zest::PointF slot = W_TUBE_ISPY::slotObjectPos(o);
        // Two effects play together, one where the object belongs and one on the slot that holds
        // it.
        wallShared().effectPool.playAt("w_help_hidden", "", hidden.x, hidden.y);
        wallShared().effectPool.playAt("w_help_slot", "", slot.x, slot.y);
        return true;
    }
    return false;
}

}  // namespace

const TubeIspy& W_TUBE_ISPY::state() { return *g_tube; }

void W_TUBE_ISPY::build() {
    TubeIspy& t = *g_tube;
    t.slot = -1;
    t.heroName.clear();
    t.backButton = shell::getButton("w_tube_ispy_back");
    if (t.backButton) t.backButton->setClickCallback([](zest::Gui::Button*) { onBack(); });
    t.slide.container = shell::createSceneNode("empty");
    t.tubePicture = shell::createSceneNode("w_tube_back");
    t.hintGroup = shell::createSceneNode("empty");
    t.slide.container->addChild(t.tubePicture, false);
    if (t.backButton) t.slide.container->addChild(t.backButton, false);
    t.slide.container->addChild(t.hintGroup, false);
    const zest::Lua::StackValue slotPos = wallConfig("ispy_slot_pos");
    for (int i = 0; i < kIspyObjects; ++i) {
        t.slotRoot[i] = shell::createSceneNode("empty");
        t.slotBack[i] = shell::createSceneNode("w_ispy_slot_back");
        t.slotExtra[i] = shell::createSceneNode("empty");
        t.slotCount[i] = shell::getTextNode("nt_w_ispy_slot_num");
        t.slotDone[i] = shell::createSceneNode("w_ispy_slot_done");
        t.slotDone[i]->setFx("noalpha");
        for (const zest::NodePtr& n :
             {t.slotBack[i], zest::NodePtr(t.slotCount[i]), t.slotExtra[i], t.slotDone[i]})
            t.slotRoot[i]->addChild(n, false);
        // The Lua table counts from 1, so slot 0 takes entry 1.
        t.slotPos[i] = zest::luaToVector(shell::field(slotPos, i + 1));
        t.slotRoot[i]->setPosition(t.slotPos[i].x, t.slotPos[i].y);
        t.slide.container->addChild(t.slotRoot[i], false);
        t.slotObject[i] = shell::createSceneNode("w_slot_object_main");
        t.slotRoot[i]->addChild(t.slotObject[i], false);
    }
    buildTube(t.slide, false);
    // Comes last, since it works on the hint group and the done marks created above.
    reset();
}

// Puts collected parts, flights, hover texts and the hint back to the start. It runs in `build`
// and again in every `show`, so whatever it adds must first be removed.
void W_TUBE_ISPY::reset() {
    TubeIspy& t = *g_tube;
    for (IspyFlight& f : t.flights) f = IspyFlight{};
    t.collected = {};
    t.complete = {};
    t.used = {};
    t.slotHover = {};
    for (const zest::NodePtr& done : t.slotDone) setFx(done, "noalpha");
    t.hoverTexts.init("a21_wall");
    for (int i = 0; i < kIspyObjects; ++i)
        t.hoverTexts.add((boost::format("slot_empty_%1%") % (i + 1)).str());
    t.hoverTexts.add("help_ready");
    // Takes out the previous button and bar, which would otherwise pile up with every `show`.
    if (t.hintGroup) t.hintGroup->removeChildren(false);

    t.hintUses = 0;
    t.hintReady = true;
    const zest::Lua::StackValue times = wallConfig("ispy_help_loading_time");
    for (int k = 0; k < kIspyHintTimes; ++k) t.loadTimes[k] = shell::field(times, k + 1).toInt();
    t.loadElapsed = 0;
    t.loadDuration = 0;
    t.loadPercent = 0;
    t.barWidth = 0;
    t.hintButton = shell::getButton("w_tube_ispy_help");
    if (t.hintButton) t.hintButton->setClickCallback([](zest::Gui::Button*) { useHint(); });
    t.barBack = shell::getImageNode("w_button_help_loading_1");
    t.bar = shell::getImageNode("w_button_help_loading_2");
    // Fills the four fields with the bar's whole texture rectangle. `stepRecharge` keeps the
    // corner and height and scales the width from `barFullWidth`.
    t.bar->image().textureRect(t.barRectX, t.barRectY, t.barRectW, t.barRectH);
    t.barFullWidth = static_cast<int>(t.barRectW);
    if (t.hintGroup) {
        if (t.hintButton) t.hintGroup->addChild(t.hintButton, false);
        t.hintGroup->addChild(t.barBack, false);
        t.hintGroup->addChild(t.bar, false);
    }
    setVisible(t.barBack, false);
    setVisible(t.bar, false);
}

void W_TUBE_ISPY::show() {
    TubeIspy& t = *g_tube;
    slideTubeIn(t.slide);
    // Slot and name are taken from the hero tube now, so the slot must be selected before the tube
    // is shown.
    t.slot = W_TUBE_HERO::state().selected;
    t.heroName = slotHeroName(t.slot);
    reset();
    // Clears what the last game left in the slots and `reset` does not touch: the complete mark,
    // the object's pictures and the effects that hid the count or the object.
    for (int i = 0; i < kIspyObjects; ++i) {
        if (t.slotExtra[i]) t.slotExtra[i]->removeChildren(false);
        t.slotComplete[i] = nullptr;
        setFx(t.slotCount[i], "nofx");
        if (t.slotObject[i]) t.slotObject[i]->removeChildren(false);
        setFx(t.slotObject[i], "nofx");
    }
}

void W_TUBE_ISPY::hide() { slideTubeOut(g_tube->slide); }

void W_TUBE_ISPY::frame() {
    TubeIspy& t = *g_tube;
    // A hidden tube stands still: flights and the recharge go on only while it is out.
    if (t.slide.hidden) return;
    stepTube(t.slide);
    stepFlights();
    stepRecharge();
}

// Takes the first free flight record and sends the part from its place in the scene to its place
// in the slot. With no record free the call does nothing.
void W_TUBE_ISPY::startPartFlight(int object, int part) {
    TubeIspy& t = *g_tube;
    const IspyPart& p = W_GAME_ISPY::state().parts[object][part];
    for (IspyFlight& f : t.flights) {
        if (f.used) continue;
        f.used = true;
        f.object = object;
        f.part = part;
        f.stage = 0;
        // An extra parent node carries the flight effect, so the effect is not set on the part's
        // own node.
        f.node = shell::createSceneNode("empty");
        if (p.flyNode) f.node->addChild(p.flyNode, false);
        f.node->setFx("w_ispy_part_fly_1");
        f.start = positionOf(p.sceneNode);
        // The slot node's position is relative to the object picture: (5, 8) inside an object at
        // (100, 300) ends at (105, 308).
        f.end = positionOf(p.slotNode) + slotObjectPos(object);
        if (const zest::FxPtr fx = f.node->getFx())
            fx->startWithEnd(f.start.x, f.start.y, f.end.x, f.end.y);
        return;
    }
}

void W_TUBE_ISPY::addPart(int flight) {
    TubeIspy& t = *g_tube;
    const GameIspy& g = W_GAME_ISPY::state();
    // Object and part are copied out before the record is cleared for the next flight.
    const int o = t.flights[flight].object;
    const int p = t.flights[flight].part;
    t.flights[flight] = IspyFlight{};
    t.collected[o][p] = true;
    setFx(g.parts[o][p].slotNode, "w_ispy_part_int_add");
    // Counts only the flags of parts this object really has: with 5 parts and 3 collected, 2
    // remain.
    const int remaining =
        g.numParts[o] - static_cast<int>(std::count(t.collected[o].begin(),
                                                    t.collected[o].begin() + g.numParts[o], true));
    setSlotCount(o, remaining);
    shell::writeGameplayLog((boost::format("- part(%1%, %2%)") % o % p).str());
    if (remaining > 0) {
        playSound("w_ispy_placed");
        return;
    }
    // From here on `slotsInput` lets the object be picked up and `showHintTarget` may point at it.
    t.complete[o] = true;
    const zest::PointF at = slotObjectPos(o);
    wallShared().effectPool.playAt("w_help_slot", "", at.x, at.y);
    wallShared().effectPool.playAt("w_ispy_full_fx", "", at.x, at.y);
    setFx(g.objectImages[o], "w_ispy_object_full_app");
    t.slotComplete[o] = shell::createSceneNode("w_ispy_slot_complete");
    if (t.slotExtra[o]) t.slotExtra[o]->addChild(t.slotComplete[o], false);
    setFx(t.slotCount[o], "w_ispy_slot_num_dis");
    // Removes the empty-slot text before the hero's own text goes in, so the slot does not have
    // both.
    clearSlotTexts(o);
    t.hoverTexts.add(slotText(t.heroName, o));
    playSound("w_ispy_full");
    shell::writeGameplayLog((boost::format("--- object (%1%)") % o).str());
}

void W_TUBE_ISPY::clearSlotTexts(int object) {
    TubeIspy& t = *g_tube;
    t.hoverTexts.remove((boost::format("slot_empty_%1%") % (object + 1)).str());
    t.hoverTexts.remove(slotText(t.heroName, object));
}

void W_TUBE_ISPY::update() {
    TubeIspy& t = *g_tube;
    const GameIspy& g = W_GAME_ISPY::state();
    // Nothing is handled while a tip waits to be shown or the tube does not take input.
    if (lw::TipManager::hasPendingTip(lw::TipContextHeroWall) || !tubeTakesInput(t.slide)) return;
    const bool objectTip = lw::isTipShowing(IspyTipObject);
    // The object tip is the one tip that lets input through, and then only as far as `slotsInput`.
    if (!objectTip && lw::isTipWindowOpen()) return;
    if (!lw::isTipWindowOpen()) {
        t.hoverTexts.update();
        if (!g.dragging && shell::keyEscape.isReleased()) {
            onBack();
            return;
        }
        if (!g.dragging && t.backButton) t.backButton->processInput();
        // The same conditions as in `useHint`, plus no drag, so the button does not react when a
        // hint would be refused.
        if (g.running && !g.winRunning && t.hintReady && !g.dragging && t.hintButton)
            t.hintButton->processInput();
    }
    if (!g.dragging) {
        slotsInput(objectTip);
        // The return matters: a click that has just picked an object up is still over its slot and
        // would meet the put-back test below at once.
        return;
    }
    if (lw::isTipWindowOpen()) return;
    const bool overOwnSlot = shell::isMouseInArea(kAreaGroup, slotArea(g.dragObject),
                                                  shell::kNoAreaPosition, shell::kNoAreaPosition);
    // A left click puts the object back only over its own slot, a right click from anywhere.
    if ((overOwnSlot && shell::keyClick.isReleased()) || shell::mouseRight.isReleased()) {
        W_GAME_ISPY::endDrag();
        playSound("w_ispy_object_toslot");
    }
}

void W_TUBE_ISPY::useHint() {
    TubeIspy& t = *g_tube;
    const GameIspy& g = W_GAME_ISPY::state();
    if (!g.running || g.winRunning || !t.hintReady) return;
    // With nothing to point at the hint keeps its charge.
    if (!showHintTarget()) return;
    t.hintReady = false;
    // Raised before it is used as an index: the first hint takes `loadTimes[1]`, which is the
    // table's second entry. From kIspyMaxHintUses on, the same time repeats, so that number must
    // stay below kIspyHintTimes.
    t.hintUses = std::min(t.hintUses + 1, kIspyMaxHintUses);
    t.loadDuration = t.loadTimes[t.hintUses];
    t.loadElapsed = 0;
    t.loadPercent = 0;
    t.barWidth = 0;
    setVisible(t.hintButton, false);
    setVisible(t.barBack, true);
    setVisible(t.bar, true);
    t.hoverTexts.remove("help_ready");
    t.hoverTexts.add("help_loading");
    playSound("w_ispy_hint_use");
    shell::writeGameplayLog("*** hint used ***");
    // No recharge time (a missing entry): ready again at once.
    if (t.loadDuration <= 0) hintRecharged();
}

void W_TUBE_ISPY::onBack() { A42_WALL_MESSAGE::open(WallMessageAbortHiddenObjects); }

// Draws from back to front: tube, flight effects, flying parts, the dragged object, the win
// object, and the hover texts last so that nothing here covers them.
void W_TUBE_ISPY::render() {
    TubeIspy& t = *g_tube;
    if (!tubeDrawn(t.slide)) return;
    if (t.slide.container) zest::drawNode(t.slide.container);
    wallShared().flightPool.render();
    for (const IspyFlight& f : t.flights)
        if (f.used && f.node) zest::drawNode(f.node);
    GameIspy& g = W_GAME_ISPY::record();
    if (g.dragging && g.dragNode) {
        const zest::PointF mouse = zest::mousePosition();
        // Placed at the mouse right before drawing, so the object follows the pointer without
        // waiting for an update.
        g.dragNode->setPosition(mouse.x, mouse.y);
        zest::drawNode(g.dragNode);
    }
    if (g.winRunning && g.winStage > IspyWinPause && !g.finished && g.winObject)
        zest::drawNode(g.winObject);
    if (g.running) g.hoverTexts.render();
    t.hoverTexts.render();
}

// Node positions are relative to their parent, so object, slot root and container are added up:
// (0, 0), (40, 200) and (10, 0) give (50, 200). The container's part changes while the tube
// slides.
zest::PointF W_TUBE_ISPY::slotObjectPos(int object) {
    const TubeIspy& t = *g_tube;
    return positionOf(t.slotObject[object]) + positionOf(t.slotRoot[object]) +
           positionOf(t.slide.container);
}

void W_TUBE_ISPY::onObjectTaken(int object) { setFx(g_tube->slotObject[object], "noalpha"); }

void W_TUBE_ISPY::onObjectBack(int object) {
    setFx(g_tube->slotObject[object], "nofx");
    // Forgets the hover, so a mouse still over the slot counts as entering and plays the cover
    // effect again.
    g_tube->slotHover[object] = false;
}

void W_TUBE_ISPY::onObjectUsed(int object) {
    TubeIspy& t = *g_tube;
    setFx(t.slotDone[object], "w_ispy_slot_done_app");
    // Takes the slot out of both mouse input and hints until the next `reset`.
    t.used[object] = true;
    setFx(t.slotObject[object], "noalpha");
}

void W_TUBE_ISPY::clearHoverTexts() { g_tube->hoverTexts.init("a21_wall"); }

zest::NodePtr W_TUBE_ISPY::slotObjectNode(int object) { return g_tube->slotObject[object]; }

void W_TUBE_ISPY::setSlotCount(int object, int count) {
    if (const zest::TextNodePtr& text = g_tube->slotCount[object])
        text->setText((boost::format("%1%") % count).str());
}

}  // namespace wall
