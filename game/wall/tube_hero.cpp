/*
 * Keeps one shared record of the hero slots and turns clicks into a selection, a centre panel or a
 * transition. `build` must run first, as it creates the nodes; then `update` reads input, `frame`
 * steps the slide and `render` draws. Choosing a slot takes two calls: `selectSlot` moves the mark
 * and the hero name, then `showSelectedHero` reads the slot's state and swaps the centre panel.
 * Between `beginMedallionOpening` and `onMedallionOpened` the `opening` flag keeps the slot
 * looking closed.
 */
#include "wall/tube_hero.h"

#include <boost/format.hpp>

#include "level_windows/tip_manager.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "wall/a42_wall_message.h"
#include "wall/game_closed.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/pic_open.h"
#include "wall/wall_back.h"
#include "z_readers.h"

namespace wall {

namespace {

shell::ModuleState<TubeHero> g_tube;

const char* const kAreaGroup = "a21_wall";

// Node names count slots from 0: slot 3 gives "w_tube_hero_slot_hero_3_open".
std::string slotNode(const char* format, int slot) { return (boost::format(format) % slot).str(); }

void setVisible(const zest::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

// True for the two states in which a game can be played, so locked and completed slots both give
// false.
bool offersGame(int slot) {
    const int s = slotState(slot);
    return s == WallSlotPuzzle || s == WallSlotHiddenObjects;
}

// The hover popup of the selected slot's state; none for a finished slot
// or a state that is no state.
shell::CoverNode* selectedPopup() {
    TubeHero& t = *g_tube;
    // -1 means no slot is selected, and the state of such a slot must not be asked for.
    if (t.selected < 0) return nullptr;
    switch (slotState(t.selected)) {
        case WallSlotLocked:
            return &t.lockedPopup;
        case WallSlotPuzzle:
            return &t.puzzlePopup;
        case WallSlotHiddenObjects:
            return &t.ispyPopup;
        default:
            return nullptr;
    }
}

void addTo(const zest::NodePtr& parent, const zest::NodePtr& child) {
    if (parent && child) parent->addChild(child, false);
}

void bindControls() {
    TubeHero& t = *g_tube;
    t.backButton = shell::getButton("w_tube_hero_back");
    if (t.backButton)
        t.backButton->setClickCallback([](zest::Gui::Button*) { W_TUBE_HERO::onBack(); });
    t.wallpaperButton = shell::getButton("w_tube_hero_set");
    if (t.wallpaperButton)
        t.wallpaperButton->setClickCallback([](zest::Gui::Button*) { W_TUBE_HERO::onWallpaper(); });
    t.modeList = shell::getGuiList("w_tube_hero_mode");
    if (t.modeList) {
        t.modeList->setSelectCallback(
            [](zest::Gui::List*, int index) { W_TUBE_HERO::onMode(index); });
        // Brings the list in line with the stored mode, the same value that `onMode` writes.
        t.modeList->select(WallpaperMode());
    }
}

void buildSlot(int s) {
    TubeHero& t = *g_tube;
    t.slotGroup[s] = shell::createSceneNode("empty");
    t.cover[s] = shell::createSceneNode("w_tube_hero_slot_cover");
    t.selectMark[s] = shell::createSceneNode("w_tube_hero_slot_select");
    t.portraitOpen[s] = shell::createSceneNode(slotNode("w_tube_hero_slot_hero_%1%_open", s));
    t.portraitClosed[s] = shell::createSceneNode(slotNode("w_tube_hero_slot_hero_%1%_close", s));
    t.gameMark[s] = shell::createSceneNode("w_puzzle_anim");
    t.cover[s]->setFx("noalpha");
    t.selectMark[s]->setVisible(false);
    // Must follow the creation of both portraits and the game mark, whose first visibility it sets
    // from the slot's state.
    W_TUBE_HERO::refreshSlot(s);
    for (const zest::NodePtr& n :
         {t.portraitClosed[s], t.portraitOpen[s], t.cover[s], t.selectMark[s], t.gameMark[s]})
        t.slotGroup[s]->addChild(n, false);
    // The Lua table counts from 1, so slot 0 reads entry 1. The position is kept because
    // `hoverSlots` tests the mouse against it.
    t.slotPos[s] = zest::luaToVector(shell::field(wallConfig("slot_pos"), s + 1));
    t.slotGroup[s]->setPosition(t.slotPos[s].x, t.slotPos[s].y);
    t.slide.container->addChild(t.slotGroup[s], false);
    t.hover[s] = false;
}

void setWallpaperControlsColour(const zest::Color& colour) {
    TubeHero& t = *g_tube;
    if (t.wallpaperButton) t.wallpaperButton->setColor(colour);
    if (t.modeList) t.modeList->setColor(colour);
}

void hoverSlots() {
    TubeHero& t = *g_tube;
    for (int i = 0; i < kWallSlots; ++i) {
        // A click in this loop may change the selection.
        if (i == t.selected) continue;
        // One area, "hero_slot", serves all slots by being tested at each slot's own position.
        const bool over =
            shell::isMouseInArea(kAreaGroup, "hero_slot", t.slotPos[i].x, t.slotPos[i].y);
        // The effect is set only when the mouse enters or leaves; setting it every frame would
        // keep restarting it.
        if (over && !t.hover[i]) {
            t.hover[i] = true;
            setFx(t.cover[i], "w_hero_slot_cover_app");
        } else if (!over && t.hover[i]) {
            t.hover[i] = false;
            setFx(t.cover[i], "w_hero_slot_cover_dis");
        }
        if (t.hover[i] && shell::keyClick.isReleased()) {
            // `selectSlot` must come first, because `showSelectedHero` works from the new
            // `selected`.
            W_TUBE_HERO::selectSlot(i);
            W_TUBE_HERO::showSelectedHero();
        }
    }
}

}  // namespace

int heroTipOfSlot(int slot) {
    // Indexed by slot, so the order must match the slots: slot 3 gives TipWallCyclop, 96. The
    // numbers have gaps, which is why they are listed and not computed. A slot outside the table,
    // such as -1 or 8, gives -1.
    static const int kTips[kWallSlots] = {TipWallPrometheus1, TipWallAthena,   TipWallPoseidon,
                                          TipWallCyclop,      TipWallHeracles, TipWallOdysseus,
                                          TipWallAphrodite,   TipWallPlayer};
    return slot >= 0 && slot < kWallSlots ? kTips[slot] : -1;
}

void W_TUBE_HERO::build() {
    TubeHero& t = *g_tube;
    // Read before `showSelectedHero` below, which paints the wallpaper controls in this colour for
    // an unfinished slot.
    t.inactiveColour = zest::readConfigColor(wallConfig("color_set_no_active"));
    // The controls must exist before the first slot is shown, or its state would not colour them.
    bindControls();
    t.slide.container = shell::createSceneNode("empty");
    t.tubeBack = shell::createSceneNode("w_tube_back");
    t.slide.container->addChild(t.tubeBack, false);
    // Cleared before the slots are built, since `refreshSlot` reads both fields; values left from
    // an earlier opening would show a slot closed.
    t.opening = false;
    t.openingSlot = -1;
    for (int s = 0; s < kWallSlots; ++s) buildSlot(s);
    // Forgets any earlier selection, so that `selectSlot` cannot return early when the wall is
    // built again on the same slot.
    t.selected = -1;
    selectSlot(initialSlot());
    showSelectedHero();
    addTo(t.slide.container, t.backButton);
    addTo(t.slide.container, t.wallpaperButton);
    addTo(t.slide.container, t.modeList);
    buildTube(t.slide, true);
    t.lockedPopup.load("a21_wall", "set_1");
    t.puzzlePopup.load("a21_wall", "set_2");
    t.ispyPopup.load("a21_wall", "set_3");
}

int W_TUBE_HERO::initialSlot() {
    // The last slot goes first: with games in slots 2 and 7 the result is 7, with games in 2 and 5
    // it is 2.
    if (offersGame(kWallSlots - 1)) return kWallSlots - 1;
    for (int s = 0; s < kWallSlots; ++s)
        if (offersGame(s)) return s;
    return 0;
}

void W_TUBE_HERO::update() {
    TubeHero& t = *g_tube;
    if (!tubeTakesInput(t.slide)) return;
    if (shell::keyEscape.isReleased()) {
        onBack();
        // Leaves at once, so nothing else in the tube reacts in the same update after the way back
        // was asked for.
        return;
    }
    if (shell::CoverNode* popup = selectedPopup()) popup->update();
    if (t.backButton) t.backButton->processInput();
    // The wallpaper controls react only for a completed slot, matching the colour
    // `showSelectedHero` gives them.
    if (t.selected >= 0 && slotState(t.selected) == WallSlotCompleted) {
        if (t.wallpaperButton) t.wallpaperButton->processInput();
        if (t.modeList) t.modeList->processInput();
    }
    hoverSlots();
}

void W_TUBE_HERO::frame() { stepTube(g_tube->slide); }

void W_TUBE_HERO::render() {
    TubeHero& t = *g_tube;
    if (!tubeDrawn(t.slide)) return;
    if (t.slide.container) zest::drawNode(t.slide.container);
    // The popup is looked up again on every call, so it follows a change of selection or state by
    // itself.
    if (shell::CoverNode* popup = selectedPopup()) popup->render();
}

void W_TUBE_HERO::show() { slideTubeIn(g_tube->slide); }

void W_TUBE_HERO::hide() { slideTubeOut(g_tube->slide); }

// Moves the selection mark and the hero name but leaves the centre panel alone. `slot` indexes the
// arrays unchecked, so it must lie in 0 to kWallSlots - 1. Choosing the selected slot again does
// nothing; a caller that wants the full effect sets `selected` to -1 first.
void W_TUBE_HERO::selectSlot(int slot) {
    TubeHero& t = *g_tube;
    if (slot == t.selected) return;
    t.selected = slot;
    for (int i = 0; i < kWallSlots; ++i) {
        setVisible(t.selectMark[i], false);
        setFx(t.cover[i], "noalpha");
        // The hover flags are cleared together with the cover effects, so a slot still under the
        // mouse counts as newly entered.
        t.hover[i] = false;
    }
    setFx(t.cover[slot], "noalpha");
    setVisible(t.selectMark[slot], true);
    W_BACK::showHeroName(slot);
}

// Makes one centre panel active: every branch hides the other three before it shows its own, so a
// new panel must be added to all of them. Needs a selected slot.
void W_TUBE_HERO::showSelectedHero() {
    TubeHero& t = *g_tube;
    const int state = slotState(t.selected);
    setWallpaperControlsColour(state == WallSlotCompleted ? zest::Color(1, 1, 1, 1)
                                                          : t.inactiveColour);
    // A running opening shows the closed panel whatever the state says, so this test must stay
    // ahead of the others.
    if (state == WallSlotLocked || t.opening) {
        W_GAME_PUZZLE::hideWallPanel();
        W_GAME_ISPY::hideWallPanel();
        W_PIC_OPEN::hideWallPanel();
        W_GAME_CLOSED::show();
    } else if (state == WallSlotPuzzle) {
        W_GAME_CLOSED::hideWallPanel();
        W_GAME_ISPY::hideWallPanel();
        W_PIC_OPEN::hideWallPanel();
        W_GAME_PUZZLE::build();
    } else if (state == WallSlotHiddenObjects) {
        W_GAME_CLOSED::hideWallPanel();
        W_GAME_PUZZLE::hideWallPanel();
        W_PIC_OPEN::hideWallPanel();
        W_GAME_ISPY::build();
    } else if (state == WallSlotCompleted) {
        W_GAME_CLOSED::hideWallPanel();
        W_GAME_PUZZLE::hideWallPanel();
        W_GAME_ISPY::hideWallPanel();
        W_PIC_OPEN::show();
    }
    // Any other value (a hand-edited profile) gives no centre panel.
}

void W_TUBE_HERO::refreshSlot(int slot) {
    TubeHero& t = *g_tube;
    const int state = slotState(slot);
    // States below WallSlotPuzzle count as closed, and so does the slot being opened, even if its
    // state has already moved on.
    const bool closed = state < WallSlotPuzzle || (t.opening && slot == t.openingSlot);
    setVisible(t.portraitOpen[slot], !closed);
    setVisible(t.portraitClosed[slot], closed);
    setVisible(t.gameMark[slot], !closed && state != WallSlotCompleted);
}

// Looks at the state alone. Unlike `refreshSlot` it ignores a running opening and leaves the
// portraits as they are.
void W_TUBE_HERO::refreshGameMark(int slot) {
    setVisible(g_tube->gameMark[slot], offersGame(slot));
}

void W_TUBE_HERO::beginMedallionOpening(int slot) {
    TubeHero& t = *g_tube;
    // Both fields are set before the calls below, which read them to keep the portrait closed and
    // put up the closed panel.
    t.opening = true;
    t.openingSlot = slot;
    refreshSlot(slot);
    selectSlot(slot);
    showSelectedHero();
}

void W_TUBE_HERO::onMedallionOpened() {
    TubeHero& t = *g_tube;
    // Cleared before `refreshSlot`, which would otherwise keep the portrait closed.
    t.opening = false;
    // The tip is taken from `selected`, so this must come before the reset to -1, for which
    // `heroTipOfSlot` returns -1.
    level_windows::TipManager::offerTip(heroTipOfSlot(t.selected),
                                        level_windows::TipContextHeroWall);
    refreshSlot(t.openingSlot);
    // The slot is usually selected already; -1 makes `selectSlot` run in full and show the hero's
    // name again. The centre panel is not changed here.
    t.selected = -1;
    selectSlot(t.openingSlot);
}

void W_TUBE_HERO::onBack() {
    using K = shell::TransitionKind;
    // The way out depends on where the wall was entered from; a value outside the three requests
    // no transition.
    switch (WallOrigin()) {
        case WallEntrance::MainMenu:
            shell::requestTransition(K::WallToMainMenu);
            break;
        case WallEntrance::TreasuresHall:
            shell::requestTransition(K::WallBackToTreasures);
            break;
        case WallEntrance::AfterLevel:
            shell::requestTransition(shell::playerProfile().is_game_ending ? K::WallToFinalComic
                                                                           : K::WallToMap);
            break;
    }
}

void W_TUBE_HERO::onWallpaper() { A42_WALL_MESSAGE::open(WallMessageSetWallpaper); }

void W_TUBE_HERO::onMode(int index) { WallpaperMode() = index; }

const TubeHero& W_TUBE_HERO::state() { return *g_tube; }

}  // namespace wall
