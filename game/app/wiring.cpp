/*
 * Joins the game's folders at run time by filling tables of functions through which the level,
 * city and wall code reach the windows, trophies and tips. Each wiring function builds its table
 * on the stack (the city's builds two), fills it and passes it to the matching setter. The entries
 * are functions, not values, so an answer reflects the state at the moment of the call.
 * wireSubsystems() runs them in a fixed order, after the transition table and the error routing
 * are installed. The helpers at the top give answers that need more than one call.
 */
#include "app/wiring.h"

#include <string>
#include <vector>

#include "app/content_errors.h"
#include "app/entry.h"
#include "app/transition_table.h"
#include "city/building_slots.h"
#include "city/city_economy.h"
#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "city/map_messages.h"
#include "city_windows/a31_view.h"
#include "city_windows/a32_build_info.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "city_windows/city_window_hooks.h"
#include "frontend/a11_confirm.h"
#include "frontend/a13_loading.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a41_map_dialog.h"
#include "frontend/a47_final.h"
#include "frontend/a5_options.h"
#include "frontend/trophy_book.h"
#include "level/field_connection.h"
#include "level/level_hooks.h"
#include "level_windows/a35_level_start.h"
#include "level_windows/a36_level_failed.h"
#include "level_windows/a44_game_help.h"
#include "level_windows/a4_ingame.h"
#include "level_windows/a7_level_summary.h"
#include "level_windows/a8_tips.h"
#include "level_windows/level_window_hooks.h"
#include "level_windows/tip_manager.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "wall/wall_hooks.h"
#include "z_draw_bounds.h"

namespace app {

namespace {

// The city map window is open with its shop.
bool mapShopShown() {
    // The open check comes first, so the panel mode of a closed map is not even asked. The level
    // windows and the city both get this function and so agree on the answer.
    return shell::isWindowOpen(shell::WindowId::A3_MAP) &&
           city_windows::A3_MAP::panelMode() == city_windows::A3_MAP::PanelMode::Shop;
}

// The panels standing over the city now, each as its whole tree draws it
// (its plate with the clouds, buttons and words on it): the main menu's, the
// map's in either of its sets, the view's. A panel slid away lies off the
// screen, where no caption goes anyway.
std::vector<zest::DrawnBounds> screenPanelsOverTheCity() {
    using shell::WindowId;
    std::vector<zest::DrawnBounds> boxes;
    const auto add = [&boxes](const zest::NodePtr& panel) {
        // A null panel adds nothing, and a tree that measures without any bounds is left out too,
        // so the list holds only real boxes and may be empty.
        if (!panel) return;
        const zest::DrawnBounds box = zest::measureTree(panel);
        if (box.any) boxes.push_back(box);
    };
    if (shell::isWindowOpen(WindowId::A2_MAIN_MENU))
        for (int i = 0; i < frontend::A2_MAIN_MENU::kPanelCount; ++i)
            add(frontend::A2_MAIN_MENU::panel(i));
    if (shell::isWindowOpen(WindowId::A3_MAP)) {
        // The nodes are taken from the map's state on each call, so the boxes follow the panels as
        // they move.
        const city_windows::A3_MAP::MapNodes& n = city_windows::A3_MAP::state().nodes;
        for (const zest::NodePtr& panel :
             {n.view, n.menu, n.up.node, n.info, n.shop.node, n.gold.node})
            add(panel);
    }
    if (shell::isWindowOpen(WindowId::A31_VIEW)) add(city_windows::A31_VIEW::state().panel);
    return boxes;
}

// The people the built buildings that work keep at work.
int workersOfWorkingBuildings() {
    int workers = 0;
    // A slot counts only when it is both built and working. With a working building of 3 workers,
    // an idle one of 5 and a working one of 4, the sum is 7.
    for (const city::BuildingSlot& s : city::buildingSlots())
        if (s.isBuilt && s.isWorking) workers += s.totalWorkers();
    return workers;
}

void wireLevel() {
    namespace lw = level_windows;
    level::LevelHooks h;
    h.openStartCard = [] { lw::A35_LEVEL_START::open(); };
    h.openLevelSummary = [] { lw::A7_LEVEL_SUMMARY::open(); };
    h.openLevelFailed = [] { lw::A36_LEVEL_FAILED::open(); };
    h.openInGameMenu = [] { lw::A4_INGAME::open(); };
    h.openGameHelp = [] { lw::A44_GAME_HELP::open(); };
    h.unlockHelpPages = lw::unlockHelpPages;
    h.isTipWindowOpen = lw::isTipWindowOpen;
    // This entry and the next two bind the level's tip context, so the level code passes at most a
    // tip's id and never names a context itself.
    h.hasPendingLevelTip = [] { return lw::TipManager::hasPendingTip(lw::TipContextLevel); };
    h.offerLevelTip = [](int id) { lw::TipManager::offerTip(id, lw::TipContextLevel); };
    h.tickLevelTips = [] { lw::TipManager::tick(lw::TipContextLevel); };
    h.clearTipQueue = lw::TipManager::clearQueue;
    h.updateTrophies = frontend::TrophyBook::update;
    h.checkTrophy = frontend::TrophyBook::check;
    h.hasQueuedTrophyFor = frontend::TrophyBook::hasQueuedFor;
    h.isTrophyQueued = frontend::TrophyBook::isQueued;
    h.recomputeCityEconomy = city::M_MAP::recomputeEconomy;
    h.rollMapResult = city_windows::rollMapResult;
    h.cityWorkers = workersOfWorkingBuildings;
    // The table is handed over after its last entry is set; an entry for a new hook belongs above
    // this line.
    level::setLevelHooks(h);
}

void wireLevelWindows() {
    level_windows::LevelWindowHooks h;
    // One hook with a flag stands for two calls of the map, so the level windows can restore input
    // with the same entry that blocked it.
    h.setCityInput = [](bool enabled) {
        if (enabled)
            city::M_MAP::enableInput();
        else
            city::M_MAP::disableInput();
    };
    h.openOptions = [] { frontend::A5_OPTIONS::open(); };
    h.mapBubbleShown = city::M_MSG::anyShown;
    h.mapShopShown = mapShopShown;
    h.mapTownsmanInView = city_windows::A3_MAP::townsmanInView;
    level_windows::setLevelWindowHooks(h);
}

void wireCity() {
    city::CityHooks h;
    h.openBuildingInfo = [](int buildingId) { city_windows::A32_BUILD_INFO::open(buildingId); };
    h.openFinalWindow = [] { frontend::A47_FINAL::open(); };
    h.openMessageWindow = [](bool onHouse, int placeNumber, const std::string& name,
                             bool beforePlay) {
        city_windows::A40_MESSAGE::open(onHouse, placeNumber, name, beforePlay);
    };
    h.coverScreensBelow = city_windows::A31_VIEW::coverScreensBelow;
    h.uncoverScreensBelow = city_windows::A31_VIEW::uncoverScreensBelow;
    h.mapShopShown = mapShopShown;
    // The panels of the screens on the city (the main menu's, the map's) and
    // of the view.
    h.pointerOnPanel = [] {
        // The screens are asked in turn and the first that holds the pointer ends the search. A
        // new screen with panels over the city has to be added here and, for its captions, in
        // screenPanelsOverTheCity().
        return frontend::A2_MAIN_MENU::holdsPointer() || city_windows::A3_MAP::holdsPointer() ||
               city_windows::A31_VIEW::holdsPointer();
    };
    h.mapOpenToTips = city_windows::A3_MAP::openToTips;
    h.screenPanels = screenPanelsOverTheCity;
    city::setCityHooks(h);

    city_windows::CityWindowHooks w;
    // The hook takes no argument, so the dialog's onClose gets a fixed 0 from here.
    w.closeDialogOverBuildButton = [] { frontend::A41_MAP_DIALOG::onClose(0); };
    w.checkTrophy = frontend::TrophyBook::check;
    w.updateTrophies = frontend::TrophyBook::update;
    w.hasQueuedTrophyFor = frontend::TrophyBook::hasQueuedFor;
    w.hurryTrophy = frontend::TrophyBook::hurry;
    w.openBuyConfirm = [](int buildingId) {
        // The building's id goes along as the second argument; the castle notice below concerns no
        // particular building and passes 0.
        frontend::A11_CONFIRM::open(frontend::ConfirmKind::BuyBuilding, buildingId);
    };
    w.openCastleComplete = [] {
        frontend::A11_CONFIRM::open(frontend::ConfirmKind::CastleAtMax, 0);
    };
    w.showMainMenuPanels = frontend::A2_MAIN_MENU::showPanels;
    w.hideMainMenuPanels = frontend::A2_MAIN_MENU::hidePanels;
    city_windows::setCityWindowHooks(w);
}

void wireWall() {
    wall::WallHooks h;
    h.updateTrophies = frontend::TrophyBook::update;
    h.hasQueuedTrophyFor = frontend::TrophyBook::hasQueuedFor;
    h.hurryTrophy = frontend::TrophyBook::hurry;
    h.checkTrophy = frontend::TrophyBook::check;
    h.reportWallpaperUnavailable = [](bool pictureKept) {
        // Both outcomes open the same confirmation kind; only the second argument tells whether
        // the picture was kept.
        frontend::A11_CONFIRM::open(
            frontend::ConfirmKind::WallpaperUnavailable,
            pictureKept ? frontend::kWallpaperPictureKept : frontend::kWallpaperCouldNotBeSet);
    };
    wall::setWallHooks(h);
}

}  // namespace

void wireSubsystems() {
    installTransitionTable();
    installContentErrorRouting();
    // The loading window gets its work as a function, so it need not know the start-up code in
    // app/.
    frontend::A13_LOADING::setStartupLoadStep(startupLoadStep);
    wireLevel();
    wireLevelWindows();
    shell::setHelpPageOfKey(level_windows::helpPageIdFromKey);
    wireCity();
    wireWall();
    // The field is connected last, when the level's hooks and all the other tables are already
    // set.
    level::connectField();
}

}  // namespace app
