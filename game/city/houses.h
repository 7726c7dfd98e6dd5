// The dwellings of the city map. Up to 20 houses stand at fixed places; each
// comes up with its appearance effect once the city's population reaches
// what that house needs, and stays up. A house that is up has a window light
// that goes on and off and two chimney smokes that start and stop, each on
// random timers of its own, and a hover text of its own.
//
// The city scene loads, refreshes and drives the houses through its houses
// hooks (`installHooks`); the people read which houses are up, the map
// messages and their window read a house's centre, and a port built over
// house 10 hides it.
#pragma once

#include <array>
#include <memory>

#include "shell/hover_texts.h"
#include "z_node.h"
#include "z_particle_node.h"
#include "z_types.h"

namespace city {

struct ObjectHooks;

constexpr int kMaxHouses = 20;
// The house (by index) that stands where the port is built: the port takes
// it down.
constexpr int kPortHouse = 9;

// A phase duration is drawn from [min, max - 1] (min when min >= max - 1).
struct PhaseRange {
    int min = 0;
    int max = 0;
};

struct HouseRecords {
    // The houses' own hover texts: one entry "house_<n>" per shown house.
    shell::CoverTextManager houseHoverTexts;
    std::array<bool, kMaxHouses> isShown{};
    std::array<zest::PointF, kMaxHouses> centerPos{};
    int houseCount = 0;
    std::array<zest::NodePtr, kMaxHouses> houseNodes;
    std::array<zest::NodePtr, kMaxHouses> lightNodes;  // children of the house nodes
    std::array<std::shared_ptr<zest::ParticleNode>, kMaxHouses> smokeNodes1, smokeNodes2;
    std::array<int, kMaxHouses> needMen{};  // the population at which a house comes up
    std::array<bool, kMaxHouses> lightOn{};
    std::array<int, kMaxHouses> lightTime{};  // ms of the light's current phase
    std::array<int, kMaxHouses> lightElapsed{};
    PhaseRange lightOffTime, lightOnTime;
    std::array<bool, kMaxHouses> smokeOn{};
    std::array<int, kMaxHouses> smokeTime{};
    std::array<int, kMaxHouses> smokeElapsed{};
    PhaseRange smokeOffTime, smokeOnTime;
};

namespace M_HOUSES {

// The one record of the houses.
HouseRecords& houses();

// Builds every house from `m_common` and the active profile's house flags,
// then the hover texts. The count is held to 20 and to the lengths of the
// need and centre lists (an Error names the key); a missing phase range is
// logged and reads {0, 0}.
void load();
// The hover texts anew: one entry per shown house, in index order.
void refreshCoverTexts();
// Every hidden house whose need the profile's `men` meets comes up with
// "m_house_app" and its profile flag set; the people re-evaluate when one
// did.
void showNewHouses();
// Without keepShown every house is first taken down (the profile keeps its
// flags), so each one due comes up again with its effect; then the new
// houses show.
void refresh(bool keepShown);
// Takes a shown house and its hover entry down; the profile keeps its flag.
void hideHouse(int index);
// The frame step of the lights, then of the smokes, of the shown houses.
void updateLights();
// The hover texts' step, unless another city object took the mouse first.
// Houses take no clicks and never take the mouse.
void handleInput();
// Every shown house (with its light and smokes) into the depth draw list.
void render();

bool isShown(int index);
zest::PointF centerPos(int index);

// The houses' places in the city scene's passes.
void installHooks(ObjectHooks& hooks);

}  // namespace M_HOUSES

}  // namespace city
