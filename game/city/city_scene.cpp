#include "city/city_scene.h"

#include <boost/format.hpp>
#include <iterator>
#include <memory>

#include "city/building_slots.h"
#include "city/castle.h"
#include "city/celebrations.h"
#include "city/city_economy.h"
#include "city/city_hooks.h"
#include "city/depth_draw_list.h"
#include "city/houses.h"
#include "city/landscape.h"
#include "city/map_messages.h"
#include "city/museum.h"
#include "city/people.h"
#include "city/trees.h"
#include "level/level_hooks.h"
#include "level_windows/a8_tips.h"
#include "shell/content_errors.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/intersect_areas.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/popup_place.h"
#include "shell/scene_layers.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_log.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_sound.h"
#include "z_texture.h"

namespace city {

namespace {

constexpr int kTextureGroup = 300;
constexpr int kLoopFade = 2000;
constexpr int kRiverPan = 70;
constexpr int kTipMillMessage = 74;
constexpr int kTipCustomMessage = 76;
const char* const kRiverLoop = "city_ambient_river_loop";
const char* const kWindLoop = "city_ambient_wind_loop";
const char* const kHoverGroup = "map";
const char* const kStepAreas[] = {"s_step_1", "s_step_2", "s_step_3", "s_step_4", "s_step_5"};

shell::ModuleState<SceneState> g_state;
shell::ModuleState<SceneSounds> g_sounds;

// The people file runs in a Lua state of its own; the game's reset gives a
// fresh one.
struct PeopleScript {
    std::unique_ptr<zest::Lua::State> lua = std::make_unique<zest::Lua::State>();
};
shell::ModuleState<PeopleScript> g_people;

// The objects the game has. Each city object sets its hooks here when it
// arrives; until then its places in the passes are skipped. A fresh wiring
// (the game's reset) gives back what a test replaced.
struct ObjectWiring {
    ObjectWiring();
    std::array<ObjectHooks, static_cast<int>(CityObject::Count)> hooks;
    PeopleHooks people;
};
shell::ModuleState<ObjectWiring> g_wiring;

ObjectWiring::ObjectWiring() {
    M_TREES::installHooks(hooks[static_cast<int>(CityObject::Trees)]);
    M_HOUSES::installHooks(hooks[static_cast<int>(CityObject::Houses)]);
    M_MUSEUM::installHooks(hooks[static_cast<int>(CityObject::Museum)]);
    M_CASTLE::installHooks(hooks[static_cast<int>(CityObject::Castle)]);
    ObjectHooks& slots = hooks[static_cast<int>(CityObject::Slots)];
    slots.load = [] {
        BuildingScene& scene = buildingScene();
        scene.hoverTexts = &g_state->hoverTexts;
        scene.sceneEffects = &g_state->sceneEffects;
        scene.refreshPeople = M_MAP::refreshPeople;
        loadBuildingSlots();
    };
    slots.resetForProfile = syncBuildingSlotsFromProfile;
    slots.input = [] {
        bool taken = g_state->mouseTaken;
        handleBuildingInput(taken);
        g_state->mouseTaken = taken;
    };
    slots.frame = frameBuildingSlots;
    slots.render = renderBuildingSlots;
    slots.clearHover = clearBuildingHovers;
    M_MAN::installHooks(people);
    M_MSG::installHooks(hooks[static_cast<int>(CityObject::Bubbles)]);
    M_MAP::installCelebrations(hooks[static_cast<int>(CityObject::CastleFireworks)],
                               hooks[static_cast<int>(CityObject::Festival)]);
}

ObjectHooks& of(CityObject o) { return g_wiring->hooks[static_cast<int>(o)]; }

void call(const std::function<void()>& f) {
    if (f) f();
}
void call(const std::function<void(int)>& f, int i) {
    if (f) f(i);
}

void play(const std::string& name, int fade) {
    if (g_sounds->play)
        g_sounds->play(name, fade);
    else
        zest::playSound(name, fade);
}
void playPanned(const std::string& name, int pan) {
    if (g_sounds->playPanned)
        g_sounds->playPanned(name, pan);
    else
        zest::playSoundEx(name, zest::kSoundUnchanged, pan, zest::kSoundUnchanged);
}
void stop(const std::string& name, int fade) {
    if (g_sounds->stop)
        g_sounds->stop(name, fade);
    else
        zest::stopSound(name, fade);
}

zest::Lua::StackValue common() { return shell::gameConfigLua().global("m_common"); }

// A {min, max} pair of `m_common` drawn in range; an absent pair reads 0.
int drawTime(const char* key) {
    const zest::Lua::StackValue c = common();
    if (!c.isTable()) return 0;
    const zest::Lua::StackValue pair = c[key];
    if (!pair.isTable()) return zest::randomInRange(0, 0);
    return zest::randomInRange(pair[1].toInt(), pair[2].toInt());
}

void readAmbientSounds(SceneState& s) {
    s.ambient.clear();
    const zest::Lua::StackValue c = common();
    if (!c.isTable()) return;
    s.ambient.read(
        c, {"m_common", "", "num_ambient_sounds", "ambient_sound_name", "ambient_sound_time"});
}

// The economy's refresh of the people: how many are on the map afterwards.
int refreshAndCountPeople() {
    M_MAP::refreshPeople();
    int onMap = 0;
    if (g_wiring->people.onMap)
        for (int i = 0; i < g_state->peopleCount; ++i) onMap += g_wiring->people.onMap(i) ? 1 : 0;
    return onMap;
}

void readPeople(SceneState& s) {
    zest::Lua::State& lua = *g_people->lua;
    shell::runContentFile(lua, M_MAP::peopleFilePath(), "the city's people cannot be read");
    s.simulIconsMax = lua.global("simul_icons_max").toInt();
    s.simulPerIconsMax = lua.global("simul_per_icons_max").toInt();
    economyPeople().simulIconsMax = s.simulIconsMax;
    economyPeople().simulPerIconsMax = s.simulPerIconsMax;
    s.moodIconsShown = 0;
    s.moodIconsEnabled = true;
    const zest::Lua::StackValue list = lua.global("different_man");
    int count = list.length();
    if (count > kMaxPeople) {
        ZLOGF(zest::kLogError,
              boost::format(
                  "people file [%1%] lists %2% people; only the first %3% live in the city") %
                  M_MAP::peopleFilePath() % count % kMaxPeople);
        count = kMaxPeople;
    }
    s.peopleCount = count;
    for (int i = 0; i < count; ++i) {
        const std::string key = list[i + 1].toString();
        if (g_wiring->people.load) g_wiring->people.load(i, key, lua.global(key));
    }
    economyPeople().refreshPeople = refreshAndCountPeople;
}

// The economy from the slots and the profile; the mood-icon limit it sets
// holds until the next recompute.
void recompute(SceneState& s) {
    M_MAP::recomputeEconomy();
    s.moodIconLimit = economyPeople().moodIconLimit;
}

void createLabel(SceneState& s) {
    s.personLabelShown = false;
    s.personLabelSide = 0;
    s.personLabelKey.clear();
    const char* const frames[2] = {"m_covertext_man_right", "m_covertext_man_left"};
    const char* const line1[2] = {"nt_m_covertext_man1_right", "nt_m_covertext_man1_left"};
    const char* const line2[2] = {"nt_m_covertext_man2_right", "nt_m_covertext_man2_left"};
    for (int side = 0; side < 2; ++side) {
        s.personLabelFrame[side] = zest::createNode(frames[side]);
        s.personLabelHolder[side] = zest::createNode("noimage");
        s.personLabelLine1[side] = zest::createNode(line1[side]);
        s.personLabelLine2[side] = zest::createNode(line2[side]);
    }
    for (int side = 0; side < 2; ++side) {
        s.personLabelFrame[side]->addChild(s.personLabelLine1[side], false);
        s.personLabelFrame[side]->addChild(s.personLabelLine2[side], false);
        s.personLabelFrame[side]->setFx("nofx");
        s.personLabelHolder[side]->addChild(s.personLabelFrame[side], false);
    }
}

// Only the message bubbles take the mouse while the tip window explains them.
bool bubblesOnly() {
    return level_windows::isTipShowing(kTipMillMessage) ||
           level_windows::isTipShowing(kTipCustomMessage);
}

// A dialog over the city (a question, a notice, the options) holds its input
// too, whether or not it switched it off, and so does the panel of a screen
// or a window over it that the mouse rests on: what lies under the dialog or
// the panel is not what the player points at. A map tip due holds it until
// it shows (a click on the map brings it on at once); a tip that waits for
// another screen, or for the map to be clear, holds nothing.
bool inputHeld() {
    return !g_state->inputEnabled || shell::isModalDialogOpen() || pointerOnPanel() ||
           level::LevelTrophies::hasQueuedFor(shell::TrophyContext::CityMap) || mapTipDue() ||
           level_windows::isTipWindowOpen();
}

void objectsInput() {
    g_state->mouseTaken = false;
    call(of(CityObject::Bubbles).input);
    call(of(CityObject::Castle).input);
    for (int i = 0; i < g_state->peopleCount; ++i) call(g_wiring->people.input, i);
    call(of(CityObject::Slots).input);
    call(of(CityObject::Museum).input);
    call(of(CityObject::Houses).input);
}

void clearObjectHovers() {
    call(of(CityObject::Castle).clearHover);
    call(of(CityObject::Museum).clearHover);
    call(of(CityObject::Slots).clearHover);
    call(of(CityObject::Houses).clearHover);
}

// Every caption and lit hover goes at once: the scene's input is off or held,
// and a caption left up would stay frozen under the pointer.
void dropHovers() {
    SceneState& s = *g_state;
    s.hoverTexts.reset();
    s.personLabelShown = false;
    for (int i = 0; i < s.peopleCount; ++i) call(g_wiring->people.clearHover, i);
    clearObjectHovers();
    s.hoversDropped = true;
}

bool anyPersonHovered() {
    if (!g_wiring->people.hovered) return false;
    for (int i = 0; i < g_state->peopleCount; ++i)
        if (g_wiring->people.hovered(i)) return true;
    return false;
}

// The label goes once its frame's effect has run out, but never while a
// person still holds the hover: the end of the label's appear effect must not
// take it from the person under the mouse.
void stepPersonLabel() {
    SceneState& s = *g_state;
    if (!s.personLabelShown) return;
    s.hoverTexts.reset();
    if (shell::isNodeFxFinished(s.personLabelFrame[s.personLabelSide]) && !anyPersonHovered())
        s.personLabelShown = false;
}

void stepHiddenSequence() {
    SceneState& s = *g_state;
    if (!shell::isWindowOpen(shell::WindowId::A31_VIEW) || !s.stepClick.isReleased()) return;
    const int k = s.stepCount;
    const bool inArea = shell::isMouseInArea(kHoverGroup, kStepAreas[k], shell::kNoAreaPosition,
                                             shell::kNoAreaPosition);
    if (k < 4) {
        s.stepCount = inArea ? k + 1 : 0;
        return;
    }
    s.stepCount = 0;
    if (inArea) {
        play("g_hero_rank_1", zest::kDefaultFade);
        openFinalWindow();
    }
}

// A loop that comes and goes: when its time has run out it stops (fading
// out) or starts again, and draws its next time from the matching range.
struct Loop {
    const char* name;
    bool& playing;
    int& time;
    int& elapsed;
    const char* playKey;
    const char* stopKey;
    void (*start)(const char* name);
};

void stepLoop(const Loop& loop, int ms) {
    loop.elapsed += ms;
    if (loop.elapsed <= loop.time) return;
    if (loop.playing) {
        stop(loop.name, kLoopFade);
        loop.playing = false;
        loop.time = drawTime(loop.stopKey);
    } else {
        loop.start(loop.name);
        loop.playing = true;
        loop.time = drawTime(loop.playKey);
    }
    loop.elapsed = 0;
}

// The river sounds from the right; the wind fades in.
void startRiver(const char* name) { playPanned(name, kRiverPan); }
void startWind(const char* name) { play(name, kLoopFade); }

void stepLoops(int ms) {
    SceneState& s = *g_state;
    stepLoop({kRiverLoop, s.riverPlaying, s.riverTime, s.riverElapsed,
              "ambient_sound_river_play_time", "ambient_sound_river_stop_time", startRiver},
             ms);
    stepLoop({kWindLoop, s.windPlaying, s.windTime, s.windElapsed, "ambient_sound_wind_play_time",
              "ambient_sound_wind_stop_time", startWind},
             ms);
}

}  // namespace

namespace M_MAP {

SceneState& state() { return *g_state; }
zest::Lua::State& peopleScript() { return *g_people->lua; }
ObjectHooks& hooks(CityObject object) { return of(object); }
PeopleHooks& peopleHooks() { return g_wiring->people; }
void restoreHooks() { shell::assignFresh(*g_wiring); }
void setSounds(const SceneSounds& sounds) { *g_sounds = sounds; }
void playSceneSound(const std::string& name, int fade) { play(name, fade); }

std::string peopleFilePath() {
    return zest::Lua::State::instance().global("dir_gamedata").toString() + "/m_map/m_man.lua";
}

int peopleCount() { return g_state->peopleCount; }
void takeMouse() { g_state->mouseTaken = true; }
bool mouseTaken() { return g_state->mouseTaken; }

namespace {

// The scene is built in stages, each a handful of milliseconds of work, so
// that the start-up loading can spread them over frames.
void initTextures(SceneState& s) {
    zest::loadTextureGroup(kTextureGroup);
    s.hoverTexts.init(kHoverGroup);
    s.inputEnabled = true;
    s.sceneEffectPool.reset(shell::LayerCityEffects);
    call(of(CityObject::CastleFireworks).load);
    call(of(CityObject::Festival).load);
    readEconomyBase();
}

void initLandscape(SceneState&) { M_LANDSCAPE::load(); }

void initObjects(SceneState&) {
    call(of(CityObject::Trees).load);
    call(of(CityObject::Houses).load);
    call(of(CityObject::Museum).load);
}

void initBuildings(SceneState&) {
    call(of(CityObject::Castle).load);
    call(of(CityObject::Slots).load);
    call(of(CityObject::Houses).afterLoad);
    call(of(CityObject::Bubbles).load);
}

void initPeople(SceneState& s) {
    // A fresh state for the people file: a second init never sees the
    // globals of the first.
    shell::assignFresh(*g_people);
    readPeople(s);
    recompute(s);
}

void initSounds(SceneState& s) {
    createLabel(s);
    readAmbientSounds(s);

    s.riverPlaying = true;
    s.riverTime = drawTime("ambient_sound_river_play_time");
    s.riverElapsed = 0;
    playPanned(kRiverLoop, kRiverPan);
    s.windPlaying = false;
    s.windTime = drawTime("ambient_sound_wind_stop_time");
    s.windElapsed = 0;

    s.stepClick = shell::InputAction();
    s.stepClick.addKey(zest::kLeftButton);
    s.stepCount = 0;
    shell::registerWindowHandlers(shell::WindowId::M_MAP, update, frame, render);
}

void (*const kInitStages[])(SceneState&) = {initTextures,  initLandscape, initObjects,
                                            initBuildings, initPeople,    initSounds};

}  // namespace

int initStageCount() { return static_cast<int>(std::size(kInitStages)); }

void initStage(int stage) {
    if (stage >= 0 && stage < initStageCount()) kInitStages[stage](*g_state);
}

bool init() {
    for (int stage = 0; stage < initStageCount(); ++stage) initStage(stage);
    return true;
}

void resetForProfile() {
    SceneState& s = *g_state;
    s.sceneEffects.clear();
    s.sceneEffectPool.clear();
    s.hoverTexts.init(kHoverGroup);
    call(of(CityObject::Houses).resetForProfile);
    call(of(CityObject::Slots).resetForProfile);
    recompute(s);
    for (int i = 0; i < s.peopleCount; ++i) call(g_wiring->people.resetForProfile, i);
    call(of(CityObject::Museum).resetForProfile);
    call(of(CityObject::Castle).resetForProfile);
    call(of(CityObject::Bubbles).resetForProfile);
    // The castle fireworks go on across a change of player; the festival stops.
    call(of(CityObject::Festival).resetForProfile);
}

void open() {
    // The handlers again: a window table cleared since init has forgotten them.
    shell::registerWindowHandlers(shell::WindowId::M_MAP, update, frame, render);
    shell::openWindow(shell::WindowId::M_MAP);
}

void close() {
    SceneState& s = *g_state;
    shell::closeWindow(shell::WindowId::M_MAP);
    clearObjectHovers();
    s.sceneEffects.clear();
    s.sceneEffectPool.clear();

    s.riverPlaying = false;
    stop(kRiverLoop, zest::kDefaultFade);
    s.riverTime = drawTime("ambient_sound_river_stop_time");
    // Already past its time: the river comes back at the first frame after
    // the scene reopens.
    s.riverElapsed = s.riverTime;

    s.windPlaying = false;
    stop(kWindLoop, zest::kDefaultFade);
    s.windTime = drawTime("ambient_sound_wind_stop_time");
    s.windElapsed = 0;
}

bool update() {
    SceneState& s = *g_state;
    if (bubblesOnly()) {
        s.mouseTaken = false;
        call(of(CityObject::Bubbles).input);
        return true;
    }
    if (inputHeld()) {
        if (!s.hoversDropped) dropHovers();
        return true;
    }
    s.hoversDropped = false;
    objectsInput();
    s.hoverTexts.update();
    stepPersonLabel();
    stepHiddenSequence();
    return true;
}

bool frame() {
    SceneState& s = *g_state;
    call(of(CityObject::Trees).frame);
    call(of(CityObject::Houses).frame);
    call(of(CityObject::Bubbles).frame);
    call(of(CityObject::Museum).frame);
    call(of(CityObject::Castle).frame);
    call(of(CityObject::Slots).frame);

    s.moodIconsShown = 0;
    if (g_wiring->people.moodIconUp)
        for (int i = 0; i < s.peopleCount; ++i)
            s.moodIconsShown += g_wiring->people.moodIconUp(i) ? 1 : 0;
    for (int i = 0; i < s.peopleCount; ++i) call(g_wiring->people.frame, i);

    const int ms = zest::getFrameDeltaMs();
    s.ambient.step(ms, [](const std::string& name) { play(name, zest::kDefaultFade); });
    stepLoops(ms);

    call(of(CityObject::CastleFireworks).frame);
    call(of(CityObject::Festival).frame);
    return true;
}

bool render() {
    SceneState& s = *g_state;
    M_LANDSCAPE::render();
    call(of(CityObject::Trees).render);
    call(of(CityObject::Houses).render);
    call(of(CityObject::Museum).render);
    call(of(CityObject::Castle).render);
    call(of(CityObject::Slots).render);
    for (int i = 0; i < s.peopleCount; ++i) call(g_wiring->people.render, i);
    call(of(CityObject::Bubbles).render);
    depthDrawList().flush();

    call(of(CityObject::Festival).renderOver);
    call(of(CityObject::CastleFireworks).renderOver);
    s.sceneEffects.render();
    s.sceneEffectPool.render();
    return true;
}

void renderHovers() {
    SceneState& s = *g_state;
    call(of(CityObject::Houses).renderHover);
    if (s.hoverTexts.isShown()) s.hoverTexts.render(captionKeepOut());

    if (s.personLabelShown) {
        const zest::NodePtr& holder = s.personLabelHolder[s.personLabelSide];
        if (holder) {
            const zest::PointF at = personLabelPlace(s.personLabelSide, zest::mousePosition());
            holder->setPosition(at.x, at.y, true);
            zest::drawNode(holder);
        }
    }
}

std::vector<zest::DrawnBounds> captionKeepOut() {
    std::vector<zest::DrawnBounds> keepOut = screenPanels();
    for (const zest::DrawnBounds& label : standingBuildingLabels()) keepOut.push_back(label);
    return keepOut;
}

zest::PointF personLabelPlace(int side, zest::PointF pointer) {
    return personLabelPlace(side, pointer, captionKeepOut());
}

zest::PointF personLabelPlace(int side, zest::PointF pointer,
                              const std::vector<zest::DrawnBounds>& keepOut) {
    const zest::NodePtr& holder = g_state->personLabelHolder[side == 1 ? 1 : 0];
    if (!holder) return pointer;
    // Beside the pointer, whole on the screen and clear of the panels over
    // the city and the buildings' names, as the hover texts stand.
    const zest::EngineConfig& cfg = zest::engineConfig();
    return shell::placeClear(shell::popupExtent(holder, pointer), pointer, keepOut,
                             static_cast<float>(cfg.screenWidth),
                             static_cast<float>(cfg.screenHeight));
}

void enableInput() { g_state->inputEnabled = true; }

void disableInput() {
    g_state->inputEnabled = false;
    dropHovers();
}

void refreshPeople() {
    for (int i = 0; i < g_state->peopleCount; ++i) call(g_wiring->people.refresh, i);
}

}  // namespace M_MAP

}  // namespace city
