#include "shell/transitions.h"

#include <set>

#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/standins_city.h"
#include "shell/standins_front.h"
#include "shell/standins_level.h"
#include "shell/scene_nodes.h"
#include "shell/standins_wall.h"
#include "shell/window_table.h"
#include "z_core.h"
#include "z_sound.h"

namespace shell {

namespace {

SceneTransition g_transition;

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

// The kinds that close with the loading cloud, and those with the plain one.
const std::set<int> kLoadingCloudKinds = {4,  9,  10, 13, 14, 15, 16, 19, 36, 37, 38,
                                          39, 40, 42, 43, 44, 49, 52, 56, 57, 60};
const std::set<int> kCloudKinds = {2,  3,  17, 18, 21, 26, 27, 28, 29, 31, 32,
                                   33, 34, 41, 45, 46, 47, 48, 50, 51, 54, 55};

void showCurtain(const char* name) { g_transition.overlay = createSceneNode(name); }

// A curtain whose effect is missing (no descriptor, or a node that carries
// none) counts as finished: waiting for it would hold the game behind the
// curtain for good.
bool curtainFinished() { return isNodeFxFinished(g_transition.overlay); }

void closeViewIfOpen() {
    if (isWindowOpen(WindowId::A31_VIEW)) A31_VIEW::onClosed();
}

void returnFromLevelToMap() {
    M_MAP::open();
    if (debugFlags.is_mapresult) {
        A33_MAP_RESULT::open();
    } else {
        A3_MAP::open();
        A39_NEW_MAN::open();
    }
}

void postPendingMessages() {
    if (!MapMessagesPending) return;
    A3_MAP::postLevelMessages();
    MapMessagesPending = false;
}

// The people the current town status needs before the next one.
int nextStatusPeople() {
    const int status = playerProfile.town_status;
    if (status < 0 || status >= kChapterCount) return 0;
    return gameConfig.chapters[status].townStatusMen2;
}

void switchScene(TransitionKind kind) {
    switch (kind) {
        case 2:
        case 21:
            if (kind == 21) A23_COMICS::closeNow();
            loadingLogoPhase = false;
            loadingBarPhase = true;
            if (kind == 21) openWindow(WindowId::A13_LOADING);
            break;
        case 3:
            closeWindow(WindowId::A13_LOADING);
            A23_COMICS::open("intro");
            break;
        case 4:
            A13_LOADING::closeNow();
            M_MAP::open();
            A2_MAIN_MENU::open(WindowId::A13_LOADING);
            break;
        case 7:
            zest::requestQuit();
            break;
        case 9:
            closeViewIfOpen();
            closeWindow(WindowId::A2_MAIN_MENU);
            M_MAP::close();
            A25_TREASURES::open();
            HallEntry = 0;
            break;
        case 10:
            closeViewIfOpen();
            closeWindow(WindowId::A2_MAIN_MENU);
            M_MAP::close();
            A26_CASTLE::open(1);
            CastleOrigin = 0;
            break;
        case 13:
            M_MAP::close();
            A2_MAIN_MENU::close();
            enterLevel();
            break;
        case 14:
            M_MAP::close();
            A3_MAP::closeNow();
            enterLevel();
            break;
        case 15:
            closeViewIfOpen();
            closeWindow(WindowId::A3_MAP);
            M_MAP::close();
            A26_CASTLE::open(1);
            CastleOrigin = 1;
            break;
        case 16:
            closeViewIfOpen();
            closeWindow(WindowId::A3_MAP);
            M_MAP::close();
            A25_TREASURES::open();
            HallEntry = 1;
            break;
        case 17:
            A14_ABORT::closeNow();
            A4_INGAME::closeNow();
            leaveLevel();
            M_MAP::open();
            A2_MAIN_MENU::open(WindowId::NONE);
            break;
        case 18:
            A15_CONTINUE::closeNow();
            A2_MAIN_MENU::close();
            A3_MAP::open();
            if (M_MAP::peopleCount() >= nextStatusPeople()) {
                A45_NEW_STATUS::open();
                MapMessagesPending = true;
            } else {
                A3_MAP::postLevelMessages();
            }
            break;
        case 19:
            A15_CONTINUE::closeNow();
            A2_MAIN_MENU::close();
            M_MAP::close();
            enterLevel();
            break;
        case 26:
            A23_COMICS::closeNow();
            M_MAP::open();
            A2_MAIN_MENU::open(WindowId::NONE);
            break;
        case 27:
            if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) A7_LEVEL_SUMMARY::closeNow();
            leaveLevel();
            A23_COMICS::open("final");
            break;
        case 28:
            A21_WALL::closeNow();
            A23_COMICS::open("final");
            break;
        case 29:
            M_MAP::close();
            A2_MAIN_MENU::close();
            A23_COMICS::open("final");
            break;
        case 31:
            A25_TREASURES::close();
            openWindow(WindowId::A2_MAIN_MENU);
            M_MAP::open();
            break;
        case 32:
            A25_TREASURES::close();
            openWindow(WindowId::A3_MAP);
            M_MAP::open();
            break;
        case 33:
            A25_TREASURES::close();
            openWindow(WindowId::LEVEL_SCREEN);
            break;
        case 34:
            A25_TREASURES::close();
            openWindow(WindowId::LEVEL_SCREEN);
            openWindow(WindowId::A4_INGAME);
            break;
        case 36:
            zest::stopSound(kWaterLoop, kDefaultFade);
            closeWindow(WindowId::A25_TREASURES);
            A21_WALL::open(-1);
            WallOrigin = 1;
            break;
        case 37:
            A25_TREASURES::close();
            openWindow(WindowId::A21_WALL);
            break;
        case 38:
            zest::stopSound(kWaterLoop, kDefaultFade);
            closeWindow(WindowId::A25_TREASURES);
            openWindow(WindowId::A21_WALL);
            HallWallLink = false;
            break;
        case 39:
            A25_TREASURES::close();
            A26_CASTLE::open(1);
            break;
        case 40:
            closeWindow(WindowId::A2_MAIN_MENU);
            M_MAP::close();
            A21_WALL::open(-1);
            WallOrigin = 0;
            break;
        case 41:
            A21_WALL::closeNow();
            openWindow(WindowId::A2_MAIN_MENU);
            M_MAP::open();
            break;
        case 42:
            A21_WALL::closeNow();
            openWindow(WindowId::A25_TREASURES);
            zest::playSound(kWaterLoop, kDefaultFade);
            break;
        case 43:
            closeWindow(WindowId::A21_WALL);
            A25_TREASURES::open();
            HallEntry = 4;
            break;
        case 44:
            closeWindow(WindowId::A21_WALL);
            openWindow(WindowId::A25_TREASURES);
            zest::playSound(kWaterLoop, kDefaultFade);
            HallWallLink = true;
            break;
        case 45:
            A21_WALL::closeNow();
            returnFromLevelToMap();
            break;
        case 46:
            A26_CASTLE::closeNow();
            openWindow(WindowId::A2_MAIN_MENU);
            M_MAP::open();
            break;
        case 47:
            A26_CASTLE::closeNow();
            openWindow(WindowId::A3_MAP);
            A3_MAP::showPanels();
            M_MAP::open();
            M_MAP::enableInput();
            postPendingMessages();
            A3_MAP::refreshCoverTexts();
            break;
        case 48:
            A26_CASTLE::closeNow();
            openWindow(WindowId::A3_MAP);
            M_MAP::open();
            M_MAP::enableInput();
            postPendingMessages();
            A3_MAP::placeProgressMarkers();
            A3_MAP::refreshCoverTexts();
            A31_VIEW::open(1);
            break;
        case 49:
            A26_CASTLE::closeNow();
            A25_TREASURES::open();
            HallEntry = 3;
            break;
        case 50:
            A3_MAP::closeNow();
            A2_MAIN_MENU::open(WindowId::NONE);
            break;
        case 51:
            if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) A7_LEVEL_SUMMARY::closeNow();
            if (isWindowOpen(WindowId::A36_LEVEL_FAILED)) A36_LEVEL_FAILED::closeNow();
            leaveLevel();
            M_MAP::open();
            A3_MAP::open();
            if (playerProfile.chapter == 0 && playerProfile.level_common == 2)
                A39_NEW_MAN::open();
            else
                A3_MAP::postLevelMessages();
            break;
        case 52:
            closeWindow(WindowId::LEVEL_SCREEN);
            A25_TREASURES::open();
            HallEntry = 2;
            break;
        case 54:
            A36_LEVEL_FAILED::closeNow();
            leaveLevel();
            M_MAP::open();
            A2_MAIN_MENU::open(WindowId::NONE);
            break;
        case 55:
            if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) A7_LEVEL_SUMMARY::closeNow();
            if (isWindowOpen(WindowId::A36_LEVEL_FAILED)) A36_LEVEL_FAILED::closeNow();
            leaveLevel();
            returnFromLevelToMap();
            break;
        case 56:
            if (isWindowOpen(WindowId::A36_LEVEL_FAILED)) A36_LEVEL_FAILED::closeNow();
            if (isWindowOpen(WindowId::A4_INGAME)) A4_INGAME::closeNow();
            leaveLevel();
            enterLevel();
            break;
        case 57:
            A7_LEVEL_SUMMARY::closeNow();
            leaveLevel();
            A21_WALL::open(unlockedHeroSlot);
            WallOrigin = 2;
            break;
        case 60:
            closeWindow(WindowId::LEVEL_SCREEN);
            closeWindow(WindowId::A4_INGAME);
            A25_TREASURES::open();
            HallEntry = 5;
            break;
        default:
            break;
    }
}

}  // namespace

const SceneTransition& sceneTransition() { return g_transition; }

void requestTransition(TransitionKind kind) {
    SceneTransition& t = g_transition;
    if (t.fading || t.busy) return;
    t.busy = true;
    t.fading = false;
    t.kind = kind;
    if (kind == 0 || kind == 1) {
        t.busy = false;
        t.fading = true;
        showCurtain(kFadeOut);
    } else if (kind == 7) {
        zest::stopMusic(1000);
        showCurtain(kFadeIn);
    } else if (kLoadingCloudKinds.count(kind)) {
        showCurtain(kCloudStartLoading);
        zest::playSound(kSoundStart, kDefaultFade);
    } else if (kCloudKinds.count(kind)) {
        showCurtain(kCloudStart);
        zest::playSound(kSoundStart, kDefaultFade);
    }
    // Any other number names no change: it closes on the curtain it finds
    // and switches nothing.
}

void stepTransition() {
    SceneTransition& t = g_transition;
    if (!t.busy && !t.fading) return;
    if (t.busy && curtainFinished()) {
        t.busy = false;
        t.fading = true;
        if (t.kind != 7) showCurtain(kCloudEnd);
        switchScene(t.kind);
        if (t.kind != 3 && t.kind != 7) zest::playSound(kSoundEnd, kDefaultFade);
    }
    if (t.fading && curtainFinished()) {
        t.busy = false;
        t.fading = false;
        if (t.kind == 1 || t.kind == 2 || t.kind == 21)
            zest::switchMusic("music_menu", kDefaultFade, kDefaultFade);
    }
}

void renderTransition() {
    if (g_transition.busy || g_transition.fading) zest::drawNode(g_transition.overlay);
}

bool resetTransition() {
    g_transition.busy = false;
    g_transition.fading = false;
    return true;
}

bool isTransitionRunning() { return g_transition.busy || g_transition.fading; }
bool isTransitionBusy() { return g_transition.busy; }

}  // namespace shell
