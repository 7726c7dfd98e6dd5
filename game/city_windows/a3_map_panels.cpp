// The city map's two panel sets: their slides, the switch between them, the
// button lights, the play button's state and the resource warnings.
#include <string>

#include "city_windows/a3_map.h"
#include "city_windows/city_window_hooks.h"
#include "level_windows/a8_tips.h"
#include "shell/game_config.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "z_fx.h"
#include "z_sound.h"

namespace city_windows {
namespace A3_MAP {

namespace {

// Moves the city map between its two panel sets, the map's own and the shop's, and keeps the
// lights, the play button and the resource warnings in step. onBuild and onBack only start the
// outgoing slide and set panelSwitchPending; stepPanelSwitch polls until that slide has ended,
// then changes panelMode and slides the other set in. The lights and the play button both depend
// on whether a shown shop slot is affordable, and the warnings on the levels kept in the shared
// MapState.
constexpr int kExtraLevel = 2;  // `level_type` of an extra level
constexpr int kMedallionWaiting = 1;
const int kTipsPointingAtBuild[] = {70, 79, 90};

void setFx(const zest::NodePtr& n, const char* fx) {
    if (n) n->setFx(fx);
}
// The effect moves the panel between the two positions.
void slide(const zest::NodePtr& n, const char* fx, const zest::PointF& from,
           const zest::PointF& to) {
    if (!n) return;
    n->setFx(fx);
    // The effect is fetched after setFx so that the positions go to the one just set; without an
    // effect no movement is started.
    if (const zest::FxPtr f = n->getFx()) f->startWithEnd(from.x, from.y, to.x, to.y);
}
void sound(const char* name) { zest::playSound(name, zest::kDefaultFade); }

void slideMapPanelsIn(MapNodes& n) {
    setFx(n.view, "a3_show_view");
    setFx(n.menu, "a3_show_menu");
    slide(n.up.node, "a3_show_up", n.up.hidePos, n.up.showPos);
    setFx(n.info, "a3_show_info");
}
void slideMapPanelsOut(MapNodes& n) {
    setFx(n.view, "a3_hide_view");
    setFx(n.menu, "a3_hide_menu");
    slide(n.up.node, "a3_hide_up", n.up.showPos, n.up.hidePos);
    setFx(n.info, "a3_hide_info");
}
void slideShopPanelsIn(MapNodes& n) {
    slide(n.shop.node, "a3_show_shop", n.shop.hidePos, n.shop.showPos);
    slide(n.gold.node, "a3_show_gold", n.gold.hidePos, n.gold.showPos);
    setFx(n.buy, "a3_show_buy");
}
void slideShopPanelsOut(MapNodes& n) {
    slide(n.shop.node, "a3_hide_shop", n.shop.showPos, n.shop.hidePos);
    slide(n.gold.node, "a3_hide_gold", n.gold.showPos, n.gold.hidePos);
    setFx(n.buy, "a3_hide_buy");
}

void setVisible(const zest::NodePtr& n, bool on) {
    if (n) n->setVisible(on);
}

// The warning and plain texts are swapped so that just one of them shows: levels 0 and 1 warn,
// from 2 up the plain text is used.
void refreshWarning(Resource r) {
    MapState& s = state();
    const int level = s.shownLevels[r];
    const bool warn = level == 0 || level == 1;
    setVisible(s.nodes.warnMarks[r], warn);
    setVisible(s.nodes.warnTexts[r], warn);
    setVisible(s.nodes.plainTexts[r], !warn);
}

}  // namespace

// Brings in the set that panelMode names. The light refresh at the end does nothing in shop mode.
void showPanels() {
    MapState& s = state();
    if (s.panelMode == PanelMode::Map) {
        slideMapPanelsIn(s.nodes);
    } else {
        slideShopPanelsIn(s.nodes);
        refreshGoldText();
    }
    refreshButtonLights();
    sound("menu_show");
}

// Leaves panelMode as it is, so a later showPanels brings the same set back.
void hidePanels() {
    MapState& s = state();
    if (s.panelMode == PanelMode::Map)
        slideMapPanelsOut(s.nodes);
    else
        slideShopPanelsOut(s.nodes);
    sound("menu_hide");
}

void onBuild() {
    if (shell::isWindowOpen(shell::WindowId::A41_MAP_DIALOG)) closeDialogOverBuildButton();
    // Closes the tip window once at most, and only if it shows one of the listed tips.
    for (int tip : kTipsPointingAtBuild) {
        if (level_windows::isTipShowing(tip)) {
            level_windows::A8_TIPS::beginClose();
            break;
        }
    }
    MapState& s = state();
    s.infoHovers.hideAll();
    // panelMode stays Map until stepPanelSwitch sees the slide end, so the shop does not come in
    // over the leaving panels.
    s.panelSwitchPending = true;
    slideMapPanelsOut(s.nodes);
    sound("map_down_dis");
}

void onBack() {
    MapState& s = state();
    s.panelSwitchPending = true;
    slideShopPanelsOut(s.nodes);
    sound("map_down_dis");
    s.shopHovers.hideAll();
    A3_BBWIN::hide();
}

void stepPanelSwitch() {
    MapState& s = state();
    if (!s.panelSwitchPending) return;
    // The info panel stands for the whole map set: its effect alone decides when the set counts as
    // gone.
    if (s.panelMode == PanelMode::Map && shell::isNodeFxFinished(s.nodes.info)) {
        s.panelSwitchPending = false;
        s.panelMode = PanelMode::Shop;
        slideShopPanelsIn(s.nodes);
        refreshShop();
        refreshButtonLights();
        refreshGoldText();
        sound("map_down_app");
    }
    // The shop's show effect just started above: this waits for it.
    if (s.panelSwitchPending && s.panelMode == PanelMode::Shop &&
        shell::isNodeFxFinished(s.nodes.shop.node)) {
        s.panelSwitchPending = false;
        // Must come before refreshButtonLights, which returns at once in any other mode.
        s.panelMode = PanelMode::Map;
        slideMapPanelsIn(s.nodes);
        refreshButtonLights();
        sound("map_down_app");
    }
}

// Reads the slots as they were last filled; it does not refresh them itself.
bool anyAffordableSlot() {
    for (const ShopSlot& slot : state().shopSlots)
        if (slot.shown && slot.affordable) return true;
    return false;
}

void refreshButtonLights() {
    MapState& s = state();
    if (s.panelMode != PanelMode::Map) return;
    // The slots are brought up to date before they are tested for the lights.
    refreshShop();
    const bool build = anyAffordableSlot();
    setVisible(s.nodes.buildLight, build);
    setVisible(s.nodes.buildLight2, build);
    // One pair is lit at a time: the build lights when something can be bought, otherwise the play
    // lights.
    setVisible(s.nodes.playLight, !build);
    setVisible(s.nodes.playLight2, !build);
}

// Hovering a button changes only the second light of its pair; the first is left alone.
void onPlayCover() { setFx(state().nodes.playLight2, "a3_but_cover_light2_dis"); }
void onPlayUncover() { setFx(state().nodes.playLight2, "a3_but_cover_light2_app"); }
void onBuildCover() { setFx(state().nodes.buildLight2, "a3_but_cover_light2_dis"); }
void onBuildUncover() { setFx(state().nodes.buildLight2, "a3_but_cover_light2_app"); }

void refreshPlayButton() {
    MapState& s = state();
    const shell::PlayerProfile& p = shell::playerProfile();
    bool blocked = false;
    // Only an extra level can block play; on other levels the button stays active.
    if (p.level_type == kExtraLevel) {
        const int chapter = p.chapter;
        // A chapter outside the table counts as having no medallion parts, so none can be waiting.
        const int parts = chapter >= 0 && chapter < shell::kChapterCount
                              ? shell::gameConfig().chapters[chapter].med_parts
                              : 0;
        bool medallionWaiting = false;
        // Bounded by both numbers, since med_parts comes from the configuration and the profile
        // has only kChapterMedSlots slots.
        for (int i = 0; i < parts && i < shell::kChapterMedSlots; ++i)
            medallionWaiting = medallionWaiting || p.chapter_med[i] == kMedallionWaiting;
        // Play is blocked while something can still be bought, but a waiting medallion lifts the
        // block: with an affordable slot and parts 0, 1, 0 the button stays active.
        blocked = !medallionWaiting && anyAffordableSlot();
    }
    s.playBlocked = blocked;
    if (s.nodes.playButton) s.nodes.playButton->setColor(blocked ? s.playInactive : s.playActive);
}

// These three give other files a way to the local refreshWarning, which is not visible outside
// this one.
void refreshFoodWarning() { refreshWarning(ResourceFood); }
void refreshDefenceWarning() { refreshWarning(ResourceDefence); }
void refreshCultureWarning() { refreshWarning(ResourceCulture); }

}  // namespace A3_MAP
}  // namespace city_windows
