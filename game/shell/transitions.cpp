#include "shell/transitions.h"

#include "city/city_economy.h"
#include "city/city_scene.h"
#include "frontend/a13_loading.h"
#include "frontend/a14_abort.h"
#include "frontend/a15_continue.h"
#include "frontend/a2_main_menu.h"
#include "level/level_completion.h"
#include "level/level_flow.h"
#include "level_windows/a36_level_failed.h"
#include "level_windows/a4_ingame.h"
#include "level_windows/a7_level_summary.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/standins_city.h"
#include "shell/standins_front.h"
#include "shell/standins_level.h"
#include "shell/standins_wall.h"
#include "shell/window_table.h"
#include "z_core.h"
#include "z_sound.h"

namespace shell {

namespace {

struct TransitionState {
    SceneTransition transition;
};
shell::ModuleState<TransitionState> g_state;

const char* const kFadeOut = "trans_fadeout";
const char* const kFadeIn = "trans_fadein";
const char* const kCloudStart = "trans_cloud_start_3";
const char* const kCloudStartLoading = "trans_cloud_start_3_loading";
const char* const kCloudEnd = "trans_cloud_end_3";
const char* const kSoundStart = "trans_cloud_start";
const char* const kSoundEnd = "trans_cloud_end";
const char* const kWaterLoop = "treasures_ambient_water_loop";
// The sound's own default fade.
const int kDefaultFade = -1000;

void showCurtain(const char* name) { g_state->transition.overlay = createSceneNode(name); }

void closeViewIfOpen() {
    if (isWindowOpen(WindowId::A31_VIEW)) A31_VIEW::onClosed();
}

void returnFromLevelToMap() {
    city::M_MAP::open();
    if (debugFlags().is_mapresult) {
        A33_MAP_RESULT::open();
    } else {
        A3_MAP::open();
        A39_NEW_MAN::open();
    }
}

void postPendingMessages() {
    if (!MapMessagesPending()) return;
    A3_MAP::postLevelMessages();
    MapMessagesPending() = false;
}

// The people the current town status needs before the next one.
int nextStatusPeople() {
    const int status = playerProfile().town_status;
    if (status < 0 || status >= kChapterCount) return 0;
    return gameConfig().chapters[status].townStatusMen2;
}

void showLoadingBar() {
    frontend::A13_LOADING::logoPhase() = false;
    frontend::A13_LOADING::loadingPhase() = true;
}

// A level that cannot be entered (its content missing or broken; the end of
// the campaign's content) leaves the player at the main menu over the city.
void enterLevelOrMainMenu() {
    if (level::enterLevel()) return;
    city::M_MAP::open();
    frontend::A2_MAIN_MENU::open(-1);
}

// A level is left from its summary or its failure window, whichever is open.
void closeLevelEndWindows() {
    if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) level_windows::A7_LEVEL_SUMMARY::closeNow();
    if (isWindowOpen(WindowId::A36_LEVEL_FAILED)) level_windows::A36_LEVEL_FAILED::closeNow();
}

// The curtain that closes over the scene.
enum class Curtain {
    FadeOnly,      // no closing phase: a fade over the new scene, no switch
    FadeToQuit,    // a fade out with the music; no opening curtain
    Cloud,         // clouds close and open again
    LoadingCloud,  // clouds with the loading sign close and open again
};

// What a transition does besides its curtain and switch.
enum Extras : int {
    kPlain = 0,
    kSilentOpening = 1,   // the opening clouds play no sound
    kMenuMusicAtEnd = 2,  // the menu music once the curtain has opened
};

struct TransitionRow {
    TransitionKind kind;
    Curtain curtain;
    int extras;
    // The scene switch, run when the closing curtain has finished; none for
    // the fades.
    void (*switchScene)();
};

using K = TransitionKind;
using W = WindowId;

// One row per kind, in the order of the kinds; a new scene change adds its
// row here.
const TransitionRow kTransitions[] = {
    {K::FadeInLogos, Curtain::FadeOnly, kPlain, nullptr},
    {K::FadeInLoading, Curtain::FadeOnly, kMenuMusicAtEnd, nullptr},
    {K::LogosToLoading, Curtain::Cloud, kMenuMusicAtEnd, showLoadingBar},
    {K::LogosToIntroComic, Curtain::Cloud, kSilentOpening,
     [] {
         closeWindow(W::A13_LOADING);
         A23_COMICS::open("intro");
     }},
    {K::LoadingToMainMenu, Curtain::LoadingCloud, kPlain,
     [] {
         frontend::A13_LOADING::closeNow();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(13);
     }},
    {K::Quit, Curtain::FadeToQuit, kPlain, [] { zest::requestQuit(); }},
    {K::MainMenuToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         closeWindow(W::A2_MAIN_MENU);
         city::M_MAP::close();
         A25_TREASURES::open();
         HallEntry() = 0;
     }},
    {K::MainMenuToCastle, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         closeWindow(W::A2_MAIN_MENU);
         city::M_MAP::close();
         A26_CASTLE::open(1);
         CastleOrigin() = 0;
     }},
    {K::MainMenuToLevel, Curtain::LoadingCloud, kPlain,
     [] {
         city::M_MAP::close();
         frontend::A2_MAIN_MENU::close();
         enterLevelOrMainMenu();
     }},
    {K::MapToLevel, Curtain::LoadingCloud, kPlain,
     [] {
         city::M_MAP::close();
         A3_MAP::closeNow();
         enterLevelOrMainMenu();
     }},
    {K::MapToCastle, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         closeWindow(W::A3_MAP);
         city::M_MAP::close();
         A26_CASTLE::open(1);
         CastleOrigin() = 1;
     }},
    {K::MapToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeViewIfOpen();
         closeWindow(W::A3_MAP);
         city::M_MAP::close();
         A25_TREASURES::open();
         HallEntry() = 1;
     }},
    {K::AbortedLevelToMainMenu, Curtain::Cloud, kPlain,
     [] {
         frontend::A14_ABORT::closeNow();
         if (isWindowOpen(W::A4_INGAME)) level_windows::A4_INGAME::closeNow();
         level::leaveLevel();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(-1);
     }},
    {K::ContinueToMap, Curtain::Cloud, kPlain,
     [] {
         frontend::A15_CONTINUE::closeNow();
         frontend::A2_MAIN_MENU::close();
         A3_MAP::open();
         if (city::cityEconomy().population >= nextStatusPeople()) {
             A45_NEW_STATUS::open();
             MapMessagesPending() = true;
         } else {
             A3_MAP::postLevelMessages();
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
         A23_COMICS::closeNow();
         showLoadingBar();
         openWindow(W::A13_LOADING);
     }},
    {K::FinalComicToMainMenu, Curtain::Cloud, kPlain,
     [] {
         A23_COMICS::closeNow();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(-1);
     }},
    {K::SummaryToFinalComic, Curtain::Cloud, kPlain,
     [] {
         if (isWindowOpen(W::A7_LEVEL_SUMMARY)) level_windows::A7_LEVEL_SUMMARY::closeNow();
         level::leaveLevel();
         A23_COMICS::open("final");
     }},
    {K::WallToFinalComic, Curtain::Cloud, kPlain,
     [] {
         A21_WALL::closeNow();
         A23_COMICS::open("final");
     }},
    {K::MainMenuToFinalComic, Curtain::Cloud, kPlain,
     [] {
         city::M_MAP::close();
         frontend::A2_MAIN_MENU::close();
         A23_COMICS::open("final");
     }},
    {K::TreasuresToMainMenu, Curtain::Cloud, kPlain,
     [] {
         A25_TREASURES::close();
         openWindow(W::A2_MAIN_MENU);
         city::M_MAP::open();
     }},
    {K::TreasuresToMap, Curtain::Cloud, kPlain,
     [] {
         A25_TREASURES::close();
         openWindow(W::A3_MAP);
         city::M_MAP::open();
     }},
    {K::TreasuresToLevel, Curtain::Cloud, kPlain,
     [] {
         A25_TREASURES::close();
         openWindow(W::LEVEL_SCREEN);
     }},
    {K::TreasuresToInGameMenu, Curtain::Cloud, kPlain,
     [] {
         A25_TREASURES::close();
         openWindow(W::LEVEL_SCREEN);
         openWindow(W::A4_INGAME);
     }},
    {K::TreasuresToWall, Curtain::LoadingCloud, kPlain,
     [] {
         zest::stopSound(kWaterLoop, kDefaultFade);
         closeWindow(W::A25_TREASURES);
         A21_WALL::open(-1);
         WallOrigin() = 1;
     }},
    {K::TreasuresBackToWall, Curtain::LoadingCloud, kPlain,
     [] {
         A25_TREASURES::close();
         openWindow(W::A21_WALL);
     }},
    {K::TreasuresLinkBackToWall, Curtain::LoadingCloud, kPlain,
     [] {
         zest::stopSound(kWaterLoop, kDefaultFade);
         closeWindow(W::A25_TREASURES);
         openWindow(W::A21_WALL);
         HallWallLink() = false;
     }},
    {K::TreasuresToCastle, Curtain::LoadingCloud, kPlain,
     [] {
         A25_TREASURES::close();
         A26_CASTLE::open(1);
     }},
    {K::MainMenuToWall, Curtain::LoadingCloud, kPlain,
     [] {
         closeWindow(W::A2_MAIN_MENU);
         city::M_MAP::close();
         A21_WALL::open(-1);
         WallOrigin() = 0;
     }},
    {K::WallToMainMenu, Curtain::Cloud, kPlain,
     [] {
         A21_WALL::closeNow();
         openWindow(W::A2_MAIN_MENU);
         city::M_MAP::open();
     }},
    {K::WallBackToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         A21_WALL::closeNow();
         openWindow(W::A25_TREASURES);
         zest::playSound(kWaterLoop, kDefaultFade);
     }},
    {K::WallTrophyToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeWindow(W::A21_WALL);
         A25_TREASURES::open();
         HallEntry() = 4;
     }},
    {K::WallTrophyBackToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeWindow(W::A21_WALL);
         openWindow(W::A25_TREASURES);
         zest::playSound(kWaterLoop, kDefaultFade);
         HallWallLink() = true;
     }},
    {K::WallToMap, Curtain::Cloud, kPlain,
     [] {
         A21_WALL::closeNow();
         returnFromLevelToMap();
     }},
    {K::CastleToMainMenu, Curtain::Cloud, kPlain,
     [] {
         A26_CASTLE::closeNow();
         openWindow(W::A2_MAIN_MENU);
         city::M_MAP::open();
     }},
    {K::CastleToMap, Curtain::Cloud, kPlain,
     [] {
         A26_CASTLE::closeNow();
         openWindow(W::A3_MAP);
         A3_MAP::showPanels();
         city::M_MAP::open();
         city::M_MAP::enableInput();
         postPendingMessages();
         A3_MAP::refreshCoverTexts();
     }},
    {K::CastleToMapView, Curtain::Cloud, kPlain,
     [] {
         A26_CASTLE::closeNow();
         openWindow(W::A3_MAP);
         city::M_MAP::open();
         city::M_MAP::enableInput();
         postPendingMessages();
         A3_MAP::placeProgressMarkers();
         A3_MAP::refreshCoverTexts();
         A31_VIEW::open(1);
     }},
    {K::CastleToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         A26_CASTLE::closeNow();
         A25_TREASURES::open();
         HallEntry() = 3;
     }},
    {K::MapToMainMenu, Curtain::Cloud, kPlain,
     [] {
         A3_MAP::closeNow();
         frontend::A2_MAIN_MENU::open(-1);
     }},
    {K::EarlyLevelToMap, Curtain::Cloud, kPlain,
     [] {
         closeLevelEndWindows();
         level::leaveLevel();
         city::M_MAP::open();
         A3_MAP::open();
         if (playerProfile().chapter == 0 && playerProfile().level_common == 2)
             A39_NEW_MAN::open();
         else
             A3_MAP::postLevelMessages();
     }},
    {K::LevelToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeWindow(W::LEVEL_SCREEN);
         A25_TREASURES::open();
         HallEntry() = 2;
     }},
    {K::FailedLevelToMainMenu, Curtain::Cloud, kPlain,
     [] {
         level_windows::A36_LEVEL_FAILED::closeNow();
         level::leaveLevel();
         city::M_MAP::open();
         frontend::A2_MAIN_MENU::open(-1);
     }},
    {K::LevelToMap, Curtain::Cloud, kPlain,
     [] {
         closeLevelEndWindows();
         level::leaveLevel();
         returnFromLevelToMap();
     }},
    {K::RestartLevel, Curtain::LoadingCloud, kPlain,
     [] {
         if (isWindowOpen(W::A36_LEVEL_FAILED)) level_windows::A36_LEVEL_FAILED::closeNow();
         if (isWindowOpen(W::A4_INGAME)) level_windows::A4_INGAME::closeNow();
         level::leaveLevel();
         enterLevelOrMainMenu();
     }},
    {K::LevelToWall, Curtain::LoadingCloud, kPlain,
     [] {
         level_windows::A7_LEVEL_SUMMARY::closeNow();
         level::leaveLevel();
         A21_WALL::open(level::completionResults().chapterCompleted);
         WallOrigin() = 2;
     }},
    {K::InGameMenuToTreasures, Curtain::LoadingCloud, kPlain,
     [] {
         closeWindow(W::LEVEL_SCREEN);
         closeWindow(W::A4_INGAME);
         A25_TREASURES::open();
         HallEntry() = 5;
     }},
};

// The row of `kind`; none for a number no kind has.
const TransitionRow* rowOf(TransitionKind kind) {
    for (const TransitionRow& row : kTransitions)
        if (row.kind == kind) return &row;
    return nullptr;
}

bool has(const TransitionRow* row, Extras extra) { return row && (row->extras & extra); }

}  // namespace

const SceneTransition& sceneTransition() { return g_state->transition; }

void requestTransition(TransitionKind kind) {
    SceneTransition& t = g_state->transition;
    if (t.fading || t.busy) return;
    t.busy = true;
    t.fading = false;
    t.kind = kind;
    const TransitionRow* row = rowOf(kind);
    // A number no kind has names no change: it closes on the curtain it
    // finds and switches nothing.
    if (!row) return;
    switch (row->curtain) {
        case Curtain::FadeOnly:
            t.busy = false;
            t.fading = true;
            showCurtain(kFadeOut);
            break;
        case Curtain::FadeToQuit:
            zest::stopMusic(1000);
            showCurtain(kFadeIn);
            break;
        case Curtain::LoadingCloud:
            showCurtain(kCloudStartLoading);
            zest::playSound(kSoundStart, kDefaultFade);
            break;
        case Curtain::Cloud:
            showCurtain(kCloudStart);
            zest::playSound(kSoundStart, kDefaultFade);
            break;
    }
}

void stepTransition() {
    SceneTransition& t = g_state->transition;
    if (!t.busy && !t.fading) return;
    const TransitionRow* row = rowOf(t.kind);
    // A curtain without an effect (no descriptor) counts as finished, so a
    // missing one never holds the game behind it.
    if (t.busy && isNodeFxFinished(t.overlay)) {
        t.busy = false;
        t.fading = true;
        // Quitting leaves its fade in place: there is nothing to open onto.
        const bool quits = row && row->curtain == Curtain::FadeToQuit;
        if (!quits) showCurtain(kCloudEnd);
        if (row && row->switchScene) row->switchScene();
        if (!quits && !has(row, kSilentOpening)) zest::playSound(kSoundEnd, kDefaultFade);
    }
    if (t.fading && isNodeFxFinished(t.overlay)) {
        t.busy = false;
        t.fading = false;
        if (has(row, kMenuMusicAtEnd)) zest::switchMusic("music_menu", kDefaultFade, kDefaultFade);
    }
}

void renderTransition() {
    if (g_state->transition.busy || g_state->transition.fading)
        zest::drawNode(g_state->transition.overlay);
}

bool resetTransition() {
    shell::assignFresh(*g_state);
    return true;
}

bool isTransitionRunning() { return g_state->transition.busy || g_state->transition.fading; }
bool isTransitionBusy() { return g_state->transition.busy; }

}  // namespace shell
