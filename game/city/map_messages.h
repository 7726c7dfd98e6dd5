// The map messages: speech bubbles over a house or a building of the city
// that hold a message for the player (a level's own message, a building's
// news). A bubble waits a moment, pops up with a sound, lights under the
// mouse, and a click opens the message window with its content; the bubble
// is then gone. Every slot is mirrored in the player profile, so messages
// survive a save; Play on the city map opens the oldest one first.
#pragma once

#include <string>

#include "shell/player_profile.h"
#include "z_node.h"

namespace city {

struct ObjectHooks;

// Place numbers a message may name: the houses and the building slots.
constexpr int kMessageHouses = 20;

// One bubble of the board.
struct MapMessage {
    bool active = false;
    int slot = 0;  // also its index in the profile's arrays
    int guin = 0;  // posting number: smaller is older
    bool hovered = false;
    zest::NodePtr main, messageMain, message, light;
    std::string placeKind;  // "house" or "build"
    int placeNumber = 0;    // house index, or BuildingId
    std::string name;       // the content the message window shows
    bool waiting = false;   // not shown yet
    int timer = 0;          // ms waited
    int pause = 0;          // ms to wait before it shows
    std::string areaGroup, areaName;
    float x = 0, y = 0;

    void createNodes(int slotNumber);
    void loadFromProfile();
    void set(const std::string& kind, int number, const std::string& messageName, bool withPause);
    void place();
    void open(bool beforePlay);
    void handleInput();
    void frame();
    void render();
};

// Whether a place kind and number name a house or a building slot that
// exists; other kinds are not checked.
bool messagePlaceInRange(const std::string& kind, int number);

namespace M_MSG {
// The ten slots' nodes, made once when the city loads, then the profile's.
void init();
// The profile's messages into the slots (a change of player).
void loadFromProfile();
void handleInput();
void frame();
void render();
// Into the first free slot; with all ten taken the message is dropped. A
// house or building out of range is refused with an Error.
void post(const std::string& placeKind, int placeNumber, const std::string& messageName,
          bool withPause);
bool anyActive();
// Some bubble stands over its place for the player to click: its pause is
// over and the shop, which hides the bubbles, is not up.
bool anyShown();
// Opens the oldest message for the Play button: true when there was one.
bool openOldestBeforePlay();
// The board's places in the city scene's passes.
void installHooks(ObjectHooks& hooks);

// What tests read.
const MapMessage& slot(int index);
}  // namespace M_MSG

}  // namespace city
