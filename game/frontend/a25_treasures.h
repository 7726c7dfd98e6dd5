// The treasures hall, window 25: a full screen with the player's 27 trophy
// places (owned trophies in their places, empty places for the others), a
// hover popup per trophy with its description and, once owned, its name, a
// wall area that leads to the hero wall, a button to the statistics and an
// ok button back to where the player came from. It is also the stage of
// every trophy award: the trophy book brings the player here, and the hall
// shows the new-trophy window, plays the award with fireworks and makes the
// trophy the player's. It is opened and closed under the transition curtain
// only, without effects of its own, and can be hidden for the hero wall and
// shown again without being rebuilt.
#pragma once

#include <array>
#include <map>
#include <string>

#include "backgrounds/surf_spawner.h"
#include "shell/effect_pool.h"
#include "shell/hover_popups.h"
#include "shell/timers.h"
#include "shell/trophy_ids.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_particle_node.h"
#include "z_text_node.h"
#include "z_types.h"

namespace frontend {

// Where the treasures hall was entered from (the numbers are its own); it
// chooses the way back and the music at the close.
enum class HallEntrance : int {
    MainMenu = 0,
    CityMap = 1,
    Level = 2,
    Castle = 3,
    HeroWall = 4,
    InGameMenu = 5,
};

namespace A25_TREASURES {

constexpr int kTextureGroup = 25;
constexpr int kRockets = 10;
constexpr int kRaySpawners = 6;
constexpr int kGlintGroups = 6;
// The fireworks stop launching this long after the award's popup closed.
constexpr int kFireworksStopMs = 2000;
// The award's stages: the popup's delay, then 1500 and 3000 ms.
constexpr int kAwardPopupDelayMs = 10;
constexpr int kAwardBoltMs = 1500;
constexpr int kAwardShowMs = 3000;

// The 27 trophy names the hall draws and tests; the configuration gives each
// trophy number one of them.
extern const std::array<const char*, shell::kTrophyCount> kTrophyNames;

struct Rocket {
    bool used = false;
    int phase = 0;  // 1 flying, 2 exploding
    int trailKey = -1;
    int explosionKey = -1;
    zest::PointF start;
    zest::PointF end;
    std::string explosion;
};

struct Fireworks {
    bool on = false;       // set by the first award, never cleared
    bool stopped = false;  // no new rockets
    bool stopRunning = false;
    int stopElapsed = 0;
    int minInterval = 0, maxInterval = 0;
    int interval = 0;
    int elapsed = 0;
    std::array<Rocket, kRockets> rockets;
};

struct Hall {
    HallEntrance entry = HallEntrance::MainMenu;
    // Shown again over the hero wall entered from it: the ok button returns
    // to that wall.
    bool overWall = false;
    std::array<std::string, shell::kTrophyCount> trophyNames;
    std::array<zest::PointF, shell::kTrophyCount> trophyAddPos;
    bool awardRunning = false;
    int awardStage = 0;
    shell::CountdownTimer awardTimer;
    int awardId = -1;
    std::string awardName;
    bool wallHover = false;

    // The scene's nodes (the coin glints and rays too) by their names.
    std::map<std::string, zest::NodePtr> scene;
    // Per trophy number: the popup texts, the trophy and its empty place.
    std::array<zest::TextNodePtr, shell::kTrophyCount> closedNames, names, descriptions;
    std::array<zest::NodePtr, shell::kTrophyCount> trophies, places;
    std::shared_ptr<zest::ParticleNode> cursor;
    zest::Gui::ButtonPtr ok, statistics;
    shell::CoverNodeManager popups;
    shell::EffectPool awardPool;
    shell::EffectPool fireworksPool;
    std::array<backgrounds::SurfSpawner, kRaySpawners> spawners;
    Fireworks fireworks;
};
// The hall's state, for the trophy window and tests.
Hall& hall();

// Set by the scene switch right after `open` returns.
HallEntrance& HallEntry();
bool& hallOverWall();
// The hall's cover byte: set while the statistics, the trophy popup or the
// hero wall stands over the hall, which then takes no input.
bool hallCovered();
void setHallCovered(bool covered);
// The trophy number of a name, or -1 when no trophy carries it.
int trophyIdOf(const std::string& name);

bool open();
// Leaves for good (the way-back scene switches): the music of the screen
// returned to, the scene and the pools emptied, the window closed.
void close();
bool closeNow();
// The hall's input: none under a window; during an award's bolt and show and
// while an award waits for the hall, only a click or Escape, which plays the
// award out or brings the waiting one on at once and is then answered as
// usual.
bool update();
bool frame();
bool render();
void createNodes();
void bindButtons();
void refreshTrophies();
void onOk();
void onStatistics();
// Takes the trophy book's `current` and plays its award unless the player
// already owns it.
void startTrophyAward();
// True when the mouse is over that trophy's place (a click on an owned one
// opens its popup).
bool clickTrophy(const std::string& name);
void renderTrophy(const std::string& name);
void startFireworks();
void updateFireworks();
// The volume the hall's music dips to while an award's sound plays: a
// quarter of the music volume, at least 3; -1 (no dip) when the music is off.
int awardMusicDip(int musicVolume);

}  // namespace A25_TREASURES
}  // namespace frontend
