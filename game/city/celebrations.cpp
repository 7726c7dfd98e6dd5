/*
 * Runs two shows, the castle's single salvo and the lasting festival, which share the rocket steps
 * and the scene's effect pool. Starting a show reads its settings and resets its slots; the frame
 * functions then move each rocket on by its state. A flying rocket owns its motion and particle
 * nodes, but its explosion and cloud belong to the pool, and the rocket keeps just the explosion's
 * id to learn when it is over. The festival reuses ten slots for as long as it is on, while the
 * salvo uses each rocket once and switches itself off after the last.
 */
#include "city/celebrations.h"

#include <algorithm>
#include <boost/format.hpp>

#include "backgrounds/scrolling_layer.h"
#include "city/city_scene.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/typed_lookups.h"
#include "z_core.h"
#include "z_log.h"
#include "z_node.h"
#include "z_random.h"
#include "z_readers.h"
#include "z_sound.h"

namespace city {

namespace {

using zest::Lua::StackValue;

const char* const kCityTable = "city_celeb";
const char* const kCastleTable = "castle_celeb";
const int kSoundVariants = 3;

struct Celebrations {
    CastleFireworks castle;
    FestivalState festival;
};
shell::ModuleState<Celebrations> g_celeb;

// `g_interface.<key>`, logged when it (or `g_interface` itself) is missing.
bool hasTable(const char* key) {
    const StackValue root = shell::gameConfigLua().global("g_interface");
    if (root.isTable() && root[key].isTable()) return true;
    ZLOGF(zest::kLogError,
          boost::format("g_interface.%1% is missing: that celebration stays off") % key);
    return false;
}

// Call it only after hasTable(key) returned true: `g_interface` is indexed here without a check.
StackValue celebTable(const char* key) { return shell::gameConfigLua().global("g_interface")[key]; }

RocketParts readParts(const StackValue& t) {
    RocketParts p;
    p.fx = t["firework_num_fx"].toInt();
    p.move = t["firework_num_move_nodes"].toInt();
    p.trail = t["firework_num_trail_nodes"].toInt();
    p.explosion = t["firework_num_expl_nodes"].toInt();
    p.cloud = t["firework_num_cloud_nodes"].toInt();
    return p;
}

std::string variant(const char* pattern, int count) {
    // The number put into the pattern runs from 1 to `count`: with 3, "m_kite_%1%" becomes
    // "m_kite_1" to "m_kite_3". A count of 0, as from a missing setting, still names variant 1.
    return (boost::format(pattern) % M_MAP::randomIndex(count)).str();
}

// Without a pair both bounds are 0 and so is `next`, which makes the timer fire in every step that
// takes any time.
void startTimer(LaunchTimer& timer, const StackValue& pair) {
    timer.min = pair.isTable() ? pair[1].toInt() : 0;
    timer.max = pair.isTable() ? pair[2].toInt() : 0;
    timer.next = zest::randomInRange(timer.min, timer.max);
    timer.elapsed = 0;
}

// True when the timer fires in this step (and then draws its next interval).
bool stepTimer(LaunchTimer& timer, int ms) {
    timer.elapsed += ms;
    // The interval must be exceeded, not just reached. With `next` 500 and steps of 16 ms, step 31
    // stands at 496 and step 32 fires at 512. The 12 ms over are dropped, and a long step fires
    // once at most.
    if (timer.elapsed <= timer.next) return false;
    timer.next = zest::randomInRange(timer.min, timer.max);
    timer.elapsed = 0;
    return true;
}

void playVariant(const char* pattern) {
    M_MAP::playSceneSound(variant(pattern, kSoundVariants), zest::kDefaultFade);
}

void moveNodes(Rocket& r) {
    const float x = r.motion.getX(), y = r.motion.getY();
    if (r.moveNode) r.moveNode->setPosition(x, y, true);
    if (r.trailNode) r.trailNode->setPosition(x, y, true);
}

// A rocket put at its start: its motion, head, trail, explosion and cloud
// chosen among their variants.
void prepareRocket(Rocket& r, const RocketParts& parts, float x, float y) {
    r.explosionId = -1;
    // The motion effect and the head node share a name pattern but draw their numbers separately,
    // each from its own count, so motion 2 may carry head 1.
    r.motion.startNamed(variant("m_firework_move_%1%", parts.fx), x, y, zest::Fx::kDescriptorPos,
                        zest::Fx::kDescriptorPos);
    r.moveNode = shell::getParticleNode(variant("m_firework_move_%1%", parts.move));
    r.trailNode = shell::getParticleNode(variant("m_firework_trail_%1%", parts.trail));
    // Needs the motion started and the nodes fetched above, as it copies the motion's place to
    // them.
    moveNodes(r);
    r.explosionName = variant("m_firework_expl_%1%", parts.explosion);
    r.cloudName = variant("m_firework_cloud_%1%", parts.cloud);
}

int addAt(const std::string& node, float x, float y) {
    shell::EffectSpec spec;
    spec.nodeName = node;
    spec.hasPos = true;
    spec.x = x;
    spec.y = y;
    return M_MAP::state().sceneEffectPool.add(spec);
}

// A flying rocket's step: it follows its motion and, where that ends, bursts.
void stepFlying(Rocket& r) {
    r.motion.update(-1.0f);
    moveNodes(r);
    if (!r.motion.isFinished()) return;
    // The stopped nodes stay in the rocket and are still drawn while it explodes.
    if (r.moveNode) r.moveNode->stopParticles(false);
    if (r.trailNode) r.trailNode->stopParticles(false);
    const float x = r.motion.getX(), y = r.motion.getY();
    // Only the explosion's id is kept. The cloud plays on its own in the pool and does not hold up
    // the rocket's end.
    r.explosionId = addAt(r.explosionName, x, y);
    addAt(r.cloudName, x, y);
    r.state = Rocket::Exploding;
    playVariant("city_celeb_fw_fire_%1%");
}

bool explosionGone(const Rocket& r) {
    return M_MAP::state().sceneEffectPool.isFinished(r.explosionId);
}

void drawRocket(const Rocket& r) {
    if (r.moveNode) zest::drawNode(r.moveNode);
    if (r.trailNode) zest::drawNode(r.trailNode);
}

// Both rectangles of a kite or ribbon table; false when either is missing.
bool readFlyers(Flyers& f, const StackValue& t, const char* rects, const char* time,
                const char* nodes, const char* fxs) {
    const StackValue pair = t[rects];
    // A failure on the second rectangle leaves `from` already replaced. That does no harm as long
    // as the caller keeps the festival off.
    if (!pair.isTable() || !backgrounds::readRect(f.from, pair[1]) ||
        !backgrounds::readRect(f.to, pair[2])) {
        ZLOGF(zest::kLogError,
              boost::format("g_interface.%1%.%2% lacks a rectangle: the festival stays off") %
                  kCityTable % rects);
        return false;
    }
    startTimer(f.timer, t[time]);
    // A restart frees the slots of flights that may still be in the pool; the pool entries
    // themselves are not touched here.
    f.active.fill(false);
    f.effectId.fill(-1);
    f.nodeCount = t[nodes].toInt();
    f.fxCount = t[fxs].toInt();
    return true;
}

void stepFlyers(Flyers& f, const char* nodePattern, int ms) {
    shell::EffectPool& pool = M_MAP::state().sceneEffectPool;
    if (stepTimer(f.timer, ms)) {
        // One firing launches one flyer into the first free slot. With all ten in use the firing
        // is lost, since the timer has already begun its next interval.
        for (int k = 0; k < kFestivalSlots; ++k) {
            if (f.active[k]) continue;
            f.active[k] = true;
            f.effectId[k] = -1;
            const zest::PointF a = M_MAP::randomPointOf(f.from);
            const zest::PointF b = M_MAP::randomPointOf(f.to);
            f.effectId[k] =
                pool.playMoving(variant(nodePattern, f.nodeCount),
                                variant("m_kite_fly_%1%", f.fxCount), a.x, a.y, b.x, b.y);
            break;
        }
    }
    // Runs in every step, launch or not, so a slot is free again as soon as the pool reports its
    // flight finished.
    for (int k = 0; k < kFestivalSlots; ++k)
        if (f.active[k] && pool.isFinished(f.effectId[k])) f.active[k] = false;
}

void launchFestivalRocket(FestivalState& f) {
    int j = 0;
    while (j < kFestivalSlots && f.rocketActive[j]) ++j;
    // With ten rockets up or no launch point this firing is dropped, and the next chance comes
    // with the next interval.
    if (j == kFestivalSlots || f.launchPoints.empty()) return;
    f.rocketActive[j] = true;
    Rocket& r = f.rockets[j];
    // Festival rockets skip Waiting: updateFestival() has no step out of that state, so a waiting
    // rocket would keep its slot until the next startFestival().
    r.state = Rocket::Flying;
    // randomIndex() counts from 1, hence the - 1: four points give the indices 0 to 3. The list
    // must not be empty here, as even a count of 0 yields index 0.
    const zest::PointF& p =
        f.launchPoints[M_MAP::randomIndex(static_cast<int>(f.launchPoints.size())) - 1];
    prepareRocket(r, f.parts, p.x, p.y);
    playVariant("city_celeb_fw_trail_%1%");
}

}  // namespace

namespace M_MAP {

const CastleFireworks& castleFireworks() { return g_celeb->castle; }
const FestivalState& festival() { return g_celeb->festival; }

int randomIndex(int n) { return zest::randomInRange(0, n) + 1; }

zest::PointF randomPointOf(const zest::Rect& r) {
    // The bounds lose their fractions before the draw: 10.9 and 20.7 become 10 and 20, and x falls
    // in 10 to 19.
    const int x = zest::randomInRange(static_cast<int>(r.x1), static_cast<int>(r.x2));
    const int y = zest::randomInRange(static_cast<int>(r.y1), static_cast<int>(r.y2));
    return {static_cast<float>(x), static_cast<float>(y)};
}

void startFestival() {
    FestivalState& f = g_celeb->festival;
    // Off until everything has been read, so a restart that fails also ends a festival already
    // running.
    f.on = false;
    if (!hasTable(kCityTable)) return;
    const StackValue t = celebTable(kCityTable);
    if (!readFlyers(f.kites, t, "kite_rect", "kite_time", "kite_num_node", "kite_num_fx") ||
        !readFlyers(f.ribbons, t, "ribbon_rect", "ribbon_time", "ribbon_num_node", "ribbon_num_fx"))
        return;
    startTimer(f.rocketTimer, t["firework_time"]);
    f.parts = readParts(t);
    // Rockets rise only from the points the table holds. A count of 0 or 1,
    // or none at all, still launches from the first point, as any count
    // below 2 draws the first.
    f.launchPoints.clear();
    const int wanted = std::max(1, t["firework_num_pos"].toInt());
    const StackValue points = t["firework_pos"];
    const int held = points.isTable() ? points.length() : 0;
    if (wanted > held)
        ZLOGF(zest::kLogError,
              boost::format("g_interface.%1%: launch points %2% wanted (firework_num_pos), %3% "
                            "held (firework_pos); rockets rise from those held") %
                  kCityTable % wanted % held);
    // Entries that are no tables are left out, so the list can end up shorter than the count, or
    // empty; launchFestivalRocket() checks for that.
    for (int i = 1; i <= std::min(wanted, held); ++i)
        if (points[i].isTable()) f.launchPoints.push_back(zest::luaToVector(points[i]));
    for (int j = 0; j < kFestivalSlots; ++j) f.rocketActive[j] = false;
    f.on = true;
}

// Clears just the flag. Rockets in the air are no longer moved or drawn, and their slots are freed
// by the next start. Kites, ribbons and explosions already in the pool are not removed here.
void stopFestival() { g_celeb->festival.on = false; }

void startCastleFireworks() {
    CastleFireworks& c = g_celeb->castle;
    // Both early returns come before any change to the state, so a salvo already running goes on
    // undisturbed.
    if (!hasTable(kCastleTable)) return;
    const StackValue t = celebTable(kCastleTable);
    zest::Rect rect;
    if (!backgrounds::readRect(rect, t["firework_rect"])) {
        ZLOGF(zest::kLogError,
              boost::format("g_interface.%1%.firework_rect is missing: no castle fireworks") %
                  kCastleTable);
        return;
    }
    const RocketParts parts = readParts(t);
    const StackValue pause = t["firework_pause"];
    c.active = true;
    c.rocketCount = kCastleRockets;
    for (int i = 0; i < kCastleRockets; ++i) {
        Rocket& r = c.rockets[i];
        r.state = Rocket::Waiting;
        c.elapsed[i] = 0;
        c.start[i] = randomPointOf(rect);
        // Every rocket is made ready at once, but its motion does not advance while it waits, so
        // it still takes off from its start point.
        prepareRocket(r, parts, c.start[i].x, c.start[i].y);
        // The second bound is left out: a pair of 0 and 3000 gives 0 to 2999 ms. Without a pair
        // the pause is 0 and the rocket leaves in the first step that takes time.
        c.pause[i] = pause.isTable() ? zest::randomInRange(pause[1].toInt(), pause[2].toInt())
                                     : zest::randomInRange(0, 0);
    }
}

void updateCastleFireworks() {
    CastleFireworks& c = g_celeb->castle;
    if (!c.active) return;
    const int ms = zest::getFrameDeltaMs();
    bool allDone = true;
    for (int i = 0; i < c.rocketCount; ++i) {
        Rocket& r = c.rockets[i];
        if (r.state == Rocket::Flying) stepFlying(r);
        if (r.state == Rocket::Exploding && explosionGone(r)) r.state = Rocket::Done;
        // Tested after the flying step, so a rocket that takes off now is first drawn at its start
        // and moves from the next step on.
        if (r.state == Rocket::Waiting) {
            c.elapsed[i] += ms;
            if (c.elapsed[i] > c.pause[i]) {
                r.state = Rocket::Flying;
                playVariant("city_celeb_fw_trail_%1%");
            }
        }
        allDone = allDone && r.state == Rocket::Done;
    }
    // Clearing the flag also lets the festival's launch timer run again.
    if (allDone) c.active = false;
}

void updateFestival() {
    FestivalState& f = g_celeb->festival;
    if (!f.on) return;
    const int ms = zest::getFrameDeltaMs();
    // The launch timer stands still while the castle's salvo runs.
    if (!g_celeb->castle.active && stepTimer(f.rocketTimer, ms)) launchFestivalRocket(f);
    // Only new launches wait for the salvo; rockets already up, kites and ribbons go on meanwhile.
    for (int j = 0; j < kFestivalSlots; ++j) {
        if (!f.rocketActive[j]) continue;
        Rocket& r = f.rockets[j];
        if (r.state == Rocket::Flying) stepFlying(r);
        if (r.state == Rocket::Exploding && explosionGone(r)) f.rocketActive[j] = false;
    }
    stepFlyers(f.kites, "m_kite_%1%", ms);
    stepFlyers(f.ribbons, "m_ribbon_%1%", ms);
}

void drawFestivalFireworks() {
    const FestivalState& f = g_celeb->festival;
    if (!f.on) return;
    for (int j = 0; j < kFestivalSlots; ++j)
        if (f.rocketActive[j]) drawRocket(f.rockets[j]);
}

void drawCastleFireworks() {
    const CastleFireworks& c = g_celeb->castle;
    if (!c.active) return;
    // Waiting rockets already have their nodes placed at the start point, so without this test all
    // 30 would show before take-off.
    for (int i = 0; i < c.rocketCount; ++i)
        if (c.rockets[i].state > Rocket::Waiting) drawRocket(c.rockets[i]);
}

void installCelebrations(ObjectHooks& fireworks, ObjectHooks& festival) {
    fireworks.load = [] { shell::assignFresh(g_celeb->castle); };
    fireworks.frame = updateCastleFireworks;
    fireworks.renderOver = drawCastleFireworks;
    festival.load = [] { shell::assignFresh(g_celeb->festival); };
    festival.frame = updateFestival;
    festival.renderOver = drawFestivalFireworks;
    festival.resetForProfile = stopFestival;
}

}  // namespace M_MAP

}  // namespace city
