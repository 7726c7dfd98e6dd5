/*
 * Swaps the windows behind the curtain for each change of scene. A row of the table pairs a
 * transition kind with its curtain, its sound choice and, unless it is null, a function that
 * closes the old scene's windows before it opens the new one's. Windows the player will come back
 * to are hidden with shell::closeWindow and shown again with shell::openWindow, while the others
 * go through their own close and open calls, so a row and its way back must use matching calls.
 * Rows also note where the castle, the hall and the wall were entered from, and the castle's note
 * decides its way back. Installing hands both the table and that way-back choice to the transition
 * controller.
 */
#include "app/transition_table.h"

#include <optional>

#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city_windows/a26_castle.h"
#include "city_windows/a31_view.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "city_windows/a45_new_status.h"
#include "frontend/a13_loading.h"
#include "frontend/a15_continue.h"
#include "frontend/a23_comics.h"
#include "frontend/a24_statistics.h"
#include "frontend/a25_treasures.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a6_high_scores.h"
#include "level/level_completion.h"
#include "level/level_flow.h"
#include "level_windows/a14_abort.h"
#include "level_windows/a36_level_failed.h"
#include "level_windows/a4_ingame.h"
#include "level_windows/a7_level_summary.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "wall/a21_wall.h"
#include "z_core.h"
#include "z_sound.h"

namespace app {

namespace {

// Rows that only hide the treasures hall stop this loop themselves, and the rows that show the
// hall again start it. Rows that use the hall's own open() and close() leave it alone.
const char* const kWaterLoop = "treasures_ambient_water_loop";

// Called before the main menu or the map is hidden for the hall or the castle. Without the check,
// onClosed() would also run when no view stands.
void closeViewIfOpen() {
    if (shell::isWindowOpen(shell::WindowId::A31_VIEW)) city_windows::A31_VIEW::onClosed();
}

// The city takes in a level's result: the profits it rolled, when shown,
// then the new people and the economy's refresh, whose post-level step brings
// the festival, the new town status or the level's messages.
void returnFromLevelToMap(bool profitsRolled = true) {
    city::M_MAP::open();
    // Only one branch runs. With the flag on and profits rolled, just the result window opens
    // here, and the map window and the new people are not opened by this function. With either one
    // false, both open at once, the map window first.
    if (shell::debugFlags().is_mapresult && profitsRolled) {
        city_windows::A33_MAP_RESULT::open();
    } else {
        city_windows::A3_MAP::open();
        city_windows::A39_NEW_MAN::open();
    }
}

// The city has people enough for the next town status, below the top one.
bool nextStatusReached() {
    // Reads the population at the moment of the call, so the answer can change once the economy
    // has taken in a level.
    return city_windows::A3_MAP::nextStatusReached(city::cityEconomy().population);
}

// The map comes back from the castle, its castle markers anew after an
// upgrade, and the level's messages the festival held go on. After a choice
// the city shows in the view, to look at the castle's salvo; a new town
// status the level reached as well waits until the view gives the map its
// panels back.
void backFromCastle(bool upgradeChosen) {
    namespace map = city_windows::A3_MAP;
    city_windows::A26_CASTLE::closeNow();
    // Shows the map window that MapToCastle hid, instead of opening it anew with A3_MAP::open() as
    // the return from a level does.
    shell::openWindow(shell::WindowId::A3_MAP);
    if (!upgradeChosen) map::showPanels();
    city::M_MAP::open();
    city::M_MAP::enableInput();
    if (!upgradeChosen) {
        map::releaseHeldLevelMessages();
        map::refreshCoverTexts();
        return;
    }
    // With an upgrade chosen and no status due, the messages go out now, before the view opens.
    // With a status due they stay held, and if the player goes from the view to the treasures
    // hall, TreasuresToMap releases them on the way back.
    if (!nextStatusReached()) map::releaseHeldLevelMessages();
    map::placeProgressMarkers();
    map::refreshCoverTexts();
    city_windows::A31_VIEW::open(city_windows::ViewEntrance::CityMap);
}

// Logos and loading bar are two phases of one window, so LogosToLoading needs no closing or
// opening, just these two flags turned over together.
void showLoadingBar() {
    frontend::A13_LOADING::logoPhase() = false;
    frontend::A13_LOADING::loadingPhase() = true;
}

// A level that cannot be entered (its content missing or broken) stops the
// game (level::enterLevel); until the loop ends, the main menu over the city
// stands in its place.
void enterLevelOrMainMenu() {
    // The callers have closed the city scene and their menus, or left the old level, before this
    // call. On failure nothing is left on screen, which is why both the city and the menu are
    // opened here.
    if (level::enterLevel()) return;
    city::M_MAP::open();
    frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Elsewhere);
}

// A level is left from its summary or its failure window, whichever is open.
void closeLevelEndWindows() {
    // The two checks are independent: with neither window open nothing happens, and the caller can
    // go straight on to leaveLevel().
    if (shell::isWindowOpen(shell::WindowId::A7_LEVEL_SUMMARY))
        level_windows::A7_LEVEL_SUMMARY::closeNow();
    if (shell::isWindowOpen(shell::WindowId::A36_LEVEL_FAILED))
        level_windows::A36_LEVEL_FAILED::closeNow();
}

using shell::Curtain;
using shell::kMenuMusicAtEnd;
using shell::kPlain;
using shell::kSilentOpening;
using shell::TransitionRow;
using K = shell::TransitionKind;
using W = shell::WindowId;

// One row per kind, in the order of the kinds; a new scene change adds its
// row here.
const TransitionRow kTransitions[] = {
    {K::FadeInLogos, Curtain::FadeOnly, kPlain, nullptr},
    {K::FadeInLoading, Curtain::FadeOnly, kMenuMusicAtEnd, nullptr},
    {K::LogosToLoading, Curtain::Cloud, kMenuMusicAtEnd, showLoadingBar},
    {K::LogosToIntroComic, Curtain::Cloud, kSilentOpening,
     [] {
         // The window is only hidden, since IntroComicToLoading shows it again after the comic,
         // then with the bar.
         shell::closeWindow(W::A13_LOADING);
         frontend::A13_LOADING::leaveLogos();
         frontend::A23_COMICS::open("intro");
     }},
    {K::LoadingToMainMenu, Curtain::LoadingCloud, kPlain,
     [] {
         frontend::A13_LOADING::closeNow();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Loading);
     }},
    {K::Quit, Curtain::FadeToQuit, kPlain, [] { zest::requestQuit(); }},
    {K::MainMenuToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         // Hidden, not closed with A2_MAIN_MENU::close(): TreasuresToMainMenu shows this same menu
         // again with openWindow. The rows to the castle and the wall do likewise.
         shell::closeWindow(W::A2_MAIN_MENU);
         city::M_MAP::close();
         frontend::A25_TREASURES::open();
         // Each row that calls the hall's open() sets HallEntry right after it, so a new way into
         // the hall needs its own value here. Rows that show a hidden hall again leave the value
         // as it was.
         frontend::A25_TREASURES::HallEntry() = frontend::HallEntrance::MainMenu;
     }},
    {K::MainMenuToCastle, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         shell::closeWindow(W::A2_MAIN_MENU);
         city::M_MAP::close();
         city_windows::A26_CASTLE::open(city_windows::CastleOpening::AllowUpgrade);
         // wayBack() reads this when the castle is left: MainMenu leads to CastleToMainMenu, any
         // other value to the map.
         city_windows::CastleOrigin() = city_windows::CastleEntrance::MainMenu;
     }},
    {K::MainMenuToLevel, Curtain::LoadingCloud, kPlain,
     [] {
         city::M_MAP::close();
         // The menu's own close() is used because no row shows this menu again after a level;
         // those that return to it call A2_MAIN_MENU::open().
         frontend::A2_MAIN_MENU::close();
         enterLevelOrMainMenu();
     }},
    {K::MapToLevel, Curtain::LoadingCloud, kPlain,
     [] {
         city::M_MAP::close();
         city_windows::A3_MAP::closeNow();
         enterLevelOrMainMenu();
     }},
    {K::MapToCastle, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         shell::closeWindow(W::A3_MAP);
         city::M_MAP::close();
         city_windows::A26_CASTLE::open(city_windows::CastleOpening::AllowUpgrade);
         city_windows::CastleOrigin() = city_windows::CastleEntrance::CityMap;
     }},
    {K::MapToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         shell::closeWindow(W::A3_MAP);
         city::M_MAP::close();
         frontend::A25_TREASURES::open();
         frontend::A25_TREASURES::HallEntry() = frontend::HallEntrance::CityMap;
     }},
    {K::AbortedLevelToMainMenu, Curtain::Cloud, kPlain,
     [] {
         level_windows::A14_ABORT::closeNow();
         // The in-game menu may or may not stand under the abort window, so it is closed only when
         // open. As in the other rows that leave a level, its windows go first, then the level,
         // and the next scene opens last.
         if (shell::isWindowOpen(W::A4_INGAME)) level_windows::A4_INGAME::closeNow();
         level::leaveLevel();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Elsewhere);
     }},
    {K::ContinueToMap, Curtain::Cloud, kPlain,
     [] {
         frontend::A15_CONTINUE::closeNow();
         frontend::A2_MAIN_MENU::close();
         // The city scene is not opened here, because it already stands behind the main menu and
         // this row does not close it.
         city_windows::A3_MAP::open();
         if (nextStatusReached()) {
             city_windows::A45_NEW_STATUS::open();
             // With a new status due its window comes first, and the flag marks the messages as
             // still owed. Otherwise they are posted at once.
             city_windows::A3_MAP::levelMessagesPending() = true;
         } else {
             city_windows::A3_MAP::postLevelMessages();
         }
     }},
    {K::ContinueToFirstLevel, Curtain::LoadingCloud, kPlain,
     [] {
         frontend::A15_CONTINUE::closeNow();
         frontend::A2_MAIN_MENU::close();
         city::M_MAP::close();
         enterLevelOrMainMenu();
     }},
    {K::IntroComicToLoading, Curtain::Cloud, kMenuMusicAtEnd,
     [] {
         frontend::A23_COMICS::closeNow();
         // The phase is set before the window is shown, so it comes up with the bar and not with
         // the logos.
         showLoadingBar();
         shell::openWindow(W::A13_LOADING);
     }},
    {K::FinalComicToHighScores, Curtain::Cloud, kPlain,
     [] {
         frontend::A23_COMICS::closeNow();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Elsewhere);
         // The high scores stand over the main menu, so the menu is opened first. showNewResult()
         // comes last, when the window it concerns is open.
         frontend::A6_HIGH_SCORES::open();
         frontend::A6_HIGH_SCORES::showNewResult();
     }},
    {K::FinalComicToMainMenu, Curtain::Cloud, kPlain,
     [] {
         frontend::A23_COMICS::closeNow();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Elsewhere);
     }},
    {K::SummaryToFinalComic, Curtain::Cloud, kPlain,
     [] {
         // The summary may be closed already when this row runs, unlike in LevelToWall, which
         // closes it without asking.
         if (shell::isWindowOpen(W::A7_LEVEL_SUMMARY)) level_windows::A7_LEVEL_SUMMARY::closeNow();
         level::leaveLevel();
         frontend::A23_COMICS::open("final");
     }},
    {K::WallToFinalComic, Curtain::Cloud, kPlain,
     [] {
         wall::A21_WALL::closeNow();
         frontend::A23_COMICS::open("final");
     }},
    {K::MainMenuToFinalComic, Curtain::Cloud, kPlain,
     [] {
         city::M_MAP::close();
         frontend::A2_MAIN_MENU::close();
         frontend::A23_COMICS::open("final");
     }},
    {K::TreasuresToMainMenu, Curtain::Cloud, kPlain,
     [] {
         frontend::A25_TREASURES::close();
         shell::openWindow(W::A2_MAIN_MENU);
         city::M_MAP::open();
     }},
    {K::TreasuresToMap, Curtain::Cloud, kPlain,
     [] {
         frontend::A25_TREASURES::close();
         shell::openWindow(W::A3_MAP);
         city::M_MAP::open();
         // Left from the view after the castle, the map still holds what
         // the view was to give it.
         city_windows::A3_MAP::releaseHeldLevelMessages();
     }},
    {K::TreasuresToLevel, Curtain::Cloud, kPlain,
     [] {
         frontend::A25_TREASURES::close();
         // LevelToTreasures only hid the level and never called leaveLevel(), so showing its
         // window again resumes the same level. Entering it here would start over.
         shell::openWindow(W::LEVEL_SCREEN);
     }},
    {K::TreasuresToInGameMenu, Curtain::Cloud, kPlain,
     [] {
         frontend::A25_TREASURES::close();
         // InGameMenuToTreasures hid both windows, so both must be shown again; with only the
         // level shown, the player would lose the menu they came from.
         shell::openWindow(W::LEVEL_SCREEN);
         shell::openWindow(W::A4_INGAME);
     }},
    {K::TreasuresToStatistics, Curtain::LoadingCloud, kPlain,
     [] {
         // The hall is hidden without its close(), so the water must be stopped here or it could
         // be heard over the statistics. StatisticsToTreasures starts it again.
         zest::stopSound(kWaterLoop, zest::kDefaultFade);
         shell::closeWindow(W::A25_TREASURES);
         frontend::A24_STATISTICS::open();
     }},
    {K::TreasuresToWall, Curtain::LoadingCloud, kPlain,
     [] {
         zest::stopSound(kWaterLoop, zest::kDefaultFade);
         shell::closeWindow(W::A25_TREASURES);
         wall::A21_WALL::open(wall::kNoWallSlot);
         wall::WallOrigin() = wall::WallEntrance::TreasuresHall;
     }},
    {K::TreasuresBackToWall, Curtain::LoadingCloud, kPlain,
     [] {
         // The way back from WallTrophyToTreasures: that row opened the hall anew, so it is closed
         // fully here, while the wall was only hidden and is shown again.
         frontend::A25_TREASURES::close();
         shell::openWindow(W::A21_WALL);
     }},
    {K::TreasuresLinkBackToWall, Curtain::LoadingCloud, kPlain,
     [] {
         zest::stopSound(kWaterLoop, zest::kDefaultFade);
         shell::closeWindow(W::A25_TREASURES);
         shell::openWindow(W::A21_WALL);
         // Undoes the flag WallTrophyBackToTreasures set. The hall stays hidden, not closed,
         // because the wall was opened from it and WallBackToTreasures still has to show it.
         frontend::A25_TREASURES::hallOverWall() = false;
     }},
    {K::TreasuresToCastle, Curtain::LoadingCloud, kPlain,
     [] {
         frontend::A25_TREASURES::close();
         // Sets no CastleOrigin, unlike the rows from the main menu and the map, so the castle's
         // way back goes by whatever value stands after open().
         city_windows::A26_CASTLE::open(city_windows::CastleOpening::AllowUpgrade);
     }},
    {K::MainMenuToWall, Curtain::LoadingCloud, kPlain,
     [] {
         shell::closeWindow(W::A2_MAIN_MENU);
         city::M_MAP::close();
         wall::A21_WALL::open(wall::kNoWallSlot);
         wall::WallOrigin() = wall::WallEntrance::MainMenu;
     }},
    {K::WallToMainMenu, Curtain::Cloud, kPlain,
     [] {
         wall::A21_WALL::closeNow();
         shell::openWindow(W::A2_MAIN_MENU);
         city::M_MAP::open();
     }},
    {K::WallBackToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         wall::A21_WALL::closeNow();
         shell::openWindow(W::A25_TREASURES);
         zest::playSound(kWaterLoop, zest::kDefaultFade);
     }},
    {K::WallTrophyToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         shell::closeWindow(W::A21_WALL);
         frontend::A25_TREASURES::open();
         frontend::A25_TREASURES::HallEntry() = frontend::HallEntrance::HeroWall;
     }},
    {K::WallTrophyBackToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         shell::closeWindow(W::A21_WALL);
         shell::openWindow(W::A25_TREASURES);
         zest::playSound(kWaterLoop, zest::kDefaultFade);
         // Here the player went from the hall to the wall and a trophy there leads to the hall
         // again. There is one hall window, so the hidden one is shown instead of a second
         // opening, and this flag tells that the wall now waits beneath it.
         frontend::A25_TREASURES::hallOverWall() = true;
         frontend::A25_TREASURES::setHallCovered(false);
         frontend::A25_TREASURES::startTrophyAward();
     }},
    {K::WallToMap, Curtain::Cloud, kPlain,
     [] {
         wall::A21_WALL::closeNow();
         // LevelToWall went to the wall without giving the city the level's result, so that step
         // is made up for here.
         returnFromLevelToMap();
     }},
    {K::CastleToMainMenu, Curtain::Cloud, kPlain,
     [] {
         city_windows::A26_CASTLE::closeNow();
         shell::openWindow(W::A2_MAIN_MENU);
         city::M_MAP::open();
     }},
    {K::CastleToMap, Curtain::Cloud, kPlain, [] { backFromCastle(false); }},
    {K::CastleToMapView, Curtain::Cloud, kPlain, [] { backFromCastle(true); }},
    {K::CastleToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         city_windows::A26_CASTLE::closeNow();
         frontend::A25_TREASURES::open();
         frontend::A25_TREASURES::HallEntry() = frontend::HallEntrance::Castle;
     }},
    {K::MapToMainMenu, Curtain::Cloud, kPlain,
     [] {
         // The city scene is neither closed nor opened, since the main menu stands over it just as
         // the map did.
         city_windows::A3_MAP::closeNow();
         frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Elsewhere);
     }},
    {K::EarlyLevelToMap, Curtain::Cloud, kPlain,
     [] {
         closeLevelEndWindows();
         level::leaveLevel();
         // The first levels count their people like any other; only the
         // campaign's very first has no profits to show.
         const shell::PlayerProfile& p = shell::playerProfile();
         // When rollsProfits() answers false, the result window is passed by even with its debug
         // flag on, and the map opens with the new people straight away.
         returnFromLevelToMap(level::rollsProfits(p.chapter, p.level_common));
     }},
    {K::LevelToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         // Only hidden: leaveLevel() here would end the level that TreasuresToLevel is to resume.
         shell::closeWindow(W::LEVEL_SCREEN);
         frontend::A25_TREASURES::open();
         frontend::A25_TREASURES::HallEntry() = frontend::HallEntrance::Level;
     }},
    {K::FailedLevelToMainMenu, Curtain::Cloud, kPlain,
     [] {
         level_windows::A36_LEVEL_FAILED::closeNow();
         level::leaveLevel();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(frontend::MenuEntrance::Elsewhere);
     }},
    {K::LevelToMap, Curtain::Cloud, kPlain,
     [] {
         closeLevelEndWindows();
         level::leaveLevel();
         returnFromLevelToMap();
     }},
    {K::RestartLevel, Curtain::LoadingCloud, kPlain,
     [] {
         if (shell::isWindowOpen(W::A36_LEVEL_FAILED)) level_windows::A36_LEVEL_FAILED::closeNow();
         if (shell::isWindowOpen(W::A4_INGAME)) level_windows::A4_INGAME::closeNow();
         level::leaveLevel();
         // A restart leaves the level completely and enters it by the same path as a first entry,
         // so a failure here also ends at the main menu.
         enterLevelOrMainMenu();
     }},
    {K::LevelToWall, Curtain::LoadingCloud, kPlain,
     [] {
         level_windows::A7_LEVEL_SUMMARY::closeNow();
         level::leaveLevel();
         // The completed chapter is passed as the wall slot, where the other rows pass
         // kNoWallSlot. It is read after leaveLevel(), so the completion results must outlive the
         // level.
         wall::A21_WALL::open(level::completionResults().chapterCompleted);
         wall::WallOrigin() = wall::WallEntrance::AfterLevel;
     }},
    {K::StatisticsToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         frontend::A24_STATISTICS::closeNow();
         shell::openWindow(W::A25_TREASURES);
         zest::playSound(kWaterLoop, zest::kDefaultFade);
     }},
    {K::InGameMenuToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         shell::closeWindow(W::LEVEL_SCREEN);
         shell::closeWindow(W::A4_INGAME);
         frontend::A25_TREASURES::open();
         frontend::A25_TREASURES::HallEntry() = frontend::HallEntrance::InGameMenu;
     }},
};

// The way back of the windows that leave the way they came, by where each
// was entered from.
std::optional<shell::TransitionKind> wayBack(W window) {
    switch (window) {
        case W::A26_CASTLE:
            // From the main menu an upgrade makes no difference to the way back. From the map, an
            // opened upgrade window gives CastleToMapView, which runs backFromCastle(true) and
            // ends in the view; without it CastleToMap runs backFromCastle(false) and the panels
            // return at once.
            if (city_windows::CastleOrigin() == city_windows::CastleEntrance::MainMenu)
                return K::CastleToMainMenu;
            return city_windows::upgradeWindowOpened() ? K::CastleToMapView : K::CastleToMap;
        default:
            // An empty answer means this function knows no route for the window. A window that
            // should leave the way it came needs its own case above.
            return std::nullopt;
    }
}

}  // namespace

void installTransitionTable() {
    // The row count is taken from the array, so an added row needs no change here. The array has
    // static storage and stays valid until the program ends.
    shell::setTransitionTable(kTransitions, static_cast<int>(std::size(kTransitions)));
    // A function is handed over, not a fixed kind, because the answer depends on the castle's
    // origin and upgrade state at the time it is asked.
    shell::setWayBackRoute(wayBack);
}

}  // namespace app
