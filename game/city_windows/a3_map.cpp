/*
 * Runs the city map window: makes its nodes, steps its timers and input, and draws the panel set
 * in use. Everything works on one shared MapState, which open() resets before the nodes are made
 * and the panels slide in. On each step update() passes a row of gates (a covering window, the
 * count after a level, the waits of a purchase, a trophy, a tip) and reaches the buttons only when
 * these let it through. frame() advances the panel switch, the coloured texts and the tips, and
 * render() picks its nodes by panel mode. The city's input is handed back and forth, so each hold
 * here needs its release.
 */
#include "city_windows/a3_map.h"

#include <boost/format.hpp>
#include <string>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/celebrations.h"
#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city/map_messages.h"
#include "city/person_mouse.h"
#include "city_windows/a31_view.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a43_map_help.h"
#include "city_windows/a45_new_status.h"
#include "city_windows/city_window_hooks.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_layers.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_config.h"
#include "z_cursor.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace city_windows {
namespace A3_MAP {

namespace {

using zest::NodePtr;
using zest::Lua::StackValue;
namespace tips = level_windows::TipManager;

const shell::WindowId kId = shell::WindowId::A3_MAP;
const int kGroup = 3;
const char* const kTable = "a3_map";
const char* const kAreas = "a3_map";
// Indexed by Resource, so the order must match that enum. The names are also built into node and
// text names: index 0 gives "a3_resource_food_warn".
const char* const kResourceNames[kResourceCount] = {"food", "defence", "culture"};

// The tips that point at the build button (those at a sign: a3_map.h).
constexpr int kTipGoBuild1 = 70;
constexpr int kTipGoBuild2 = 79;
constexpr int kTipBuildReminder = 90;
// The city tips offered every frame; 83 comes with a build message only.
constexpr int kFirstOfferedTip = 65;
constexpr int kLastOfferedTip = 89;
constexpr int kTipMedComplete = 83;
// The signs that stay live under the tips about the first purchases.
constexpr int kMillSlot = 0;
constexpr int kAcademySlot = 10;

// One state for the window's whole life. It outlasts a close, which is why open() resets fields
// one by one.
shell::ModuleState<MapState> g_map;

// A key of the window's table; a missing one is logged and reads as nil (0,
// (0, 0) or empty), so the window goes on with what it has.
StackValue cfg(const std::string& key) {
    const StackValue v = shell::configValue(kTable, key.c_str());
    if (v.isNil())
        ZLOGF(zest::kLogError,
              boost::format("configuration key [%1%.%2%] not found") % kTable % key);
    return v;
}
int cfgInt(const std::string& key) { return cfg(key).toInt(); }
zest::PointF cfgPoint(const std::string& key) { return shell::pointOf(cfg(key)); }
// Entry `index` (from 1) of a list of positions.
zest::PointF cfgPointAt(const std::string& key, int index) {
    return shell::pointOf(shell::field(cfg(key), index));
}

NodePtr node(const char* name) { return shell::createSceneNode(name); }
// A missing parent or child is passed over, so building a panel goes on when one of its nodes
// could not be made.
void add(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->addChild(child, false);
}
void place(const NodePtr& n, const zest::PointF& at) {
    if (n) n->setPosition(at.x, at.y);
}
void hide(const NodePtr& n) {
    if (n) n->setVisible(false);
}
// The handler is a plain function and does not learn which button was clicked. The shop signs
// share one handler that needs to know, so they set their own callback.
zest::Gui::ButtonPtr button(const char* name, void (*click)()) {
    zest::Gui::ButtonPtr b = shell::getButton(name);
    if (b) b->setClickCallback([click](zest::Gui::Button*) { click(); });
    return b;
}
// update() holds a button back simply by not stepping it.
void stepButton(const zest::Gui::ButtonPtr& b) {
    if (b) b->processInput();
}

bool tipsQuiet() {
    return !tips::hasPendingTip(level_windows::TipContextCityMap) &&
           !level_windows::isTipWindowOpen();
}
// The mentor speaks over the map alone: a tip due waits while a window
// stands over the map (the new people, the festival, a message, the view, a
// question) and while the count after a level runs, which may end in one.
bool mapOpenToTips() {
    return !shell::isCovered(kId) && !shell::isModalDialogOpen() && !g_map->postLevelTimer.running;
}
bool tipShowing(std::initializer_list<int> ids) {
    for (int id : ids)
        if (level_windows::isTipShowing(id)) return true;
    return false;
}

void createMapPanels(MapNodes& n) {
    n.view = node("a3_view_main");
    n.menu = node("a3_menu_main");
    n.viewButton = button("a3_view", onView);
    n.menuButton = button("a3_menu", onMenu);
    n.helpButton = button("a3_help", onHelp);
    add(n.view, n.viewButton);
    add(n.menu, n.menuButton);
    add(n.menu, n.helpButton);
}

void createGoldPanel(MapNodes& n) {
    n.gold.node = node("a3_gold_main");
    n.goldWarnMark = node("a3_gold_scroll_gold_warn");
    n.goldEmpty = node("empty");
    n.goldText = shell::getTextNode("nt_a3_gold_gold");
    n.goldWarnText = shell::getTextNode("nt_a3_gold_gold_warn");
    add(n.gold.node, n.goldWarnMark);
    add(n.gold.node, n.goldEmpty);
    add(n.gold.node, n.goldText);
    add(n.gold.node, n.goldWarnText);
    hide(n.goldWarnText);
    hide(n.goldWarnMark);
    hide(n.goldEmpty);
    n.gold.hidePos = cfgPoint("gold_hide_pos");
    n.gold.showPos = cfgPoint("gold_show_pos");
    // The panel starts at its hidden place, from where showPanels() slides it in.
    place(n.gold.node, n.gold.hidePos);
}

void createUpPanel(MapState& s) {
    MapNodes& n = s.nodes;
    n.up.node = node("a3_up_main");
    n.upVelmora = node("a3_up_velmora");
    n.upManIcon = node("a3_up_iconman");
    n.upProgress = shell::getImageNode("a3_up_progress2");
    // Reads the bar picture's rectangle into the state while it still has its full size. The
    // whole-number width beside it drops any fraction.
    n.upProgress->image().textureRect(s.progressX, s.progressY, s.progressWidth, s.progressHeight);
    s.progressWidthInt = static_cast<int>(s.progressWidth);
    for (NodePtr& c : n.upCastle) c = node("a3_up_castle");
    for (NodePtr& st : n.upStatus) st = node("empty");
    n.upMen = shell::getTextNode("nt_a3_up_man");

    // The class picks one entry from each of the three position lists, so that icon and number
    // make room for each other. A population of 1500 has class 2 and takes the second entry of
    // each.
    const int d = digitClass(city::cityEconomy().population);
    place(n.upVelmora, cfgPointAt("up_velmora_pos", d));
    place(n.upManIcon, cfgPointAt("up_manicon_pos", d));
    place(n.upMen, cfgPointAt("up_mannum_pos", d));
    place(n.upStatus[0], cfgPoint("up_status1_pos"));
    place(n.upStatus[1], cfgPoint("up_status2_pos"));
    place(n.upProgress, cfgPoint("up_progress_pos"));
    n.up.hidePos = cfgPoint("up_hide_pos");
    n.up.showPos = cfgPoint("up_show_pos");
    place(n.up.node, n.up.hidePos);

    add(n.up.node, n.upVelmora);
    add(n.up.node, n.upManIcon);
    add(n.up.node, n.upMen);
    add(n.up.node, n.upStatus[0]);
    add(n.up.node, n.upStatus[1]);
    add(n.up.node, n.upProgress);
    for (const NodePtr& c : n.upCastle) add(n.up.node, c);
    for (zest::TextNodePtr& t : n.castleNeedTexts)
        t = shell::getTextNode("nt_a3_covernode_up_castle_neednum");
    // Comes last, because it places the castle markers made above along the bar.
    placeProgressMarkers();
}

void createInfoPanel(MapState& s) {
    MapNodes& n = s.nodes;
    n.info = node("a3_info_main");
    s.playInactive = zest::readConfigColor(cfg("color_button_play_noactive"));
    s.playActive = zest::readConfigColor(cfg("color_button_play_active"));
    n.playButton = button("a3_play", onPlay);
    n.buildButton = button("a3_build", onBuild);
    if (n.playButton) {
        n.playButton->setCoverCallback([](zest::Gui::Element*) { onPlayCover(); });
        n.playButton->setUncoverCallback([](zest::Gui::Element*) { onPlayUncover(); });
    }
    if (n.buildButton) {
        n.buildButton->setCoverCallback([](zest::Gui::Element*) { onBuildCover(); });
        n.buildButton->setUncoverCallback([](zest::Gui::Element*) { onBuildUncover(); });
    }
    add(n.info, n.playButton);
    add(n.info, n.buildButton);

    for (int r = 0; r < kResourceCount; ++r) {
        const std::string res = kResourceNames[r];
        n.warnMarks[r] = node(("a3_resource_" + res + "_warn").c_str());
        n.plainTexts[r] = shell::getTextNode("nt_a3_info_" + res);
        n.warnTexts[r] = shell::getTextNode("nt_a3_info_" + res + "_warn");
        // The coloured rise and fall texts are made here without a parent; they are not part of
        // the panel yet.
        n.risePlus[r] = shell::getTextNode("nt_a3_info_ctext_" + res + "_plus");
        n.riseMinus[r] = shell::getTextNode("nt_a3_info_ctext_" + res + "_minus");
    }
    for (int r : {ResourceCulture, ResourceFood, ResourceDefence}) {
        add(n.info, n.warnMarks[r]);
        hide(n.warnMarks[r]);
    }
    n.riseMen = shell::getTextNode("nt_a3_info_ctext_man");
    // The star holders join the panel before the balance texts do, which keeps what is put in them
    // beneath the numbers.
    for (NodePtr& h : n.starHolders) {
        h = node("empty");
        add(n.info, h);
    }
    // The balances over the stars, plain or in warning form.
    for (int r = 0; r < kResourceCount; ++r) {
        add(n.info, n.plainTexts[r]);
        add(n.info, n.warnTexts[r]);
    }

    // Pictures and slots are made but not attached here. Picture names count levels from 1, so r =
    // 0 and i = 0 give "a3_res_food_stars_1".
    for (int i = 0; i < kStarLevels; ++i) {
        for (int r = 0; r < kResourceCount; ++r) {
            n.stars[r][i] = shell::createSceneNode(
                (boost::format("a3_res_%1%_stars_%2%") % kResourceNames[r] % (i + 1)).str());
            n.starSlots[r][i] = node("empty");
        }
    }

    for (int r = 0; r < kResourceCount; ++r) {
        const std::string res = kResourceNames[r];
        // For each resource the slot hangs under the info panel and carries the holder and both
        // anchors, so moving the slot moves all three together.
        n.riseAnchors[r] = shell::createSceneNode("a3_info_ctext_" + res + "_add");
        n.fallAnchors[r] = shell::createSceneNode("a3_info_ctext_" + res + "_dec");
        n.anchorHolders[r] = node("empty");
        n.anchorSlots[r] = node("empty");
        add(n.info, n.anchorSlots[r]);
        add(n.anchorSlots[r], n.anchorHolders[r]);
        add(n.anchorSlots[r], n.riseAnchors[r]);
        add(n.anchorSlots[r], n.fallAnchors[r]);
    }
}

void createShopPanel(MapNodes& n) {
    n.shop.node = node("a3_shop_main");
    n.shopCloud2 = node("a3_shop_cloud2");
    n.shopCloud3 = node("a3_shop_cloud3");
    n.shop.hidePos = cfgPoint("shop_hide_pos");
    n.shop.showPos = cfgPoint("shop_show_pos");
    place(n.shop.node, n.shop.hidePos);
    n.backButton = button("a3_back", onBack);
    add(n.shop.node, n.backButton);
    add(n.shop.node, n.shopCloud2);
    add(n.shop.node, n.shopCloud3);
}

void createShopSlots(MapState& s) {
    const StackValue common = shell::configTable("m_common");
    for (int id = 0; id < kShopSlots; ++id) {
        ShopSlot& slot = s.shopSlots[id];
        // A blank slot drops the pieces of the last opening and sets shown and affordable to
        // false, until refreshShop() fills them in later in open().
        slot = ShopSlot();
        slot.id = id;
        slot.name = city::buildingNameFromIndex(id);
        // The sign's place is read from "m_common" under the building's name. It is only stored
        // here; the holder is not moved yet.
        const zest::PointF sign =
            shell::pointOf(shell::field(shell::field(common, slot.name.c_str()), "empty_sign_pos"));
        slot.signX = sign.x;
        slot.signY = sign.y;
        // Of the sign's pieces only the holder is put in the tree here. The button, looks and
        // texts are kept beside it, since what the holder shows depends on whether the building is
        // affordable.
        slot.holder = node("empty");
        add(s.nodes.buy, slot.holder);
        slot.button = shell::getButton("a3_buy_buy");
        if (slot.button) slot.button->setClickCallback([](zest::Gui::Button* b) { onShopSlot(b); });
        slot.nameText = shell::getTextNode("nt_a3_shop_but_name");
        slot.nameText->setText(shopSlotLabel(id));
        slot.yesLook = node("a3_shop_but_yes_main");
        slot.noLook = node("a3_shop_but_no_main");
        slot.priceText = shell::getTextNode("nt_a3_shop_but_gold");
        const city::BuildingSlot& b = city::buildingSlot(id);
        // A mix without an icon of its own gives null, and the slot's icon then stays empty.
        if (const char* icon = shopIconName(b.resFood, b.resDefence, b.resJoy))
            slot.icon = node(icon);
    }
}

// The post-level step: the festival when the castle can grow, else the new
// town status when the people have reached it below the top status (each
// then holds the level's messages back), else the messages. The city's own
// count decides, not the one the up panel shows: a click that cuts the wait
// short leaves that one halfway up.
void endPostLevel(MapState& s) {
    const city::CityEconomy& e = city::cityEconomy();
    // The castle is asked first. When a new status has been reached as well, the festival opens
    // now and the status follows through releaseHeldLevelMessages().
    if (e.castleState == city::CastleUpgradable) {
        A38_FESTIVAL::open();
        refreshPlayButton();
        s.levelMessagesPending = true;
    } else if (nextStatusReached(e.population)) {
        A45_NEW_STATUS::open();
        s.levelMessagesPending = true;
    } else {
        postLevelMessages();
    }
}

// The end of a purchase's wait: the map panels come back and the info panel
// plays the rises; without a rise the city answers at once.
void endBuildTimer(MapState& s) {
    // The mode is set before the two calls below, since both act on the current panel set.
    s.panelMode = PanelMode::Map;
    refreshButtonLights();
    showPanels();
    const city::CityEconomy& e = city::cityEconomy();
    // The shown balances still hold the values from before the purchase, so comparing them with
    // the economy tells what rose. Shown {2, 3, 1} against {4, 3, 1} gives case 5, food alone, and
    // the keys ending in "_5" are read.
    const int c = riseCase(s.shownBalances, {e.foodBalance, e.defenceBalance, e.cultureBalance});
    if (c == 0) {
        city::M_MAP::enableInput();
        refreshPlayButton();
        return;
    }
    const StackValue delays = cfg((boost::format("info_ctext_build_add_time_%1%") % c).str());
    int d[5];
    for (int i = 0; i < 5; ++i) d[i] = shell::field(delays, i + 1).toInt();
    setInfoTextTiming(d[0], d[1], d[2], d[3], d[4]);
    // With a rise, the city's input and the play button wait for this timer; update() restores
    // both when it ends or the player cuts it short.
    s.buildInputTimer.start(
        cfgInt((boost::format("info_ctext_build_add_input_time_%1%") % c).str()));
}

// The hit area of the panels of the current panel mode.
const char* panelsArea(const MapState& s) {
    return s.panelMode == PanelMode::Map ? "all_interface_info" : "all_interface_shop";
}

bool mouseOverPanels(const MapState& s) {
    return shell::isMouseInArea(kAreas, panelsArea(s), shell::kNoAreaPosition,
                                shell::kNoAreaPosition);
}

// The city does not react to the mouse under the panels.
void holdCityInputUnderPanels(MapState& s) {
    const bool inside = mouseOverPanels(s);
    // The flag makes this act only when the mouse crosses the panels' edge: one disable on entry,
    // one enable on leaving. Without it the city's input would be switched again on every step.
    if (inside && !s.mapInputHeld) {
        city::M_MAP::disableInput();
        s.mapInputHeld = true;
    } else if (!inside && s.mapInputHeld) {
        city::M_MAP::enableInput();
        s.mapInputHeld = false;
    }
}

void updateShopButtons(MapState& s, bool quiet) {
    const bool signTip = tipShowing({kTipBuildMill, kTipBuildAcademy});
    for (int id = 0; id < kShopSlots; ++id) {
        const ShopSlot& slot = s.shopSlots[id];
        // A sign that is off sale or too dear is not stepped, so its button does not answer.
        if (!slot.shown || !slot.affordable) continue;
        const bool firstSigns = id == kMillSlot || id == kAcademySlot;
        // While one of the two sign tips shows, just the signs of slots 0 and 10 stay live, and
        // the rest wait until the tips are quiet.
        if (quiet || (firstSigns && signTip)) stepButton(slot.button);
    }
}

}  // namespace

MapState& state() { return *g_map; }

std::string shopSlotLabel(int id) {
    // Odd ids up to 23 are upgrades: 1 and 23 read as an upgrade, while 10 (even) and 25 (past the
    // limit) show their own short name.
    const bool upgrade = id % 2 == 1 && id <= kLastUpgradeSlot;
    return upgrade ? shell::displayText("a3_map", "a3_shop_upgrade_name")
                   : shell::displayText("builds_b", city::buildingNameFromIndex(id));
}

const char* shopIconName(int food, int defence, int culture) {
    // Only the sign of each yield counts, not its size: (2, 0, 0) gives the food icon, (2, 1, 5)
    // the multi icon and (2, 1, 0) none.
    const bool f = food > 0, d = defence > 0, c = culture > 0;
    if (f && d && c) return "a3_shop_but_icon_multi";
    if (f && !d && !c) return "a3_shop_but_icon_food";
    if (d && !f && !c) return "a3_shop_but_icon_defence";
    if (c && !f && !d) return "a3_shop_but_icon_culture";
    return nullptr;
}

int digitClass(int people) {
    // Limits belong to the lower class: 999 gives 1 and 1000 gives 2. Zero shares class 1, and
    // everything from 100000 up shares class 4.
    if (people <= 999) return 1;
    if (people <= 9999) return 2;
    if (people <= 99999) return 3;
    return 4;
}

int riseCase(const std::array<int, kResourceCount>& shown,
             const std::array<int, kResourceCount>& now) {
    const bool food = now[ResourceFood] > shown[ResourceFood];
    const bool defence = now[ResourceDefence] > shown[ResourceDefence];
    const bool culture = now[ResourceCulture] > shown[ResourceCulture];
    // The wider cases are tested first, or a single-resource test would swallow them. Shown {1, 1,
    // 1} against {2, 0, 3} gives 3, food and culture; an equal or lower balance counts as no rise.
    if (food && defence && culture) return 1;
    if (food && defence) return 2;
    if (food && culture) return 3;
    if (defence && culture) return 4;
    if (food) return 5;
    if (defence) return 6;
    if (culture) return 7;
    return 0;
}

bool open() {
    MapState& s = *g_map;
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    zest::setCursor("cursor_menu");
    shell::playerProfile().is_play = true;
    shell::setCovered(kId, false);
    s.panelMode = PanelMode::Map;
    s.panelSwitchPending = false;
    s.buildTimer.clear();
    // Only the length is set here; the wait does not start with the window.
    s.buildTimer.setDuration(cfgInt("add_build_time"));
    s.buildInputTimer.clear();
    s.playBlocked = false;
    s.levelMessagesPending = false;
    s.castleMarkerCount = 0;
    s.infoTextStep = cfgInt("info_ctext_dtime");
    s.infoTextTotal = cfgInt("info_ctext_total_time");
    s.effects.reset(shell::LayerMapEffects);
    // Everything below works on the nodes, so a failure stops here, before any panel is filled or
    // shown.
    if (!createNodes()) return false;
    refreshShop();
    refreshUpPanel();
    showPanels();
    city::M_MAP::enableInput();
    A3_BBWIN::create();
    refreshPlayButton();
    refreshCoverTexts();
    // Matches the enableInput() above. If the mouse already rests on a panel, the next quiet step
    // of update() sees a fresh entry and takes the input away again.
    s.mapInputHeld = false;
    // The music is left as it is while the level's result window is still open.
    if (!shell::isWindowOpen(shell::WindowId::A33_MAP_RESULT))
        zest::switchMusic("music_map", zest::kDefaultFade, zest::kDefaultFade);
    return true;
}

bool createNodes() {
    MapState& s = *g_map;
    // Replacing the whole set lets go of the nodes held since the last opening.
    s.nodes = MapNodes();
    MapNodes& n = s.nodes;
    createMapPanels(n);
    createGoldPanel(n);
    createUpPanel(s);
    createInfoPanel(s);
    createShopPanel(n);
    // Must exist before createShopSlots(), which hangs the sign holders under it; add() would
    // silently leave them out without a parent.
    n.buy = node("a3_buy_main");
    createShopSlots(s);
    n.buildLight = node("a3_build_button_cover_light");
    n.buildLight2 = node("a3_build_button_cover_light2");
    n.playLight = node("a3_play_button_cover_light");
    n.playLight2 = node("a3_play_button_cover_light2");
    for (const NodePtr& light : {n.buildLight, n.buildLight2, n.playLight, n.playLight2}) {
        add(n.info, light);
        hide(light);
    }
    s.shopHovers.load("a3_map_shop");
    s.upHovers.load("a3_map_up");
    s.infoHovers.load("a3_map_info");
    // The first fill writes to the texts, marks and stars, so it waits until they have all been
    // made.
    initInfoPanel();
    return true;
}

void closeNow() {
    // Effects go before the textures and the scene. The cursor is set again after clearCursors(),
    // and the nodes in the state stay held until the next opening.
    g_map->effects.clear();
    zest::freeTextureGroup(kGroup);
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
    shell::closeWindow(kId);
}

bool update() {
    MapState& s = *g_map;
    if (shell::isCovered(kId)) return true;
    // The counts after a level and after a purchase hold the panels' input
    // while the panels stand in view: a click or Escape ends the wait at once
    // and is then answered as usual.
    const bool hurried = shell::playerHurries();
    if (s.postLevelTimer.running) {
        // finish() comes before endPostLevel(), so the count no longer runs when that step opens a
        // window or posts messages.
        if (s.postLevelTimer.update() || hurried) {
            s.postLevelTimer.finish();
            endPostLevel(s);
        }
        // Without a click the step ends here, even when the count has just run out. With one it
        // goes on to the buttons, unless endPostLevel() opened a window over the map.
        if (!hurried || shell::isCovered(kId)) return true;
    }
    const bool quiet = tipsQuiet();
    // This wait advances only while the tips are quiet, so a tip that is due or open stops the
    // count instead of letting it run out underneath.
    if (quiet && s.buildInputTimer.running) {
        if (s.buildInputTimer.update() || hurried) {
            s.buildInputTimer.finish();
            city::M_MAP::enableInput();
            refreshPlayButton();
        }
        if (!hurried) return true;
    }
    // The build wait cannot be cut short: the click is not looked at here, and the step ends even
    // when the timer does.
    if (s.buildTimer.running) {
        if (s.buildTimer.update()) endBuildTimer(s);
        return true;
    }
    if (hasQueuedTrophyFor(shell::TrophyContext::CityMap)) {
        // The award of a trophy waits its delay with the panels in view: a
        // click brings it on at once instead of being lost.
        if (hurried) hurryTrophy(shell::TrophyContext::CityMap);
        return true;
    }
    for (shell::TrophyId id :
         {shell::TrophyId::People1, shell::TrophyId::People2, shell::TrophyId::People3,
          shell::TrophyId::EveryBuilding, shell::TrophyId::Gold})
        checkTrophy(id, shell::TrophyContext::CityMap);

    // A tip due holds the panels while they stand in view: a click brings it
    // on at once instead of being lost.
    if (!quiet && hurried) tips::hurry(level_windows::TipContextCityMap);
    // The reminder is offered when the play button is blocked and the mouse is over the reminder
    // area.
    if (quiet && s.panelMode == PanelMode::Map && s.playBlocked &&
        shell::isMouseInArea(kAreas, "build_reminder_area", shell::kNoAreaPosition,
                             shell::kNoAreaPosition))
        tips::offerTip(kTipBuildReminder, level_windows::TipContextCityMap);
    if (quiet) holdCityInputUnderPanels(s);

    MapNodes& n = s.nodes;
    if (quiet) {
        // Escape leaves for the main menu here, while in the shop it goes back to the map panels.
        // Either way the step ends at once, so no button is stepped after it.
        if (s.panelMode == PanelMode::Map && shell::keyEscape.isReleased()) {
            shell::requestTransition(shell::TransitionKind::MapToMainMenu);
            return true;
        }
        stepButton(n.viewButton);
        stepButton(n.menuButton);
        stepButton(n.helpButton);
    }
    if (s.panelMode == PanelMode::Map) {
        if (quiet && !s.playBlocked) stepButton(n.playButton);
        // The build button stays live under the tips that point at it, so the player can do what
        // the tip asks while the other buttons rest.
        if (quiet || tipShowing({kTipGoBuild1, kTipGoBuild2, kTipBuildReminder}))
            stepButton(n.buildButton);
        if (quiet) s.infoHovers.update();
    } else {
        const bool signTip = tipShowing({kTipBuildMill, kTipBuildAcademy});
        // The buy popup follows the same exception as the signs, since hovering a sign is part of
        // following the tip.
        if (quiet || signTip) A3_BBWIN::update();
        if (quiet) {
            if (shell::keyEscape.isReleased()) {
                onBack();
                return true;
            }
            stepButton(n.backButton);
        }
        updateShopButtons(s, quiet);
        if (quiet) s.shopHovers.update();
    }
    if (quiet) s.upHovers.update();
    return true;
}

bool frame() {
    // Only the tips' clock waits for an open map. The offers below are made on every frame,
    // covered or not.
    if (mapOpenToTips()) tips::tick(level_windows::TipContextCityMap);
    stepPanelSwitch();
    stepInfoTexts();
    updateTrophies(shell::TrophyContext::CityMap);
    // Runs from 65 to 89 and leaves out 83, which comes with a build message.
    for (int id = kFirstOfferedTip; id <= kLastOfferedTip; ++id)
        if (id != kTipMedComplete)
            tips::offerTip(id, level_windows::TipContextCityMap, level_windows::kNoTipPosition,
                           level_windows::kNoTipPosition);
    return true;
}

bool render() {
    MapState& s = *g_map;
    const MapNodes& n = s.nodes;
    auto draw = [](const NodePtr& p) {
        if (p) zest::drawNode(p);
    };
    if (s.panelMode == PanelMode::Map) {
        draw(n.up.node);
        draw(n.menu);
        draw(n.view);
        draw(n.info);
        // Effects are drawn after the panels and hover popups after the effects, so each lies over
        // the one before.
        s.effects.render();
        s.infoHovers.render();
        s.upHovers.render();
    } else {
        draw(n.buy);
        draw(n.gold.node);
        draw(n.shop.node);
        s.effects.render();
        s.shopHovers.render();
    }
    // Drawn in either mode, so the popup can play its effect to the end after the shop has been
    // left.
    if (n.buildingPopup && !shell::isNodeFxFinished(n.buildingPopup)) draw(n.buildingPopup);
    return true;
}

void onView() { A31_VIEW::open(ViewEntrance::CityMap); }
void onMenu() { shell::requestTransition(shell::TransitionKind::MapToMainMenu); }
void onHelp() { A43_MAP_HELP::open(); }

void onPlay() {
    // True means that a waiting message was opened; the map then asks for no transition and the
    // festival goes on.
    if (!city::M_MSG::openOldestBeforePlay()) {
        city::M_MAP::stopFestival();
        shell::requestTransition(shell::TransitionKind::MapToLevel);
    }
    // Reached on both ways, whether a message opened or the level was asked for.
    shell::playerProfile().stat_build_contract = 0;
}

void setInfoTextTiming(int start, int people, int food, int defence, int culture) {
    InfoTextTiming& t = g_map->infoTextTiming;
    t.running = true;
    t.phase = 0;
    t.elapsed = 0;
    t.start = start;
    t.people = people;
    t.food = food;
    t.defence = defence;
    t.culture = culture;
}

bool nextStatusReached(int people) {
    const int status = shell::playerProfile().town_status;
    // The status is an index into the chapters, so a negative or top value is turned away before
    // the lookup below. A count equal to the threshold is enough: with 500 needed, 499 fails and
    // 500 passes.
    if (status < 0 || status >= A45_NEW_STATUS::kTopStatus) return false;
    return people >= shell::gameConfig().chapters[status].townStatusMen2;
}

void releaseHeldLevelMessages() {
    MapState& s = *g_map;
    if (!s.levelMessagesPending || shell::isWindowOpen(shell::WindowId::A45_NEW_STATUS)) return;
    // The status window goes first, and the flag stays set on this way out, so the messages are
    // still held for a later call.
    if (nextStatusReached(city::cityEconomy().population)) {
        A45_NEW_STATUS::open();
        return;
    }
    postLevelMessages();
    s.levelMessagesPending = false;
}

zest::Gui::ButtonPtr buildButton() { return g_map->nodes.buildButton; }
bool& levelMessagesPending() { return g_map->levelMessagesPending; }
PanelMode panelMode() { return g_map->panelMode; }

bool holdsPointer() {
    // The area is tested last, once the map is known to be open and uncovered.
    return shell::isWindowOpen(kId) && !shell::isCovered(kId) && mouseOverPanels(*g_map);
}

bool openToTips() { return shell::isWindowOpen(kId) && mapOpenToTips(); }

bool townsmanInView() {
    const char* panels = panelsArea(*g_map);
    const float w = static_cast<float>(zest::engineConfig().screenWidth);
    const float h = static_cast<float>(zest::engineConfig().screenHeight);
    for (int i = 0; i < city::M_MAP::peopleCount(); ++i) {
        zest::PointF at;
        // Fills in the townsman's place on the screen; one who cannot be clicked is passed over
        // before that place is used.
        if (!city::M_MAN::standsForAClick(i, at)) continue;
        // The right and bottom edges are outside: on a screen 1024 wide, x = 1023 counts and x =
        // 1024 does not.
        if (at.x < 0 || at.y < 0 || at.x >= w || at.y >= h) continue;
        // The area test works on whole pixels, so fractions are dropped. The area follows the
        // panel mode, which means the same townsman may count in one mode and not in the other.
        if (shell::pointInArea(kAreas, panels, static_cast<int>(at.x), static_cast<int>(at.y),
                               shell::kNoAreaPosition, shell::kNoAreaPosition))
            continue;
        return true;
    }
    return false;
}

}  // namespace A3_MAP
}  // namespace city_windows
