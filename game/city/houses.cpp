/*
 * Keeps the city's houses in one record and moves them through their states. `load` fills the
 * record from `m_common` and the profile, `showNewHouses` raises `isShown` for each house the
 * population allows, and the frame step, the hover texts and `render` then pass over houses that
 * are not shown. The scene reaches all this through the hooks set in `installHooks`. `load` has to
 * run first: until it sets `houseCount`, the loops over the houses do nothing.
 */
#include "city/houses.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "z_core.h"
#include "z_log.h"
#include "z_random.h"
#include "z_readers.h"

namespace city {

namespace {

const char* const kHoverGroup = "map";

shell::ModuleState<HouseRecords> g_houses;

// Node and text names count from 1 while the arrays count from 0, so index 9 with "house_%1%"
// gives "house_10".
std::string numbered(const char* pattern, int index) {
    return (boost::format(pattern) % (index + 1)).str();
}

// A missing range would end the game at the first switch; it reads {0, 0}
// instead, and the phase then switches at every frame that has time.
PhaseRange readRange(const zest::Lua::StackValue& common, const char* key) {
    // When `common` is no table it is passed on as it is, so the one test below catches both a
    // missing `m_common` and a missing range.
    const zest::Lua::StackValue pair = common.isTable() ? common[key] : common;
    if (!pair.isTable()) {
        ZLOGF(zest::kLogError,
              boost::format("m_common has no range [%1%]; the houses read it as {0, 0}") % key);
        return {};
    }
    return {pair[1].toInt(), pair[2].toInt()};
}

int draw(const PhaseRange& r) { return zest::randomInRange(r.min, r.max); }

// The houses are limited by the records and by the lists that describe
// them: no house reads past a list.
int houseCountWithin(const zest::Lua::StackValue& common) {
    int count = common.isTable() ? common["num_houses"].toInt() : 0;
    // The arrays of `HouseRecords` hold `kMaxHouses` entries, so a larger count would index past
    // their ends.
    if (count > kMaxHouses) {
        ZLOGF(zest::kLogError,
              boost::format("m_common.num_houses [%1%] is more than %2%; the city has %2% houses") %
                  count % kMaxHouses);
        count = kMaxHouses;
    }
    count = std::max(count, 0);
    for (const char* key : {"house_need_men_to_live", "house_center_pos"}) {
        const zest::Lua::StackValue list = common.isTable() ? common[key] : common;
        const int length = list.isTable() ? list.length() : 0;
        // The shortened count carries over to the next key, so the shortest list decides:
        // `num_houses` 20 with lists of 18 and 15 gives 18, then 15.
        if (length < count) {
            ZLOGF(zest::kLogError, boost::format("m_common.%1% lists %2% houses of %3%; the city "
                                                 "has %2% houses") %
                                       key % length % count);
            count = length;
        }
    }
    return count;
}

// Draws from the off ranges, so `load` must read the phase ranges before it calls this. Each house
// starts with its light off and its smokes stopped, in the middle of no phase: the elapsed times
// begin at 0.
void loadHouse(HouseRecords& h, int i, const zest::Lua::StackValue& common) {
    h.houseNodes[i] = shell::createSceneNode(numbered("m_house_%1%", i));
    h.lightNodes[i] = shell::createSceneNode(numbered("m_house_light_%1%", i));
    h.smokeNodes1[i] = shell::getParticleNode(numbered("m_house_smoke_%1%_1", i));
    h.smokeNodes2[i] = shell::getParticleNode(numbered("m_house_smoke_%1%_2", i));

    h.lightNodes[i]->setFx("noalpha");
    h.lightOn[i] = false;
    h.lightTime[i] = draw(h.lightOffTime);
    h.lightElapsed[i] = 0;

    h.smokeNodes1[i]->stopParticles(false);
    h.smokeNodes2[i]->stopParticles(false);
    h.smokeOn[i] = false;
    h.smokeTime[i] = draw(h.smokeOffTime);
    h.smokeElapsed[i] = 0;

    // As children of the house node the light and the smokes are drawn with it, which is why
    // `render` adds only the house node.
    h.houseNodes[i]->addChild(h.lightNodes[i], false);
    h.houseNodes[i]->addChild(h.smokeNodes1[i], false);
    h.houseNodes[i]->addChild(h.smokeNodes2[i], false);

    // Lua lists count from 1, hence `i + 1`. `houseCountWithin` has already held the count to the
    // length of both lists.
    h.needMen[i] = common["house_need_men_to_live"][i + 1].toInt();
    const zest::Lua::StackValue centre = common["house_center_pos"][i + 1];
    if (!centre.isTable())
        ZLOGF(
            zest::kLogError,
            boost::format("m_common.house_center_pos[%1%] is no {x, y}; read as {0, 0}") % (i + 1));
    h.centerPos[i] = zest::luaToVector(centre);
    // A house the profile already has stands from the start, without the "m_house_app" effect that
    // `showNewHouses` gives to new ones.
    h.isShown[i] = shell::playerProfile().is_map_house[i];
}

// One switch of a light or smoke phase once its time is over.
bool phaseOver(int& elapsed, int time, int ms) {
    // The time must be exceeded, not just reached: with a time of 100 and frames of 40 ms the sum
    // goes 40, 80, 120 and the third frame switches. The caller sets `elapsed` back to 0.
    elapsed += ms;
    return elapsed > time;
}

}  // namespace

namespace M_HOUSES {

HouseRecords& houses() { return *g_houses; }

void load() {
    HouseRecords& h = *g_houses;
    const zest::Lua::StackValue common = shell::gameConfigLua().global("m_common");
    h.houseCount = houseCountWithin(common);
    h.lightOffTime = readRange(common, "houses_light_time_off");
    h.lightOnTime = readRange(common, "houses_light_time_on");
    h.smokeOffTime = readRange(common, "houses_smoke_time_off");
    h.smokeOnTime = readRange(common, "houses_smoke_time_on");
    for (int i = 0; i < h.houseCount; ++i) loadHouse(h, i, common);
    // Comes after the loop because the entries follow the `isShown` flags that `loadHouse` sets.
    refreshCoverTexts();
}

void refreshCoverTexts() {
    HouseRecords& h = *g_houses;
    h.houseHoverTexts.init(kHoverGroup);
    for (int i = 0; i < h.houseCount; ++i)
        if (h.isShown[i]) h.houseHoverTexts.add(numbered("house_%1%", i));
}

void showNewHouses() {
    HouseRecords& h = *g_houses;
    shell::PlayerProfile& p = shell::playerProfile();
    bool cameUp = false;
    for (int i = 0; i < h.houseCount; ++i) {
        // The need itself is enough: a house that needs 50 stays hidden at 49 men and comes up at
        // 50.
        if (h.isShown[i] || h.needMen[i] > p.men) continue;
        // The flag in the profile lets the next `load` show the house at once.
        p.is_map_house[i] = true;
        h.isShown[i] = true;
        h.houseNodes[i]->setFx("m_house_app");
        cameUp = true;
    }
    // Runs even when no house came up, because `refresh(false)` has just cleared the flags and the
    // old entries would otherwise remain.
    refreshCoverTexts();
    // Called once after the loop, so the people see every house of this round already up.
    if (cameUp) M_MAP::refreshPeople();
}

void refresh(bool keepShown) {
    // From here only the population decides: a house whose need is above the profile's `men` stays
    // down, even with its profile flag set.
    if (!keepShown) g_houses->isShown.fill(false);
    showNewHouses();
}

// Only the record changes, so a later `showNewHouses` raises the house again if its need is met; a
// caller that wants it down has to call this after that.
void hideHouse(int index) {
    HouseRecords& h = *g_houses;
    if (index < 0 || index >= h.houseCount || !h.isShown[index]) return;
    h.isShown[index] = false;
    h.houseHoverTexts.remove(numbered("house_%1%", index));
}

void updateLights() {
    HouseRecords& h = *g_houses;
    const int ms = zest::getFrameDeltaMs();
    for (int i = 0; i < h.houseCount; ++i) {
        // `isShown` is tested first so that `phaseOver` adds no time for a hidden house: its timer
        // stands still until the house is up.
        if (!h.isShown[i] || !phaseOver(h.lightElapsed[i], h.lightTime[i], ms)) continue;
        h.lightOn[i] = !h.lightOn[i];
        // The flag has flipped by now, so the new phase picks the range: a light just switched on
        // draws from `lightOnTime`.
        h.lightTime[i] = draw(h.lightOn[i] ? h.lightOnTime : h.lightOffTime);
        // Time beyond the phase is dropped, not carried over, so even a very long frame switches a
        // light only once.
        h.lightElapsed[i] = 0;
        h.lightNodes[i]->setFx(h.lightOn[i] ? "m_houses_lights" : "noalpha");
    }
    for (int i = 0; i < h.houseCount; ++i) {
        if (!h.isShown[i] || !phaseOver(h.smokeElapsed[i], h.smokeTime[i], ms)) continue;
        h.smokeOn[i] = !h.smokeOn[i];
        h.smokeTime[i] = draw(h.smokeOn[i] ? h.smokeOnTime : h.smokeOffTime);
        h.smokeElapsed[i] = 0;
        // Both smokes of a house share one flag and one timer, so they start and stop together.
        for (const auto& smoke : {h.smokeNodes1[i], h.smokeNodes2[i]}) {
            if (h.smokeOn[i])
                smoke->fire();
            else
                smoke->stopParticles(false);
        }
    }
}

// An object in front of the houses that took the mouse takes the caption too:
// a house's caption never stays up beside the object's own.
void handleInput() {
    if (M_MAP::mouseTaken())
        g_houses->houseHoverTexts.reset();
    else
        g_houses->houseHoverTexts.update();
}

void render() {
    const HouseRecords& h = *g_houses;
    for (int i = 0; i < h.houseCount; ++i)
        if (h.isShown[i]) depthDrawList().addAtNodeY(h.houseNodes[i]);
}

// The check is against the array size, not `houseCount`: slots past the count were never loaded
// and still read false.
bool isShown(int index) { return index >= 0 && index < kMaxHouses && g_houses->isShown[index]; }

zest::PointF centerPos(int index) {
    return index >= 0 && index < kMaxHouses ? g_houses->centerPos[index] : zest::PointF();
}

void installHooks(ObjectHooks& hooks) {
    hooks.load = load;
    // Waits until every object has loaded, since it may call `M_MAP::refreshPeople`.
    hooks.afterLoad = showNewHouses;
    hooks.resetForProfile = [] { refresh(false); };
    hooks.frame = updateLights;
    hooks.input = handleInput;
    hooks.render = render;
    hooks.renderHover = [] {
        shell::CoverTextManager& texts = g_houses->houseHoverTexts;
        // The keep-out areas are gathered only when a caption is up to be placed.
        if (texts.isShown()) texts.render(M_MAP::captionKeepOut());
    };
    hooks.clearHover = [] { g_houses->houseHoverTexts.reset(); };
}

}  // namespace M_HOUSES

}  // namespace city
