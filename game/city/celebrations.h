// The city's celebrations. The festival (from the festival window until the
// player leaves the city for the next level) sends rockets up from fixed
// launch points and kites and ribbons across the sky, each on its own random
// timer. The castle fireworks (once a castle part has been built) fire a
// salvo of 30 rockets from a rectangle, each after its own random pause.
//
// A rocket is a motion effect carrying two particle nodes, a head and a
// trail; where the motion ends it bursts into an explosion and a cloud in the
// scene's effect pool. Everything comes from `g_interface.city_celeb` and
// `g_interface.castle_celeb` and the nodes and effects they name:
// "m_firework_move_%1%" (the motion effect and the head node),
// "m_firework_trail_%1%", "m_firework_expl_%1%", "m_firework_cloud_%1%",
// "m_kite_%1%" and "m_ribbon_%1%" (both flying by "m_kite_fly_%1%").
//
// Both belong to the city scene: its frame pass steps them last, its render
// pass draws the rockets right after the depth list and the pool after them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "z_fx.h"
#include "z_particle_node.h"
#include "z_types.h"
#include "z_vector.h"

namespace city {

struct ObjectHooks;

constexpr int kCastleRockets = 30;
constexpr int kFestivalSlots = 10;

// How many variants each part of a rocket has.
struct RocketParts {
    int fx = 0, move = 0, trail = 0, explosion = 0, cloud = 0;
};

struct Rocket {
    enum State { Waiting = 0, Flying = 1, Exploding = 2, Done = 3 };
    int state = Waiting;
    zest::Fx motion;
    std::shared_ptr<zest::ParticleNode> moveNode, trailNode;
    std::string explosionName, cloudName;
    int explosionId = -1;  // its key in the scene's effect pool
};

struct CastleFireworks {
    bool active = false;
    int rocketCount = 0;
    std::array<Rocket, kCastleRockets> rockets;
    std::array<zest::PointF, kCastleRockets> start{};
    std::array<int, kCastleRockets> pause{};    // ms before the rocket takes off
    std::array<int, kCastleRockets> elapsed{};  // ms waited so far
};

// A random timer: fires when more than `next` ms have passed, then draws
// its next interval from min..max - 1.
struct LaunchTimer {
    int next = 0, min = 0, max = 0, elapsed = 0;
};

// Kites or ribbons: moving entries of the effect pool, each flying from a
// point of the start rectangle to one of the end rectangle.
struct Flyers {
    LaunchTimer timer;
    std::array<bool, kFestivalSlots> active{};
    std::array<int, kFestivalSlots> effectId{};
    zest::Rect from, to;
    int nodeCount = 0, fxCount = 0;
};

struct FestivalState {
    bool on = false;
    LaunchTimer rocketTimer;
    // Room for 30 as the castle has; the festival uses the first ten.
    std::array<bool, kCastleRockets> rocketActive{};
    std::array<Rocket, kCastleRockets> rockets;
    Flyers kites, ribbons;
    std::vector<zest::PointF> launchPoints;
    RocketParts parts;
};

namespace M_MAP {

// From the festival window. A missing `city_celeb` or kite or ribbon
// rectangle pair is logged and leaves the festival off.
void startFestival();
// When the city is left for the next level, and with a change of player.
void stopFestival();
// From the castle, set to its level with celebration: a new salvo of 30
// rockets (a salvo still running starts over). A missing `castle_celeb` or
// `firework_rect` is logged and fires nothing.
void startCastleFireworks();

// The scene's frame pass, last: the salvo, then the festival.
void updateCastleFireworks();
void updateFestival();
// The scene's render pass, after the depth list: the festival's rockets,
// then the salvo's (their explosions are in the scene's effect pool).
void drawFestivalFireworks();
void drawCastleFireworks();

const CastleFireworks& castleFireworks();
const FestivalState& festival();

// A random index of a count: 1..n, and 1 for n of 1 or less.
int randomIndex(int n);
// A random point of a rectangle {x1, y1, x2, y2}: each bound truncated toward
// zero, x in x1..x2 - 1 and y in y1..y2 - 1.
zest::PointF randomPointOf(const zest::Rect& r);

// The scene's places of the salvo and the festival.
void installCelebrations(ObjectHooks& fireworks, ObjectHooks& festival);

}  // namespace M_MAP

}  // namespace city
