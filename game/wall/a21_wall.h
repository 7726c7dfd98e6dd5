// The hero wall, window 21: a full screen with one picture per hero slot,
// on which the player opens the mini-game a slot offers and sets a finished
// hero picture as the desktop wallpaper. The wall is a host for its panels
// (the frame, the centre panels and the side tubes), which it drives in a
// fixed order in its update, frame and render passes; it is put up and taken
// down under the transition curtain, without effects of its own.
#pragma once

#include <string>

#include "shell/effect_pool.h"
#include "shell/player_profile.h"
#include "z_lua.h"
#include "z_node.h"
#include "z_types.h"

namespace wall {

// Slot s belongs to hero index s + 1 (slot 0 "prometheus" ... slot 7
// "player") and is unlocked by the medallion of chapter s.
constexpr int kWallSlots = shell::kHeroWallSlots;
// The slot `A21_WALL::open` is given when no hero slot is to be unlocked.
constexpr int kNoWallSlot = -1;
constexpr int kWallTextureGroup = 21;

// A slot's state, the profile's `heroinfo_state`; the numbers are stored.
enum HeroWallState : int {
    WallSlotLocked = 0,
    WallSlotPuzzle = 1,         // the picture puzzle waits to be played
    WallSlotHiddenObjects = 2,  // the hidden-object game waits to be played
    WallSlotCompleted = 3,      // the picture is open and can be the wallpaper
};

// Where the hero wall was entered from (the numbers are its own).
enum class WallEntrance : int {
    MainMenu = 0,
    TreasuresHall = 1,
    AfterLevel = 2,
};

// How the wallpaper is placed: the mode list's item index.
enum WallpaperPlacement : int {
    WallpaperStretched = 0,
    WallpaperCentred = 1,
    WallpaperTiled = 2,
};

// The question the wall message window (42) asks; the numbers are its own.
enum WallMessageKind : int {
    WallMessageAbortPuzzle = 0,
    WallMessageAbortHiddenObjects = 1,
    WallMessageSetWallpaper = 2,
    WallMessageWallpaperSet = 3,
};

// The wall's shared state, read and written by its panels.
struct WallShared {
    // Set by the scene switch after `open` returns.
    WallEntrance origin = WallEntrance::MainMenu;
    // The one switch by which a panel stops all wall input during its timed
    // sequences; whoever clears it sets it again.
    bool inputEnabled = true;
    int wallpaperMode = WallpaperStretched;
    int openSlot = kNoWallSlot;
    // Drawn between the centre panels and the frame.
    zest::NodePtr lightNode;
    shell::EffectPool effectPool{shell::LayerWallEffects};
    shell::EffectPool flightPool{shell::LayerWallFlights};
};
WallShared& wallShared();

WallEntrance& WallOrigin();
bool& wallInputEnabled();
// Set while the wall message window (or a question about the wallpaper)
// stands over the wall: the wall's cover byte, which those windows set and
// clear. The wall's update does nothing meanwhile.
bool wallMessageOpen();
void setWallMessageOpen(bool open);
int& WallpaperMode();

// The hero name of a slot: "prometheus" ... "player".
std::string slotHeroName(int slot);
// The active profile's `heroinfo_state` of a slot (0 for a slot outside
// 0..7). A value outside 0..3 comes back as it is.
int slotState(int slot);

// `key` of the configuration table `a21_wall`; a missing key is logged by
// name and reads as nil (0, "" or (0, 0)).
zest::Lua::StackValue wallConfig(const char* key);
zest::PointF wallPoint(const char* key);

namespace A21_WALL {
// Puts the wall up; a slot of 0..7 then plays that slot's medallion opening.
void open(int slot);
// The panels' input, none under a question, during a scene change, while a
// trophy waits or while the wall's own input is off (but a click during a
// medallion's dissolve ends it and is answered); a tip due holds the hero
// and puzzle panels, and a click then brings the tip on at once.
bool update();
bool frame();
bool render();
// Takes the wall down at once, under a leaving transition's curtain.
void closeNow();
}  // namespace A21_WALL

}  // namespace wall
