// Window 29, the living city behind the main menu, the city map window and
// every dialog over them. One scene object owns the city's objects and drives
// them in a fixed order in each pass: input (the first object under the mouse
// takes it), time, and drawing through the depth draw list. It also plays the
// city's ambient sounds, shows the hover texts and a person's label, and
// watches a hidden five-click sequence while the view window is open.
//
// The city's objects (trees, houses, museum, castle, building slots, people,
// message bubbles, celebrations) plug into the scene through their hooks; an
// object whose hooks are unset is simply skipped, so the scene runs with
// whichever objects exist.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "backgrounds/ambient_sounds.h"
#include "shell/effect_pool.h"
#include "shell/hover_texts.h"
#include "shell/key_bindings.h"
#include "z_lua.h"
#include "z_node.h"

namespace city {

constexpr int kMaxPeople = 200;

// The kinds of city object with one part in the scene's passes. The scene
// calls them in its own fixed orders (see city_scene.cpp).
enum class CityObject : int {
    Trees,
    Houses,
    Museum,
    Castle,
    Slots,    // the 28 building slots
    Bubbles,  // the map messages
    CastleFireworks,
    Festival,
    Count,
};

// One object's hooks. `load` builds it at start-up, `afterLoad` runs once
// every object has loaded (the houses show what the population allows),
// `resetForProfile` takes the new player's state, `input` handles the mouse
// (an object that finds the mouse on itself calls `M_MAP::takeMouse`, and one
// that finds it taken reacts to nothing), `frame` is its time step, `render`
// adds its nodes to the depth draw list, `renderOver` draws over the scene
// (the celebrations' fireworks), `renderHover` draws its hover texts (over
// the screens on the city too: see `renderHovers`), `clearHover` drops a lit
// hover or a caption at once (the scene left the screen or its input went
// off: the mouse decides anew when the scene answers it again).
struct ObjectHooks {
    std::function<void()> load, afterLoad, resetForProfile, input, frame, render, renderOver,
        renderHover, clearHover;
};

// The people's hooks, each for person `index` (0 to the people count - 1).
struct PeopleHooks {
    // Builds the person from its table `key` of the people file.
    std::function<void(int index, const std::string& key, const zest::Lua::StackValue& table)> load;
    std::function<void(int)> input, frame, render, refresh, resetForProfile;
    // Drops the person's hover (input switched off).
    std::function<void(int)> clearHover;
    // Whether the person's mood icon is up now.
    std::function<bool(int)> moodIconUp;
    // Whether the person holds the mouse's hover now.
    std::function<bool(int)> hovered;
    // Whether the person is on the map (the economy counts them).
    std::function<bool(int)> onMap;
};

// The sounds the scene plays; tests record them instead.
struct SceneSounds {
    std::function<void(const std::string& name, int fade)> play;
    std::function<void(const std::string& name, int pan)> playPanned;
    std::function<void(const std::string& name, int fade)> stop;
};

// The scene's state that the objects and tests read.
struct SceneState {
    shell::SmallEffectPool sceneEffects;
    shell::CoverTextManager hoverTexts;
    shell::EffectPool sceneEffectPool;
    bool mouseTaken = false;

    // The hover label of a person, filled and shown by the people.
    bool personLabelShown = false;
    // 0 for the pointer in the right half of the screen ("m_covertext_man_right"),
    // 1 in the left half ("m_covertext_man_left"); each stands toward the middle.
    int personLabelSide = 0;
    std::array<zest::NodePtr, 2> personLabelFrame, personLabelHolder;
    std::array<zest::NodePtr, 2> personLabelLine1, personLabelLine2;
    std::string personLabelKey;

    int peopleCount = 0;
    bool inputEnabled = false;
    int moodIconsShown = 0;
    int moodIconLimit = 0;
    bool moodIconsEnabled = false;
    int simulIconsMax = 0, simulPerIconsMax = 0;

    backgrounds::AmbientSounds ambient;  // `m_common.ambient_sound_*`

    bool riverPlaying = false, windPlaying = false;
    int riverTime = 0, riverElapsed = 0, windTime = 0, windElapsed = 0;

    shell::InputAction stepClick;
    int stepCount = 0;

    // The hovers were dropped for the hold that stands (the input off, or a
    // window over the city): they go once, as the hold begins.
    bool hoversDropped = false;
};

namespace M_MAP {

// Builds the scene once, at the start-up loading; always true.
bool init();
// The same work in stages that the start-up loading spreads over its frames:
// `init` is every stage in order.
int initStageCount();
void initStage(int stage);
// Rebuilds the scene's state from the active player (after a change of
// player or a new game).
void resetForProfile();
// Opens and closes window 29 with the scene transitions; closing stops the
// river and the wind, so they start afresh when the scene is back, and puts
// out the lit covers, so the scene comes back unlit.
void open();
void close();
// Window 29's three handlers.
bool update();
bool frame();
bool render();
// The hover texts of the city and a person's label: drawn after the screens
// on the city (over the main menu's and the map's panels, so that a caption
// is never cut by a panel or by a building drawn after it) and before every
// window opened over them.
void renderHovers();
// What the city's captions (its hover texts and a person's label) keep
// clear of: the panels of the screens over the city, and the names on the
// pictures of the buildings that stand, their own building's too.
std::vector<zest::DrawnBounds> captionKeepOut();
// Where a person's label of side `side` (see `personLabelSide`) stands with
// the pointer at `pointer`: beside it, moved as little as it takes to stand
// whole on the screen and clear of `captionKeepOut`, or of `keepOut` when
// given (what captionKeepOut gave in the same frame).
zest::PointF personLabelPlace(int side, zest::PointF pointer);
zest::PointF personLabelPlace(int side, zest::PointF pointer,
                              const std::vector<zest::DrawnBounds>& keepOut);
// Windows over the city switch its input off while they are open; switched
// off, no person or building stays lit under the mouse and no caption stays
// up. A dialog over the city holds its input the same way while it is open.
void enableInput();
void disableInput();
// Every person refreshes its availability and mode.
void refreshPeople();

// The number of people in the city (the people file's `different_man`).
int peopleCount();
// An object that found the mouse on itself takes it for this input step.
void takeMouse();
bool mouseTaken();

SceneState& state();
// The people file, run in the scene's own Lua state. A people file that is
// missing or does not run is logged with its first error
// (shell::runContentFile): the city has the people it set, none when it set
// no list.
zest::Lua::State& peopleScript();

ObjectHooks& hooks(CityObject object);
PeopleHooks& peopleHooks();
// Tests: back to the objects the game wires in, and to the real sounds.
void restoreHooks();
void setSounds(const SceneSounds& sounds);
// Plays a sound of the city's objects through the scene's sounds.
void playSceneSound(const std::string& name, int fade);

// The people file under the engine's `dir_gamedata` folder.
std::string peopleFilePath();

}  // namespace M_MAP

}  // namespace city
