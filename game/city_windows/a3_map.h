// Window 3, the city map: the panels and buttons over the city scene (window
// 29) between levels. From it the player looks at the city, opens the shop,
// reads the people, status and resources, opens the map help, goes back to
// the main menu and starts the next level. A full-screen window: no window
// node, shadow, open or close effect of its own; it never closes itself,
// the scene changes open and close it (some of them asked for by its own
// buttons).
//
// Two panel sets take turns: the map panels (view, menu, up, info) and the
// shop panels (shop, gold, buy popup); only the current set is drawn and
// answers, and a switch slides the old set out before the new one comes in
// (a3_map_panels.cpp). A window opened over the map covers it
// (`shell::isCovered`) and hides the current set; the map rests meanwhile.
#pragma once

#include <array>
#include <string>

#include "shell/effect_pool.h"
#include "shell/hover_popups.h"
#include "shell/timers.h"
#include "z_gui_button.h"
#include "z_image_node.h"
#include "z_node.h"
#include "z_text_node.h"
#include "z_types.h"

namespace city_windows {

// The three resources, in the order the info panel lists them.
enum Resource : int { ResourceFood = 0, ResourceDefence = 1, ResourceCulture = 2 };
constexpr int kResourceCount = 3;
constexpr int kShopSlots = 28;  // one per building
constexpr int kStarLevels = 5;
constexpr int kCastleMarkers = 3;
// The cases of a purchase's balance rise: 1 all three rose ... 7 only
// culture; 0 none rose.
constexpr int kRiseCases = 7;

namespace A3_MAP {

// The tips that point at the signs of the first purchases.
constexpr int kTipBuildMill = 72;
constexpr int kTipBuildAcademy = 80;

enum class PanelMode : int { Map = 0, Shop = 1 };

// The coloured texts the info panel plays after a purchase or a level: five
// delays, run by the info panel.
struct InfoTextTiming {
    bool running = false;
    int phase = 0;  // 0 waiting
    int elapsed = 0;
    int start = 0, people = 0, food = 0, defence = 0, culture = 0;
};

// One item of the coloured-text sequence: the people or a resource, each on
// its own clock from the start of the sequence's second phase.
enum class InfoTextState : int { Waiting = 0, Counting = 1, Done = 2 };
struct InfoTextItem {
    InfoTextState state = InfoTextState::Waiting;
    int accumulated = 0;  // ms
    int step = 1;
    bool falling = false;  // resources only: the balance counts down
};
// The items in the order people, food, defence, culture.
constexpr int kInfoTextItems = 4;

// One sign of the shop: a building on offer, on its own site of the map.
struct ShopSlot {
    bool shown = false;  // on sale (`isOnSale`)
    int id = 0;          // its building, also its index
    std::string name;
    float signX = 0, signY = 0;
    zest::NodePtr holder;  // under the buy popup; holds the sign's pieces
    zest::NodePtr yesLook, noLook;
    zest::Gui::ButtonPtr button;  // in the holder only while affordable
    bool affordable = false;
    zest::NodePtr icon;  // may be empty
    zest::TextNodePtr nameText, priceText;
};

// One part of a price in the buy popup: the number and its two marks,
// which warn when the player holds less.
struct PriceNeed {
    zest::TextNodePtr text;
    std::array<zest::NodePtr, 2> marks;
};
enum PricePart : int { PriceGold = 0, PricePhoenix = 1 };

// The buy-building popup beside a hovered sign: its nodes are made afresh
// by every show.
struct BuyPopup {
    bool visible = false;
    int current = 0;  // the building shown
    zest::NodePtr goldFrame, phoenixFrame;
    zest::NodePtr picture;
    zest::TextNodePtr title, description;
    std::array<zest::NodePtr, kResourceCount> resources;
    // By PricePart; a building that costs no phoenix has no phoenix part.
    std::array<PriceNeed, 2> needs;
};

// A panel and where it slides from and to.
struct SlidingPanel {
    zest::NodePtr node;
    zest::PointF hidePos, showPos;
};

// The nodes the window makes at every open; held until the next open.
struct MapNodes {
    zest::NodePtr view, menu;  // view and menu panels
    zest::Gui::ButtonPtr viewButton, menuButton, helpButton;

    SlidingPanel gold;
    zest::NodePtr goldWarnMark, goldEmpty;
    zest::TextNodePtr goldText, goldWarnText;

    SlidingPanel up;
    zest::NodePtr upVelmora, upManIcon;
    std::shared_ptr<zest::ImageNode> upProgress;
    std::array<zest::NodePtr, kCastleMarkers> upCastle;
    std::array<zest::NodePtr, 2> upStatus;
    zest::TextNodePtr upMen;
    std::array<zest::TextNodePtr, kCastleMarkers> castleNeedTexts;

    zest::NodePtr info;
    zest::Gui::ButtonPtr playButton, buildButton;
    std::array<zest::NodePtr, kResourceCount> warnMarks;
    std::array<zest::TextNodePtr, kResourceCount> plainTexts, warnTexts;
    zest::TextNodePtr riseMen;
    std::array<zest::TextNodePtr, kResourceCount> risePlus, riseMinus;
    std::array<zest::NodePtr, kResourceCount> starHolders;
    // [resource][level]: the pictures "a3_res_<resource>_stars_<1..5>" and
    // their five slots.
    std::array<std::array<zest::NodePtr, kStarLevels>, kResourceCount> stars, starSlots;
    // Per resource: the rise and fall anchors and two holders, the second
    // under the info panel.
    std::array<zest::NodePtr, kResourceCount> riseAnchors, fallAnchors, anchorHolders, anchorSlots;

    SlidingPanel shop;
    zest::NodePtr shopCloud2, shopCloud3;
    zest::Gui::ButtonPtr backButton;

    zest::NodePtr buy;  // the buy popup, holding the slot holders

    // The build button's lights and the play button's.
    zest::NodePtr buildLight, buildLight2, playLight, playLight2;

    // The buy-building popup beside a hovered sign; drawn last while its
    // effect runs.
    zest::NodePtr buildingPopup;
};

struct MapState {
    MapNodes nodes;
    PanelMode panelMode = PanelMode::Map;
    bool panelSwitchPending = false;
    bool playBlocked = false;
    // The last level's messages wait for whoever closes the window that
    // opened first (the festival or the new town status).
    bool levelMessagesPending = false;
    // The map holds the city's input while the mouse is over a panel.
    bool mapInputHeld = false;
    shell::CountdownTimer postLevelTimer;
    shell::CountdownTimer buildTimer;
    shell::CountdownTimer buildInputTimer;
    InfoTextTiming infoTextTiming;
    int infoTextStep = 0, infoTextTotal = 0;
    // What the info panel shows now, per resource.
    std::array<int, kResourceCount> shownLevels{};
    std::array<int, kResourceCount> shownBalances{};
    // The people count the up panel shows and its castle markers.
    int shownPeople = 0;
    int castleMarkerCount = 0;
    // Where each marker's hover popup stands once the up panel is in.
    std::array<zest::PointF, kCastleMarkers> markerHoverPos{};
    std::array<InfoTextItem, kInfoTextItems> infoTextSequence{};
    zest::Color playActive, playInactive;
    // The progress bar's texture rectangle, taken as it was made.
    float progressX = 0, progressY = 0, progressWidth = 0, progressHeight = 0;
    int progressWidthInt = 0;
    shell::EffectPool effects;
    shell::CoverNodeManager shopHovers, upHovers, infoHovers;
    std::array<ShopSlot, kShopSlots> shopSlots;
    BuyPopup buyPopup;
};

// The window's state, for its panels, the windows over it and tests.
MapState& state();

// Opens window 3 over the city scene; false only when its nodes could not be
// made.
bool open();
bool createNodes();
// Leaves the scene at once (the ways into a level and to the main menu).
void closeNow();
// The panels' input. It rests while a window covers the map and while a
// purchase keeps the panels away; the counts after a level and after a
// purchase hold it too, until they end or a click or Escape ends them at
// once and is then answered. A tip due holds it as well, and a click then
// brings the tip on at once.
bool update();
bool frame();
bool render();

void onView();
void onMenu();
void onHelp();
// Opens the oldest waiting map message (which starts the level when it
// closes), or leaves for the next level; the purchases counted since the
// last level start again.
void onPlay();

// Arms the info panel's coloured texts with their five delays. A sequence
// already running starts again from its first phase with the values shown.
void setInfoTextTiming(int start, int people, int food, int defence, int culture);

// The up and info panels (a3_map_info.cpp).
// The people count, the two status emblems and the bar from the current
// status's people to the next one's.
void refreshUpPanel();
// The bar's width in pixels for `people` between the thresholds lo and hi of
// a bar `barWidth` wide: never below 2 nor above the bar; full when hi is not
// above lo.
float progressBarWidth(int people, int lo, int hi, int barWidth);
// Where on the bar (pixels from its left end) a castle upgrade needing
// `need` people stands; the same limits as the bar.
int progressMarkerOffset(int need, int lo, int hi, int barWidth);
// Up to three markers on the bar for the next castle upgrades whose people
// lie below the next status.
void placeProgressMarkers();
// A resource's balance text and stars from the shown balance; the shown
// levels of all three from the economy. The caller applies the warning.
void refreshInfoResource(Resource r);
// The first fill: the shown balances from the economy, then each resource
// with its warning.
void initInfoPanel();
// One frame of the coloured-text sequence.
void stepInfoTexts();
// The hover popups' contents: the resources' states, the people and status,
// and the markers' people.
void refreshCoverTexts();

// Which purchase case a balance rise gives: new against shown, per resource.
int riseCase(const std::array<int, kResourceCount>& shown,
             const std::array<int, kResourceCount>& now);

// The digit class 1..4 of a people count: where the up panel's icons stand.
int digitClass(int people);

// A sign's label: the second levels of the two-level kinds (the odd numbers
// up to kLastUpgradeSlot) all read as an upgrade, the others by their short
// name.
constexpr int kLastUpgradeSlot = 23;
std::string shopSlotLabel(int id);
// A sign's resource icon by the building's own yields: one resource alone or
// all three; any other mix has none (null).
const char* shopIconName(int food, int defence, int culture);

// The shop and the purchase (a3_map_shop.cpp).
// The shop shows the building's sign: it is offered, and an upgrade's first
// level stands. What the player is told can be built is what this allows.
bool isOnSale(int id);
// Every sign from the profile: on sale or not, affordable or not. In
// chapter 0 after the first level the first building is always affordable.
void refreshShop();
// A building's price: the profile's own when set, else its configured one;
// and its phoenix cost.
int buildingPrice(int id);
int buildingPhoenixCost(int id);
// The player's gold and phoenixes cover the building.
bool canAfford(int id);
// The purse shows the profile's gold.
void refreshGoldText();
// The purse flashes its warning (on) or shows its plain gold (off).
void setGoldWarning(bool on);
// A sign's click: an affordable building is bought through the
// confirmation's immediate form.
void onShopSlot(zest::Gui::Button* button);
// The purchase: the building rises in the city and leaves the shop, the
// panels stay away for the build time, the purchase is counted.
void buyBuilding(int buildingId);

// The panels (a3_map_panels.cpp).
// The current set slides in (show) or out (hide), with the menu sound; the
// mode stays.
void showPanels();
void hidePanels();
// Starts the switch to the shop (build) or back to the map panels (back);
// the new set slides in once the old one's hide effect has ended.
void onBuild();
void onBack();
// The end of a switch, once per frame.
void stepPanelSwitch();
// In the map panels: the build button's lights when a building is on offer
// and affordable, else the play button's.
void refreshButtonLights();
void onPlayCover();
void onPlayUncover();
void onBuildCover();
void onBuildUncover();
// The play button's colour and whether it answers: an extra level waits
// until something affordable is bought, unless a medallion level waits.
void refreshPlayButton();
// A resource at level 0 or 1 shows its warning form.
void refreshFoodWarning();
void refreshDefenceWarning();
void refreshCultureWarning();
// Some sign of the shop is on offer and affordable.
bool anyAffordableSlot();

// The map's build button, whose input runs under the dialog over it.
zest::Gui::ButtonPtr buildButton();
// Read by the scene changes that come back to the map.
bool& levelMessagesPending();
// The people count reaches the next town status, below the top one.
bool nextStatusReached(int people);
// The level's messages held back for the festival go on once the map is
// shown again: the new town status the level reached, whose close posts
// them, else posted now. Nothing when none are held or the new status
// already stands.
void releaseHeldLevelMessages();

// After a level (a3_map_messages.cpp): the own message of the level the
// profile names as due (not after an extra level), which is then no longer
// due and is kept as the level posted last, then a build message.
void postLevelMessages();
PanelMode panelMode();

// The map stands uncovered with the mouse on its panels (the hit area of its
// panel mode): the city does not answer the mouse there, even when a window
// that stood over the map gave the city its input back.
bool holdsPointer();

// The map is open and would show a tip of its own now: nothing stands over
// it and no count after a level runs. The city under it waits for such a
// tip; under anything else it answers meanwhile.
bool openToTips();

// Some townsman stands where the player can click him: on the screen and
// off the map's panels.
bool townsmanInView();

}  // namespace A3_MAP

// A build message of the current chapter (a3_map_messages.cpp): at most one,
// onto an empty board, for the first built building of the chapter's list
// without its message, once the campaign has reached the level set for it
// and no medallion level of the chapter waits; it hands out the chapter's
// next medallion level. With pause its bubble comes after the board's pause.
void postChapterBuildMessage(bool withPause);

// The buy-building popup beside a hovered sign (a3_map_shop.cpp).
namespace A3_BBWIN {
// Its nodes, once per opening of the map.
void create();
// The hover step over the shown signs.
void update();
// Opens the popup for a building; a popup open for another one closes, and
// the new one opens on the next hover step.
void show(int buildingId);
void hide();
}  // namespace A3_BBWIN

}  // namespace city_windows
