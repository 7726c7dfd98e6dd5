// Scene transitions: every change of scene goes through one controller. A
// curtain closes over the screen; when its effect has ended the scene switch
// of the requested kind runs (windows close and open, a level or the city
// starts or ends) and a second curtain opens again. While the curtain
// closes, no window gets input; frame steps and drawing go on.
#pragma once

#include <optional>

#include "shell/window_table.h"
#include "z_node.h"

namespace shell {

// Every change of scene, named by where it leads. The numbers are the kinds'
// own (the gaps are kinds that do not exist); a new change is one more
// enumerator here and one row in the game's transition table
// (app/transition_table.cpp).
enum class TransitionKind : int {
    FadeInLogos = 0,    // fade only, over the maker logos
    FadeInLoading = 1,  // fade only, over the loading bar
    LogosToLoading = 2,
    LogosToIntroComic = 3,
    LoadingToMainMenu = 4,
    Quit = 7,
    MainMenuToTreasures = 9,
    MainMenuToCastle = 10,
    MainMenuToLevel = 13,
    MapToLevel = 14,
    MapToCastle = 15,
    MapToTreasures = 16,
    AbortedLevelToMainMenu = 17,
    ContinueToMap = 18,
    ContinueToFirstLevel = 19,
    IntroComicToLoading = 21,
    FinalComicToHighScores = 24,  // the high scores over the main menu; nothing asks for it
    FinalComicToMainMenu = 26,
    SummaryToFinalComic = 27,
    WallToFinalComic = 28,
    MainMenuToFinalComic = 29,
    TreasuresToMainMenu = 31,
    TreasuresToMap = 32,
    TreasuresToLevel = 33,  // back to the level screen it hid
    TreasuresToInGameMenu = 34,
    TreasuresToStatistics = 35,    // nothing asks for it yet
    TreasuresToWall = 36,          // the hall is hidden behind the wall
    TreasuresBackToWall = 37,      // the hall closes, the hidden wall shows again
    TreasuresLinkBackToWall = 38,  // the hall hides again, the hidden wall shows
    TreasuresToCastle = 39,
    MainMenuToWall = 40,
    WallToMainMenu = 41,
    WallBackToTreasures = 42,        // the wall closes, the hidden hall shows again
    WallTrophyToTreasures = 43,      // the wall is hidden behind the hall
    WallTrophyBackToTreasures = 44,  // the wall hides, the hidden hall shows again
    WallToMap = 45,
    CastleToMainMenu = 46,
    CastleToMap = 47,
    CastleToMapView = 48,
    CastleToTreasures = 49,
    MapToMainMenu = 50,
    EarlyLevelToMap = 51,  // chapter 0: the first levels' own way back
    LevelToTreasures = 52,
    FailedLevelToMainMenu = 54,
    LevelToMap = 55,
    RestartLevel = 56,
    LevelToWall = 57,
    StatisticsToTreasures = 59,  // nothing asks for it yet
    InGameMenuToTreasures = 60,
};

// The curtain that closes over the scene.
enum class Curtain {
    FadeOnly,      // no closing phase: a fade over the new scene, no switch
    FadeToQuit,    // a fade out with the music; no opening curtain
    Cloud,         // clouds close and open again
    LoadingCloud,  // clouds with the loading sign close and open again
};

// What a transition does besides its curtain and switch.
enum TransitionExtras : int {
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

// The rows the controller looks kinds up in: the scene switches open and
// close the subsystems' windows, so the game's start-up hands them over
// (app/transition_table.h). Until then every kind closes on the curtain it
// finds and switches nothing.
void setTransitionTable(const TransitionRow* rows, int count);

// The windows that leave the way they came (the treasures hall, the hero
// wall, the castle) do not know where that is: it depends on where they were
// entered from, which the scene switches set. The game's table routes them
// (app/transition_table.cpp); no kind leaves the window where it is.
using WayBackRoute = std::optional<TransitionKind> (*)(WindowId window);
void setWayBackRoute(WayBackRoute route);
// Requests the way back of `window`: the kind the route names, if any.
void requestWayBack(WindowId window);

struct SceneTransition {
    bool busy = false;    // the closing curtain runs
    bool fading = false;  // the opening curtain (or a fade) runs
    TransitionKind kind = TransitionKind::FadeInLogos;
    zest::NodePtr overlay;  // the curtain shown now
};

// The one controller (read by tests and the curtain's drawing).
const SceneTransition& sceneTransition();

// Starts a transition of `kind`; ignored while one runs, and then false. The
// two fade-ins only fade, Quit fades out and quits, the others close and
// open cloud curtains.
bool requestTransition(TransitionKind kind);
// One frame of the running transition; called by the frame pass.
void stepTransition();
// Draws (and so advances) the curtain while a transition runs; called by the
// render pass over all windows.
void renderTransition();
// Back to idle without a switch; true.
bool resetTransition();
bool isTransitionRunning();
bool isTransitionBusy();

}  // namespace shell
