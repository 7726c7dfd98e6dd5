// Cost of a crowded city: 200 people from the demo people file (its eight
// kinds in turn, every one always present) walking their step scripts over
// the city's landscape and its 28 buildings, stepped and drawn per frame
// through the depth draw list on the real headless platform at a fixed frame
// delta, against the same quads (counted at the platform layer) drawn bare
// through the platform.
//
// The run is split into repeats; each times its scene frames, then the bare
// frames of its last scene frame's quads, so that a change of machine load
// hits both paths. The medians over the repeats are the figures.
//
//   people_bench [frames per repeat = 200] [repeats = 5] [warm-up frames = 600]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <lua.hpp>
#include <string>
#include <vector>

#include "bench_content.h"
#include "bench_platform.h"
#include "city/building_catalogue.h"
#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "city/landscape.h"
#include "city/people.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "recording_platform.h"
#include "shell/game_config.h"
#include "shell/timers.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_texture.h"

using namespace zest;

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kCityTextures = 300;

// Every demo person again as "bench_<kind>", present whatever the city.
const char* const kAlwaysPresent =
    "bench_kinds = {}\n"
    "for _, kind in ipairs(different_man) do\n"
    "  local t = {}\n"
    "  for k, v in pairs(_G[kind]) do t[k] = v end\n"
    "  t.add_term = {}\n"
    "  _G['bench_' .. kind] = t\n"
    "  bench_kinds[#bench_kinds + 1] = 'bench_' .. kind\n"
    "end\n";

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RepeatArgs args;
    if (!bench::readRepeatArgs(argc, argv, "people_bench", args)) return 2;
    const int frames = args.frames, repeats = args.repeats, warmup = args.warmup;
    bench::RecordingPlatform rec;
    if (!rec.start("people bench", kDelta)) return 1;

    initTextures();
    if (!bench::loadContent()) return 1;
    Lua::State& people = city::M_MAP::peopleScript();
    if (people.doFile(city::M_MAP::peopleFilePath()) != 0 ||
        luaL_dostring(people.raw(), kAlwaysPresent) != 0) {
        std::fprintf(stderr, "cannot read the people file\n");
        return 1;
    }
    seedRandom(12345);
    shell::resetFrameTick();
    loadTextureGroup(kCityTextures);
    city::M_LANDSCAPE::load();

    // The 28 buildings as they stand, each at its own foot.
    std::vector<NodePtr> buildings;
    const Lua::StackValue common = shell::gameConfigLua().global("m_common");
    for (int id = 0; id < 28; ++id) {
        const std::string name = city::buildingNameFromIndex(id);
        NodePtr node = createNode(common[name]["nodes"][1][1].toString());
        buildings.push_back(node);
    }

    // Every mode's terms hold in a city this size.
    city::CityEconomy& e = city::cityEconomy();
    e.population = e.workingMen = e.freeMen = 1000;
    const Lua::StackValue kinds = people.global("bench_kinds");
    const int kindCount = kinds.length();
    city::M_MAP::state().peopleCount = city::kMaxPeople;
    for (int i = 0; i < city::kMaxPeople; ++i) {
        const std::string key = kinds[i % kindCount + 1].toString();
        city::M_MAN::load(i, key, people.global(key));
        city::M_MAN::refresh(i);
    }

    city::DepthDrawList& list = city::depthDrawList();
    auto stepPeople = [&] {
        shell::updateFrameTick();
        city::M_LANDSCAPE::render();
        for (const NodePtr& node : buildings) list.addAtNodeY(node);
        for (int i = 0; i < city::kMaxPeople; ++i) city::M_MAN::frame(i);
        for (int i = 0; i < city::kMaxPeople; ++i) city::M_MAN::render(i);
        list.flush();
    };
    auto sceneFrame = [&](bool draw) { return rec.timeFrame(draw, stepPeople); };
    for (int i = 0; i < warmup; ++i) sceneFrame(true);

    int onMap = 0;
    for (int i = 0; i < city::kMaxPeople; ++i) onMap += city::M_MAN::man(i).visible;
    std::vector<double> scenes, updates, bares, ratios;
    size_t quadCount = 0;
    for (int r = 0; r < repeats; ++r) {
        double scene = 0, update = 0, bare = 0;
        for (int i = 0; i < frames; ++i) scene += sceneFrame(true);
        const std::vector<platform::Quad> quads = rec.quads;
        quadCount = quads.size();
        for (int i = 0; i < frames; ++i) update += sceneFrame(false);
        for (int i = 0; i < frames; ++i) bare += rec.drawBare(quads);
        scene /= frames;
        update /= frames;
        bare /= frames;
        std::printf(
            "repeat %d: scene %.3f ms, update share %.3f ms, bare %.3f ms (%zu quads), "
            "ratio %.3f\n",
            r + 1, scene, update, bare, quads.size(), scene / bare);
        scenes.push_back(scene);
        updates.push_back(update);
        bares.push_back(bare);
        ratios.push_back(scene / bare);
    }
    std::printf("frames: %d x %d repeats after %d warm-up, delta %.4f s\n", frames, repeats, warmup,
                kDelta);
    std::printf("people: %d loaded, %d on the map; %zu buildings; %zu quads per frame\n",
                city::kMaxPeople, onMap, buildings.size(), quadCount);
    std::printf("median scene frame: %.3f ms\n", bench::median(scenes));
    std::printf("median update share: %.3f ms\n", bench::median(updates));
    std::printf("median bare quads:   %.3f ms\n", bench::median(bares));
    std::printf("median ratio scene/bare: %.3f (goal: at most 2)\n", bench::median(ratios));

    buildings.clear();
    freeAllTextures();
    setPlatformInterface(nullptr);
    rec.shutdown();
    return 0;
}
